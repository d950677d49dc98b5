#pragma once
#include "SkinElement.h"

#include <QAbstractButton>

namespace skin {

// A button drawn from its element's state pictures, which knows whether the pointer is over
// it.
class HoverButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit HoverButton(QWidget* parent = nullptr);
    bool Hot() const { return m_hot; }

protected:
    // The element's picture for the button's state now (disabled, held down, under the
    // pointer or at rest), or nullptr when there is no element or it has no such picture.
    const SkinPicture* Face(const SkinElement* element) const;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hot = false;
};

} // namespace skin
