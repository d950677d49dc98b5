#pragma once
// Reads a folder on a thread of its own, so that a slow disk (a network share, a drive that has
// to spin up) never holds the window. The caller waits a moment for the reading, as long as a
// local disk takes even for a big folder, and gets it before read() returns; a reading that
// takes longer arrives later on the caller's thread, and until then the list keeps what it
// shows.
#include "FilePaths.h"

#include <QObject>
#include <functional>
#include <memory>
#include <string>

namespace vcl {

class FolderReader : public QObject {
    Q_OBJECT
public:
    using Reading = std::function<FolderContents(const std::string& folder)>;
    using Done = std::function<void(FolderContents contents)>;

    explicit FolderReader(QObject* parent = nullptr);
    ~FolderReader() override;

    // Reads folder and calls done with what it holds, on this object's thread; a later read()
    // or cancel() means that an earlier reading still under way is never delivered.
    void read(const std::string& folder, Done done);
    void cancel();
    // True while a reading is late (the list shows what it showed before).
    bool isLate() const { return m_late; }

    // How a folder is read; readFolder unless told otherwise (a test's slow disk).
    void setReading(Reading reading) { m_reading = std::move(reading); }
    // How long read() waits for the reading before it lets it come later.
    void setWaitMs(int ms) { m_waitMs = ms; }

private:
    struct Job;
    std::shared_ptr<Job> m_job;
    Reading m_reading = readFolder;
    int m_waitMs = 200;
    bool m_late = false;
};

} // namespace vcl
