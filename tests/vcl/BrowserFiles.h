/*
 * Makes empty files in temporary folders and reads back, in order, what the browser lists hold.
 * Paths stay std::string throughout, so names that are not UTF-8 compare byte for byte.
 */
#pragma once
// Folders and files for the browser list tests, named by the file system's bytes.
#include "FileBrowser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

inline std::string bytes(const QTemporaryDir& dir) {
    return QFile::encodeName(dir.path()).toStdString();
}

inline void makeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // On failure this returns from makeFile alone; the calling test is marked failed but runs on.
    QVERIFY2(fd >= 0, path.c_str());
    ::close(fd);
}

inline std::vector<std::string> names(const vcl::TFileListBox& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.count(); ++i)
        result.push_back(list.fileNameAt(i));
    return result;
}

inline std::vector<std::string> paths(const vcl::TDirectoryListBox& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.count(); ++i)
        result.push_back(list.itemPath(i));
    return result;
}
