#pragma once
// One skin: a skin.ini whose sections are elements, and the pictures those elements name.
#include "SkinElement.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QRect>
#include <QString>

#include <utility>

// One skin, loaded from a skin.ini and the pictures it names in the same folder.
class TspSkinData : public QObject {
    Q_OBJECT
public:
    explicit TspSkinData(QObject* parent = nullptr);
    ~TspSkinData() override;

    // Replaces the skin. A missing or unreadable file is no error and gives a skin without
    // elements. A skin that can't be used (a picture it names that can't be read, or a file or
    // picture beyond the bounds of SkinLimits.h) throws std::runtime_error and leaves this
    // object empty. Every bound control has taken the new skin when this returns.
    void LoadFromFile(const QString& path);
    // Loads each skin into its object, also after one of them was refused, then throws the
    // refusals' texts together (one per line) if there were any.
    static void loadEach(const QList<std::pair<TspSkinData*, QString>>& skins);
    bool Empty() const;

    // The element of that name (section names are case-insensitive), nullptr if none.
    const skin::SkinElement* Element(const QString& name) const;
    QString FileName() const { return m_fileName; }

signals:
    void SkinChanged();

private:
    QHash<QString, skin::SkinElement> m_elements;
    QString m_fileName;
};
