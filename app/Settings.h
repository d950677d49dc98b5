#pragma once
// What the player remembers between runs: the folder the browser showed last, its filter, the
// code page of single-byte tag texts and where the window stood.
// They live in an INI file in the user's configuration folder. The name is looked at before the
// file is opened: something other than a file there (a FIFO, a device, a folder, or a link to
// one) is left alone, said once on stderr, and nothing is remembered during the run. A file
// that is not INI text is not used, and is kept beside as "<file>.damaged" before a new one is
// written; a file that cannot be written is reported once and the player goes on as before.
#include "TextDecoder.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <optional>
#include <string>

namespace app {

class Settings {
    Q_DECLARE_TR_FUNCTIONS(app::Settings)

public:
    // ~/.config/lumvera-mp3/lumvera-mp3.ini, or where XDG_CONFIG_HOME says. Touches no file.
    static QString defaultFileName();

    explicit Settings(QString fileName = defaultFileName());

    // Empty when nothing (usable) was remembered.
    const std::string& lastFolder() const { return m_folder; }
    const QString& filterMask() const { return m_mask; }
    // Nothing when no (known) code page was chosen yet.
    std::optional<ID3v2::CodePage> codePage() const { return m_codePage; }
    // Where the main window stood last (its frame's top left); nothing before the first run.
    std::optional<QPoint> windowPosition() const { return m_position; }

    // Each writes the file at once, so nothing depends on how the program ends.
    void setLastFolder(const std::string& folder);
    void setFilterMask(const QString& mask);
    void setCodePage(ID3v2::CodePage page);
    void setWindowPosition(const QPoint& position);

    const QString& fileName() const { return m_fileName; }
    // False when the name is not a file's, once the file was damaged when read and could not be
    // set aside, or once it could not be written: then nothing more is written during this run.
    bool isWritable() const { return m_writable; }

private:
    void read();
    void save();
    void report(const QString& problem);

    QString m_fileName;
    std::string m_folder;
    QString m_mask;
    std::optional<ID3v2::CodePage> m_codePage;
    std::optional<QPoint> m_position;
    bool m_damaged = false;
    bool m_writable = true;
};

// The folder the browser opens on: the remembered one when the program was started from a
// desktop menu (current folder the home folder or /) and that folder still exists; else the
// current folder.
std::string startFolder(const std::string& current, const std::string& home,
                        const std::string& remembered);

} // namespace app
