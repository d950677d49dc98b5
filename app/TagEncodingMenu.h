#pragma once
// File > "Tag encoding": the code page in which single-byte tag texts (flagged ISO-8859-1) are
// shown, one checked entry of the decoder's list.
#include "TextDecoder.h"

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

namespace app {

class TagEncodingMenu : public QObject {
    Q_OBJECT
public:
    // Puts the submenu into fileMenu in front of before (at its end when before is null), with
    // current checked.
    TagEncodingMenu(QMenu* fileMenu, QAction* before, ID3v2::CodePage current);

    QMenu* menu() const { return m_menu; }

signals:
    // The user picked another entry.
    void chosen(ID3v2::CodePage page);

private:
    QMenu* m_menu;
    QActionGroup* m_group;
};

} // namespace app
