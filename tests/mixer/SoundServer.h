#pragma once
// A sound server of the test's own in a fresh runtime folder, with two null outputs: PulseAudio,
// or PipeWire with pipewire-pulse and WirePlumber. The test process (and so the mixer in it) is
// pointed at it; pactl, which the tests use to act as another program, finds it the same way.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace testsupport {

enum class ServerKind { PulseAudio, PipeWire };

// The server's name in the names of parameterised tests.
inline void PrintTo(ServerKind kind, std::ostream* os) {
    *os << (kind == ServerKind::PulseAudio ? "PulseAudio" : "PipeWire");
}

class SoundServer {
public:
    static constexpr const char* kFirst = "lumvera_mixer_a";
    static constexpr const char* kSecond = "lumvera_mixer_b";
    // For a null sink loaded later: PipeWire 1.4 drops a volume written to a suspended one.
    static constexpr const char* kAwakeSink =
        "sink_properties='node.pause-on-idle=false node.always-process=true'";

    // Points this process at the server's socket; start() brings the server up. Without
    // outputs the server runs with none of its own.
    explicit SoundServer(ServerKind kind, bool withOutputs = true);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Starts the server (again, after stop) and waits until it answers with both outputs and
    // the first as default. False with a reason in error() when it did not come up.
    bool start();
    // Sends signal to the processes the mixer talks to and waits for them to end. For PipeWire,
    // wholeStack stops the graph and the session manager as well, not only pipewire-pulse.
    void stop(int signal, bool wholeStack = true);
    // Sends signal to the process the mixer talks to; SIGSTOP and SIGCONT return once every
    // thread of it has stopped or goes on.
    void signal(int signal);
    QString error() const { return m_error; }
    ServerKind kind() const { return m_kind; }
    QString name() const;

    // Runs pactl and returns what it printed; empty when it failed.
    static QString pactl(const QStringList& args, bool* ok = nullptr);
    static void setVolume(const char* sink, const QStringList& channels);
    // Every channel's raw volume of the sink, as pactl reports it.
    static std::vector<int> volumes(const char* sink);
    // The loudest channel of a sink, as the mixer's one number for it; -1 when unknown.
    static int loudest(const char* sink) {
        const std::vector<int> v = volumes(sink);
        return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
    }
    static bool muted(const char* sink);
    static QString defaultOutput();

private:
    struct Running {
        QString name;
        std::unique_ptr<QProcess> process;
    };

    void writeConfig();
    bool launch(const QString& program, const QStringList& args, const QString& log);
    bool waitUntilReady();
    QProcessEnvironment serverEnvironment() const;
    void end(Running& r, int signal);

    ServerKind m_kind;
    bool m_withOutputs = true;
    QTemporaryDir m_dir;
    QString m_root;
    std::vector<Running> m_running;
    QString m_error;
};

} // namespace testsupport
