/*
 * Holds the elements of one skin and emits SkinChanged after each load, whether it worked or
 * threw. On failure the object is emptied and the signal sent before the exception goes on, so
 * listeners already see the empty skin. Pointers from Element last only until the next load.
 */
#include "TspSkinData.h"

#include "SkinLoader.h"

#include <QStringList>
#include <stdexcept>

TspSkinData::TspSkinData(QObject* parent) : QObject(parent) {}
TspSkinData::~TspSkinData() = default;

void TspSkinData::LoadFromFile(const QString& path) {
    m_elements.clear();
    m_fileName = path;
    try {
        m_elements = skin::SkinLoader(path).Load();
    } catch (...) {
        m_elements.clear();
        emit SkinChanged();
        throw;
    }
    emit SkinChanged();
}

bool TspSkinData::Empty() const {
    return m_elements.isEmpty();
}

const skin::SkinElement* TspSkinData::Element(const QString& name) const {
    // The loader's keys are lower-case, so the name is folded to match.
    const auto it = m_elements.constFind(name.toLower());
    return it == m_elements.constEnd() ? nullptr : &it.value();
}

void TspSkinData::loadEach(const QList<std::pair<TspSkinData*, QString>>& skins) {
    QStringList refusals;
    for (const auto& [data, path] : skins) {
        try {
            data->LoadFromFile(path);
        } catch (const std::exception& e) {
            refusals.append(QString::fromUtf8(e.what()));
        }
    }
    if (!refusals.isEmpty())
        throw std::runtime_error(refusals.join(u'\n').toStdString());
}
