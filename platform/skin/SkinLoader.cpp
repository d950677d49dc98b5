#include "SkinLoader.h"

#include "SkinIni.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace skin {

namespace {

// An open descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { ::close(m_fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The bytes of a regular file of at most maxBytes. Opened without blocking and checked on the
// descriptor itself, so a name swapped for a pipe or device between the checks and the read
// can't stall the window.
struct FileRead {
    enum Result { Ok, Missing, NotAFile, TooLarge, Failed };
    Result result = Ok;
    QByteArray bytes;
    int error = 0; // errno, for Missing and Failed
};

FileRead ReadRegularFile(const QString& path, qint64 maxBytes) {
    const auto failed = [] {
        const int error = errno;
        return FileRead{error == ENOENT ? FileRead::Missing : FileRead::Failed, {}, error};
    };
    const int raw =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (raw < 0)
        return failed();
    const Descriptor fd(raw);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return failed();
    if (!S_ISREG(st.st_mode))
        return {FileRead::NotAFile, {}, 0};
    if (st.st_size > maxBytes)
        return {FileRead::TooLarge, {}, 0};
    FileRead read;
    read.bytes.resize(qsizetype(st.st_size));
    qsizetype done = 0;
    while (done < read.bytes.size()) {
        const ssize_t n =
            ::pread(fd.get(), read.bytes.data() + done, size_t(read.bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed();
        if (n == 0)
            break; // the file shrank while we read it
        done += n;
    }
    read.bytes.truncate(done);
    return read;
}

QString DenseName(const QString& name) {
    const qsizetype slash = name.lastIndexOf(u'/');
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= slash + 1)
        return name + QStringLiteral("@2x");
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

QString Megabytes(qint64 bytes) {
    return QString::number(bytes / (1024 * 1024));
}

} // namespace

SkinLoader::SkinLoader(QString iniPath) : m_iniPath(std::move(iniPath)) {}

void SkinLoader::Fail(const QString& what) const {
    throw std::runtime_error(
        //: An error box's line about a refused skin: the skin.ini's path (%1), then what is wrong
        //: with it (%2, one of the texts beginning in lower case).
        tr("Skin %1: %2").arg(QDir::toNativeSeparators(m_iniPath), what).toStdString());
}

QHash<QString, SkinElement> SkinLoader::Load() {
    QHash<QString, SkinElement> elements;
    const QFileInfo info(m_iniPath);
    m_folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString real = info.canonicalFilePath();
    if (m_folder.isEmpty() || real.isEmpty())
        return elements; // no such file: a skin without elements
    // The ini is read from its folder like the pictures it names: a link that leads elsewhere
    // would make any file on the machine the skin.
    if (!real.startsWith(m_folder + u'/'))
        Fail(tr("skin.ini leads out of the skin's folder"));

    const FileRead read = ReadRegularFile(real, kMaxIniBytes);
    if (read.result == FileRead::TooLarge)
        Fail(tr("skin.ini is larger than %1 MB; a skin needs far less")
                 .arg(Megabytes(kMaxIniBytes)));
    if (read.result != FileRead::Ok)
        return elements; // unreadable: a skin without elements
    const std::optional<IniFile> ini = parseIni(read.bytes, kMaxSections);
    if (!ini)
        Fail(tr("skin.ini has more than %1 sections; a skin needs far fewer").arg(kMaxSections));

    for (auto section = ini->constBegin(); section != ini->constEnd(); ++section) {
        SkinElement element;
        element.m_name = section.key();
        element.m_values = section.value();
        const QMargins margins = element.Margins(QStringLiteral("margins"));
        for (auto kv = section.value().constBegin(); kv != section.value().constEnd(); ++kv) {
            if (!kv.key().endsWith(u"picture") || kv.value().isEmpty())
                continue;
            element.m_pictures.insert(kv.key(), LoadPicture(kv.value(), margins));
        }
        elements.insert(element.m_name, std::move(element));
    }
    return elements;
}

// The picture's path inside the skin folder; anything that would read elsewhere fails.
QString SkinLoader::Resolve(const QString& name, bool required) const {
    if (QDir::isAbsolutePath(name) || name.startsWith(u'~'))
        Fail(tr("the picture name \"%1\" is an absolute path; pictures must lie "
                "in the skin's folder")
                 .arg(name));
    if (name.split(u'/').contains(QStringLiteral("..")))
        Fail(tr("the picture name \"%1\" leads out of the skin's folder").arg(name));
    // m_folder is the folder's real path already, so a name none of whose steps is a link lies
    // in it as written: one lstat per step tells, where resolving the whole path would look at
    // every folder above the skin again for each picture.
    QString path = m_folder;
    struct stat st {};
    bool linked = false;
    bool found = true;
    for (const QString& step : name.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + step;
        if (step == u'.' || ::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            found = step == u'.';
            linked = found; // "." is left to the full check below
            break;
        }
        if (S_ISLNK(st.st_mode)) {
            linked = true;
            break;
        }
    }
    if (!found && !required)
        return {};
    if (found && !linked) {
        if (!S_ISREG(st.st_mode))
            Fail(tr("cannot open the picture \"%1\": not a file").arg(name));
        return path;
    }
    const QFileInfo info(m_folder + u'/' + name);
    if (!info.exists()) {
        if (!required)
            return {};
        Fail(tr("cannot open the picture \"%1\": no such file").arg(name));
    }
    const QString real = info.canonicalFilePath();
    if (real.isEmpty() || !real.startsWith(m_folder + u'/'))
        Fail(tr("the picture \"%1\" leads out of the skin's folder").arg(name));
    if (!info.isFile())
        Fail(tr("cannot open the picture \"%1\": not a file").arg(name));
    return real;
}

// The picture's bytes, once its file size and the size its header gives are known to be sane
// and within what is left of the skin's budget of pixels.
QByteArray SkinLoader::ReadPicture(const QString& name, const QString& path, int maxSide,
                                   qint64& budget) const {
    FileRead read = ReadRegularFile(path, kMaxPictureBytes);
    if (read.result == FileRead::TooLarge)
        Fail(tr("the picture \"%1\" is larger than %2 MB").arg(name, Megabytes(kMaxPictureBytes)));
    if (read.result == FileRead::NotAFile)
        Fail(tr("cannot open the picture \"%1\": not a file").arg(name));
    if (read.result != FileRead::Ok)
        Fail(tr("cannot open the picture \"%1\": %2")
                 .arg(name, QString::fromLocal8Bit(std::strerror(read.error))));
    QByteArray& bytes = read.bytes;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (bytes.isEmpty() || !reader.canRead() || !size.isValid())
        Fail(tr("cannot open the picture \"%1\": %2")
                 .arg(name, bytes.isEmpty() ? tr("the file is empty") : reader.errorString()));
    if (size.width() > maxSide || size.height() > maxSide)
        Fail(tr("the picture \"%1\" is %2 x %3 pixels; a skin's pictures may be at "
                "most %4 x %4 (%5 x %5 for an @2x copy)")
                 .arg(name)
                 .arg(size.width())
                 .arg(size.height())
                 .arg(kMaxPictureSide)
                 .arg(kMaxDensePictureSide));
    budget -= qint64(size.width()) * size.height();
    if (budget < 0)
        Fail(tr("the pictures are too large together; the picture \"%1\" is one "
                "too many")
                 .arg(name));
    return std::move(bytes);
}

SkinPicture SkinLoader::LoadPicture(const QString& name, const QMargins& margins) {
    const QString path = Resolve(name, true);
    auto plain = m_plain.constFind(path);
    if (plain == m_plain.constEnd()) {
        QByteArray bytes = ReadPicture(name, path, kMaxPictureSide, m_plainBudget);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        QImage image = reader.read();
        if (image.isNull())
            Fail(tr("cannot open the picture \"%1\": %2").arg(name, reader.errorString()));
        plain = m_plain.insert(path, QPixmap::fromImage(std::move(image)));
    }

    const QString denseName = DenseName(name);
    const QString densePath = Resolve(denseName, false);
    std::shared_ptr<DenseCopy> dense;
    if (!densePath.isEmpty()) {
        auto it = m_dense.constFind(densePath);
        if (it == m_dense.constEnd())
            it = m_dense.insert(densePath,
                                std::make_shared<DenseCopy>(ReadPicture(
                                    denseName, densePath, kMaxDensePictureSide, m_denseBudget)));
        dense = it.value();
    }
    return SkinPicture(plain.value(), std::move(dense), margins);
}

} // namespace skin
