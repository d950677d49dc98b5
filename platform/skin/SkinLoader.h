#pragma once
// Reads one skin folder: its skin.ini and every picture the ini names, inside the bounds of
// SkinLimits.h. Every failure is a std::runtime_error whose text names the skin and what is
// wrong with it, in words for the person who chose the skin.
#include "SkinElement.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <memory>

namespace skin {

class SkinLoader {
    Q_DECLARE_TR_FUNCTIONS(SkinLoader)

public:
    explicit SkinLoader(QString iniPath);

    // The elements by their (lower-case) names. A missing skin.ini, or one that is no regular
    // file, is no error: the skin then has no elements.
    QHash<QString, SkinElement> Load();

private:
    [[noreturn]] void Fail(const QString& what) const;
    QString Resolve(const QString& name, bool required) const;
    QByteArray ReadPicture(const QString& name, const QString& path, int maxSide,
                           qint64& budget) const;
    SkinPicture LoadPicture(const QString& name, const QMargins& margins);

    QString m_iniPath;
    QString m_folder;
    // Each file once, however many keys name it: by its real path.
    QHash<QString, QPixmap> m_plain;
    QHash<QString, std::shared_ptr<DenseCopy>> m_dense;
    qint64 m_plainBudget = kMaxSkinPixels;
    qint64 m_denseBudget = kMaxSkinDensePixels;
};

} // namespace skin
