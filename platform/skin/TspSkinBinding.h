#pragma once
#include "TspSkinData.h"

#include <QPointer>
#include <QString>

class QPainter;

// What every skinned control shares: its skin data object and element name.
class TspSkinBinding {
public:
    void SetSkinData(TspSkinData* data);
    TspSkinData* SkinData() const { return m_skinData; }
    void SetSkinDataName(const QString& name);
    QString SkinDataName() const { return m_skinDataName; }
    // The element this control draws from; nullptr while its skin has none of that name.
    const skin::SkinElement* Element() const;
    bool DrawDefault = true;
    bool Transparent = false;
    int TransparentValue = 50;

protected:
    virtual ~TspSkinBinding();
    virtual void SkinChanged() = 0;
    // Applies Transparent/TransparentValue (a degree of transparency, 0..100) to the painter.
    void ApplyTransparency(QPainter& painter) const;

private:
    QPointer<TspSkinData> m_skinData;
    QString m_skinDataName;
    QMetaObject::Connection m_connection;
};
