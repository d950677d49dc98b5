#pragma once
// Files a hostile skin is made of, built in the test without holding what they claim: PNG
// files whose header names any size while the file stays a few kilobytes, files that are
// gigabytes long on paper and take no disk (sparse), and a look at this process's memory.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

namespace hostile {

inline quint32 Crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray Chunk(const char type[5], const QByteArray& data) {
    QByteArray body = QByteArray(type, 4) + data;
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    out += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(Crc32(body), crc.data());
    return out + crc;
}

// A valid black-and-white PNG of width x height pixels: a megapixel costs about 120 bytes.
inline QByteArray Png(int width, int height) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 1; // bit depth
    header[9] = 0; // grey
    const QByteArray rows(qsizetype(height) * (1 + (width + 7) / 8), '\0');
    const QByteArray zlib = qCompress(rows, 9).mid(4); // qCompress puts a length first
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlib) +
           Chunk("IEND", {});
}

// Writes start, then makes the file `size` bytes long without writing the rest.
inline bool WriteSparse(const QString& path, const QByteArray& start, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(start) < 0)
        return false;
    file.flush();
    return ::ftruncate(file.handle(), size) == 0;
}

// Resets the process's peak of resident memory to what it holds now (Linux' clear_refs).
inline bool ResetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// A line of /proc/self/status in kilobytes: "VmRSS", "VmHWM" (the peak).
inline qint64 StatusKilobytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace hostile
