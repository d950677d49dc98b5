/*
 * Ties a control to one named element of a skin data object. A new object, a new name or a newly
 * loaded skin ends in SkinChanged, and Element looks the name up at each call instead of keeping a
 * pointer.
 */
#include "TspSkinBinding.h"

#include <QPainter>
#include <algorithm>

TspSkinBinding::~TspSkinBinding() {
    // The lambda captures this without a context object, so Qt would not cut the connection by
    // itself.
    if (m_connection)
        QObject::disconnect(m_connection);
}

void TspSkinBinding::SetSkinData(TspSkinData* data) {
    if (m_connection)
        QObject::disconnect(m_connection);
    m_skinData = data;
    if (data)
        m_connection = QObject::connect(data, &TspSkinData::SkinChanged, [this] { SkinChanged(); });
    SkinChanged();
}

void TspSkinBinding::SetSkinDataName(const QString& name) {
    m_skinDataName = name;
    SkinChanged();
}

const skin::SkinElement* TspSkinBinding::Element() const {
    if (!m_skinData || m_skinDataName.isEmpty())
        return nullptr;
    return m_skinData->Element(m_skinDataName);
}

void TspSkinBinding::ApplyTransparency(QPainter& painter) const {
    if (Transparent)
        painter.setOpacity(1.0 - std::clamp(TransparentValue, 0, 100) / 100.0);
}
