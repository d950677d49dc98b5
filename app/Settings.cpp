#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

const QString kFolderKey = QStringLiteral("browser/folder");
const QString kFilterKey = QStringLiteral("browser/filter");
const QString kCodePageKey = QStringLiteral("tags/codepage");
const QString kPositionKey = QStringLiteral("window/position");

constexpr qint64 kMaxFileBytes = 64 * 1024;

// What QSettings writes and reads back as it was: UTF-8 lines, each blank, a comment, a
// [section] or a key=value. Its reader passes over any other line, so it would find keys in
// random bytes, and a save would then write them over what the file held.
bool isIniText(const QByteArray& data) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(data);
    if (utf8.hasError())
        return false;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        for (const QChar c : line) {
            if ((c.unicode() < 0x20 && c != u'\t' && c != u'\r') || c.unicode() == 0x7f)
                return false;
        }
        const QStringView item = line.trimmed();
        if (item.isEmpty() || item.startsWith(u';') || item.startsWith(u'#') ||
            (item.startsWith(u'[') && item.endsWith(u']')) || item.contains(u'='))
            continue;
        return false;
    }
    return true;
}

struct FileCloser {
    int fd;
    ~FileCloser() {
        if (fd >= 0)
            ::close(fd);
    }
};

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
    // QSettings knows the same name, but only says it after it has opened and read the file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumvera-mp3/lumvera-mp3.ini");
}

Settings::Settings(QString fileName) : m_fileName(std::move(fileName)) {
    read();
}

void Settings::read() {
    const QByteArray path = QFile::encodeName(m_fileName);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return; // nothing remembered yet
    // Opening a FIFO would wait for a writer, a device may never answer, and neither can hold
    // settings: whatever stands there is the user's and stays as it is.
    const auto leaveAlone = [this] {
        m_writable = false;
        std::fprintf(
            stderr, "%s\n",
            qPrintable(
                tr("lumvera-mp3: the settings file %1 is not a file; it is left alone, and the "
                   "folder, filter and tag encoding will not be remembered")
                    .arg(m_fileName)));
    };
    if (!S_ISREG(st.st_mode)) {
        leaveAlone();
        return;
    }
    // Opened without waiting and looked at again, in case the name changed hands meanwhile.
    const FileCloser file{::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0) {
        m_damaged = true;
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        leaveAlone();
        return;
    }
    // Ours is a few lines long: anything far larger is not ours to read.
    if (st.st_size > kMaxFileBytes) {
        m_damaged = true;
        return;
    }
    QByteArray data(kMaxFileBytes + 1, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < data.size()) {
        const ssize_t got = ::read(file.fd, data.data() + filled, size_t(data.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_damaged = true;
            return;
        }
        if (got == 0)
            break;
        filled += got;
    }
    data.truncate(filled);
    if (filled > kMaxFileBytes || !isIniText(data)) {
        m_damaged = true;
        return;
    }

    QSettings settings(m_fileName, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        m_damaged = true;
        return;
    }
    const QVariant folder = settings.value(kFolderKey);
    if (folder.typeId() == QMetaType::QByteArray || folder.typeId() == QMetaType::QString) {
        const std::string folderPath = folder.toByteArray().toStdString();
        if (!folderPath.empty() && folderPath[0] == '/' &&
            folderPath.find('\0') == std::string::npos)
            m_folder = folderPath;
    }
    const QVariant mask = settings.value(kFilterKey);
    if (mask.typeId() == QMetaType::QString)
        m_mask = mask.toString();
    const QVariant page = settings.value(kCodePageKey);
    if (page.typeId() == QMetaType::QString)
        m_codePage = ID3v2::CodePageFromKey(page.toString().toStdString());
    const QVariant position = settings.value(kPositionKey);
    if (position.typeId() == QMetaType::QPoint)
        m_position = position.toPoint();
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

void Settings::setWindowPosition(const QPoint& position) {
    if (m_position == position)
        return;
    m_position = position;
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
            //: Said on standard error; the rest of the line follows it.
            report(tr("cannot set the damaged settings file %1 aside").arg(m_fileName));
            return;
        }
        if (QFileInfo::exists(m_fileName)) {
            //: Said on standard error; the rest of the line follows it.
            report(tr("the settings file %1 is not a file").arg(m_fileName));
            return;
        }
        std::fprintf(stderr, "%s\n",
                     qPrintable(tr("lumvera-mp3: the settings file %1 could not be read; it is "
                                   "kept as %2")
                                    .arg(m_fileName, aside)));
        m_damaged = false;
    }
    QSettings file(m_fileName, QSettings::IniFormat);
    file.setValue(kFolderKey, QByteArray::fromStdString(m_folder));
    file.setValue(kFilterKey, m_mask);
    if (m_codePage)
        file.setValue(kCodePageKey, QString::fromUtf8(ID3v2::CodePageInfo(*m_codePage).key));
    if (m_position)
        file.setValue(kPositionKey, *m_position);
    file.sync();
    if (file.status() != QSettings::NoError)
        //: Said on standard error; the rest of the line follows it.
        report(tr("cannot write the settings file %1").arg(m_fileName));
}

void Settings::report(const QString& problem) {
    m_writable = false;
    //: Said on standard error: what went wrong with the settings file (%1), then what it means.
    std::fprintf(stderr, "%s\n",
                 qPrintable(tr("lumvera-mp3: %1; the folder, filter and tag encoding will not be "
                               "remembered")
                                .arg(problem)));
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
