#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sys/stat.h>

namespace app {

namespace {

const QString kFolderKey = QStringLiteral("browser/folder");
const QString kFilterKey = QStringLiteral("browser/filter");
const QString kCodePageKey = QStringLiteral("tags/codepage");

constexpr qint64 kMaxFileBytes = 64 * 1024;

bool hasText(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.read(kMaxFileBytes);
    return std::any_of(data.begin(), data.end(), [](char c) { return !std::isspace(uint8_t(c)); });
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

QString Settings::defaultFileName() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lumvera-mp3"),
                     QStringLiteral("lumvera-mp3"))
        .fileName();
}

Settings::Settings(QString fileName) : m_fileName(std::move(fileName)) {
    const QFileInfo info(m_fileName);
    if (!info.exists())
        return;
    // Ours is a few lines long: anything far larger is not ours to read.
    if (!info.isFile() || !info.isReadable() || info.size() > kMaxFileBytes) {
        m_damaged = true;
        return;
    }
    QSettings file(m_fileName, QSettings::IniFormat);
    // The INI reader passes over lines it cannot read; a file of which it read nothing, though
    // it holds more than blanks, is damaged, and is kept aside rather than written over.
    if (file.status() != QSettings::NoError || (file.allKeys().isEmpty() && hasText(m_fileName))) {
        m_damaged = true;
        return;
    }
    const QVariant folder = file.value(kFolderKey);
    if (folder.typeId() == QMetaType::QByteArray || folder.typeId() == QMetaType::QString) {
        const std::string path = folder.toByteArray().toStdString();
        if (!path.empty() && path[0] == '/' && path.find('\0') == std::string::npos)
            m_folder = path;
    }
    const QVariant mask = file.value(kFilterKey);
    if (mask.typeId() == QMetaType::QString)
        m_mask = mask.toString();
    const QVariant page = file.value(kCodePageKey);
    if (page.typeId() == QMetaType::QString)
        m_codePage = ID3v2::CodePageFromKey(page.toString().toStdString());
}

void Settings::setLastFolder(const std::string& folder) {
    if (folder == m_folder)
        return;
    m_folder = folder;
    save();
}

void Settings::setFilterMask(const QString& mask) {
    if (mask == m_mask)
        return;
    m_mask = mask;
    save();
}

void Settings::setCodePage(ID3v2::CodePage page) {
    if (m_codePage == page)
        return;
    m_codePage = page;
    save();
}

void Settings::save() {
    if (!m_writable)
        return;
    if (m_damaged) {
        // Whatever the damaged file still holds is the user's; it is kept, not overwritten.
        const QString aside = m_fileName + QStringLiteral(".damaged");
        QFile::remove(aside);
        if (QFileInfo(m_fileName).isFile() && !QFile::rename(m_fileName, aside)) {
            report(QStringLiteral("cannot set the damaged settings file %1 aside").arg(m_fileName));
            return;
        }
        if (QFileInfo::exists(m_fileName)) {
            report(QStringLiteral("the settings file %1 is not a file").arg(m_fileName));
            return;
        }
        std::fprintf(stderr,
                     "lumvera-mp3: the settings file %s could not be read; it is kept "
                     "as %s\n",
                     qPrintable(m_fileName), qPrintable(aside));
        m_damaged = false;
    }
    QSettings file(m_fileName, QSettings::IniFormat);
    file.setValue(kFolderKey, QByteArray::fromStdString(m_folder));
    file.setValue(kFilterKey, m_mask);
    if (m_codePage)
        file.setValue(kCodePageKey, QString::fromUtf8(ID3v2::CodePageInfo(*m_codePage).key));
    file.sync();
    if (file.status() != QSettings::NoError)
        report(QStringLiteral("cannot write the settings file %1").arg(m_fileName));
}

void Settings::report(const QString& problem) {
    m_writable = false;
    std::fprintf(stderr,
                 "lumvera-mp3: %s; the folder, filter and tag encoding will not be "
                 "remembered\n",
                 qPrintable(problem));
}

std::string startFolder(const std::string& current, const std::string& home,
                        const std::string& remembered) {
    const std::string here = withoutTrailingSlash(current);
    const bool fromMenu = here == "/" || (!home.empty() && here == withoutTrailingSlash(home));
    if (fromMenu && isFolder(remembered))
        return remembered;
    return current;
}

} // namespace app
