#include "SoundServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>

namespace testsupport {

namespace {

void writeFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text.toUtf8());
}

QString run(const QString& program, const QStringList& args, const QProcessEnvironment& env,
            bool* ok) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    const bool done = p.waitForFinished(5000);
    if (!done) {
        p.kill();
        p.waitForFinished(1000);
    }
    const bool good = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = good;
    return good ? QString::fromLocal8Bit(p.readAllStandardOutput()) : QString();
}

} // namespace

SoundServer::SoundServer(ServerKind kind, bool withOutputs)
    : m_kind(kind), m_withOutputs(withOutputs) {
    if (!m_dir.isValid()) {
        m_error = "no temporary folder";
        return;
    }
    m_root = m_dir.path();
    QFile::setPermissions(m_root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeConfig();
    // The mixer's client lives in this process: it must find this server, and never start a
    // server of its own.
    qputenv("PULSE_CLIENTCONFIG", (m_root + "/client.conf").toLocal8Bit());
    qputenv("PULSE_COOKIE", (m_root + "/cookie").toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + m_root + "/pulse/native").toLocal8Bit());
}

SoundServer::~SoundServer() {
    stop(SIGTERM);
}

QString SoundServer::name() const {
    return m_kind == ServerKind::PulseAudio ? "PulseAudio" : "PipeWire";
}

void SoundServer::writeConfig() {
    writeFile(m_root + "/client.conf", "autospawn = no\n");
    QDir().mkpath(m_root + "/pulse");
    if (m_kind == ServerKind::PulseAudio) {
        QString script = QString("load-module module-native-protocol-unix "
                                 "socket=%1/pulse/native auth-anonymous=1\n")
                             .arg(m_root);
        if (m_withOutputs)
            script += QString("load-module module-null-sink sink_name=%1\n"
                              "load-module module-null-sink sink_name=%2\n"
                              "set-default-sink %1\n")
                          .arg(kFirst, kSecond);
        writeFile(m_root + "/pulse.pa", script);
        return;
    }
    // The outputs belong to the graph itself, so they outlive a restart of pipewire-pulse; the
    // first one's higher priority makes it the default. They never suspend: PipeWire 1.4
    // (Debian 13) drops a volume or mute written to a suspended null sink.
    const QString sink = R"(  { factory = adapter
    args = { factory.name = support.null-audio-sink node.name = "%1" node.description = "%1"
             media.class = "Audio/Sink" audio.position = [ FL FR ]
             node.pause-on-idle = false node.always-process = true
             monitor.channel-volumes = true priority.session = %2 } }
)";
    if (m_withOutputs)
        writeFile(m_root + "/config/pipewire/pipewire.conf.d/lumvera.conf",
                  "context.objects = [\n" + sink.arg(kFirst).arg(2000) +
                      sink.arg(kSecond).arg(1000) + "]\n");
    // No real devices: a machine with a sound card must not have the tests play on it.
    writeFile(m_root + "/config/wireplumber/main.lua.d/51-lumvera.lua",
              "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\n"
              "libcamera_monitor.enabled = false\n");
    writeFile(m_root + "/config/wireplumber/bluetooth.lua.d/51-lumvera.lua",
              "bluez_monitor.enabled = false\n");
    // The same for WirePlumber 0.5 (Debian 13), which reads SPA-JSON instead of Lua.
    writeFile(m_root + "/config/wireplumber/wireplumber.conf.d/51-lumvera.conf",
              "wireplumber.profiles = {\n  main = {\n"
              "    monitor.alsa = disabled\n    monitor.alsa-midi = disabled\n"
              "    monitor.bluez = disabled\n    monitor.bluez-midi = disabled\n"
              "    monitor.v4l2 = disabled\n    monitor.libcamera = disabled\n  }\n}\n");
}

QProcessEnvironment SoundServer::serverEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_root);
    env.insert("PULSE_RUNTIME_PATH", m_root + "/pulse");
    env.insert("PULSE_STATE_PATH", m_root + "/state");
    env.insert("XDG_CONFIG_HOME", m_root + "/config");
    env.insert("XDG_STATE_HOME", m_root + "/state");
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_root + "/bus");
    env.remove("PIPEWIRE_REMOTE");
    env.remove("PIPEWIRE_RUNTIME_DIR");
    return env;
}

bool SoundServer::launch(const QString& program, const QStringList& args, const QString& log) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(serverEnvironment());
    // A test that dies (a crash, a time-out) must not leave its servers running.
    p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    p->setStandardOutputFile(m_root + "/" + log, QIODevice::Append);
    p->setStandardErrorFile(m_root + "/" + log, QIODevice::Append);
    p->start(program, args);
    if (!p->waitForStarted(5000)) {
        m_error = program + " did not start: " + p->errorString();
        return false;
    }
    m_running.push_back({program, std::move(p)});
    return true;
}

bool SoundServer::start() {
    if (m_root.isEmpty())
        return false;
    m_error.clear();
    bool ok = true;
    if (m_kind == ServerKind::PulseAudio) {
        ok = launch("pulseaudio",
                    {"-n", "-F", m_root + "/pulse.pa", "--daemonize=no", "--exit-idle-time=-1",
                     "--disallow-exit", "--use-pid-file=no", "--system=no",
                     "--log-target=file:" + m_root + "/pulse.log"},
                    "pulse.out");
    } else {
        // WirePlumber needs a session bus; a private one keeps the desktop's out of it.
        const bool haveBus = std::any_of(m_running.begin(), m_running.end(),
                                         [](const Running& r) { return r.name == "dbus-daemon"; });
        if (!haveBus)
            ok = launch(
                "dbus-daemon",
                {"--session", "--nofork", "--nopidfile", "--address=unix:path=" + m_root + "/bus"},
                "dbus.log");
        for (int i = 0; ok && i < 100 && !QFile::exists(m_root + "/bus"); ++i)
            QThread::msleep(10);
        const auto isUp = [this](const char* name) {
            return std::any_of(m_running.begin(), m_running.end(),
                               [name](const Running& r) { return r.name == name; });
        };
        if (ok && !isUp("pipewire")) {
            // The graph's socket must be there before its clients start: they do not wait for
            // it. One left by a killed graph is gone with it.
            QFile::remove(m_root + "/pipewire-0");
            ok = launch("pipewire", {}, "pipewire.log");
            for (int i = 0; ok && i < 500 && !QFile::exists(m_root + "/pipewire-0"); ++i)
                QThread::msleep(10);
        }
        for (const char* program : {"wireplumber", "pipewire-pulse"})
            if (ok && !isUp(program))
                ok = launch(program, {}, QString(program) + ".log");
    }
    return ok && waitUntilReady();
}

bool SoundServer::waitUntilReady() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        bool ok = false;
        const QString sinks = pactl({"list", "short", "sinks"}, &ok);
        bool ready = ok && (!m_withOutputs || (sinks.contains(kFirst) && sinks.contains(kSecond)));
        if (ready && m_withOutputs && m_kind == ServerKind::PipeWire) {
            // The default output is WirePlumber's to keep; until it has published one, a
            // change of default would go nowhere.
            bool metaOk = false;
            const QString meta =
                run("pw-metadata", {"-n", "default"}, serverEnvironment(), &metaOk);
            ready = metaOk && meta.contains("default.audio.sink");
        }
        if (ready)
            return true;
        QThread::msleep(20);
    }
    m_error = name() + " did not come up within 10 s; logs in " + m_root;
    m_dir.setAutoRemove(false);
    return false;
}

void SoundServer::end(Running& r, int signal) {
    if (!r.process || r.process->state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(r.process->processId()), signal);
    if (!r.process->waitForFinished(5000)) {
        r.process->kill();
        r.process->waitForFinished(2000);
    }
}

void SoundServer::stop(int signal, bool wholeStack) {
    // The pulse-facing process first, so the client sees that one go, as it would on a desktop.
    for (const char* name : {"pulseaudio", "pipewire-pulse"}) {
        for (auto& r : m_running)
            if (r.name == name)
                end(r, signal);
    }
    if (wholeStack) {
        for (const char* name : {"wireplumber", "pipewire", "dbus-daemon"})
            for (auto& r : m_running)
                if (r.name == name)
                    end(r, signal == SIGKILL ? SIGKILL : SIGTERM);
    }
    std::erase_if(m_running, [](const Running& r) {
        return !r.process || r.process->state() == QProcess::NotRunning;
    });
}

namespace {

// Whether every thread of the process is stopped (by SIGSTOP) or, with stopped false, none is.
bool threadsStopped(qint64 pid, bool stopped) {
    const QString tasks = QString("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return false;
    for (const QString& thread : threads) {
        QFile stat(tasks + "/" + thread + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        // "pid (name) S ...": the state follows the name, which may hold blanks and ")".
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const bool isStopped = close >= 0 && close + 2 < line.size() &&
                               (line[close + 2] == 'T' || line[close + 2] == 't');
        if (isStopped != stopped)
            return false;
    }
    return true;
}

} // namespace

void SoundServer::signal(int signal) {
    for (auto& r : m_running) {
        if ((r.name != "pulseaudio" && r.name != "pipewire-pulse") || !r.process ||
            r.process->state() == QProcess::NotRunning)
            continue;
        const qint64 pid = r.process->processId();
        ::kill(static_cast<pid_t>(pid), signal);
        // kill() returns before a loaded machine has stopped (or woken) every thread; until
        // then the server still answers, and a test of a stalled server would meet a live one.
        if (signal != SIGSTOP && signal != SIGCONT)
            continue;
        QElapsedTimer clock;
        clock.start();
        while (!threadsStopped(pid, signal == SIGSTOP) && clock.elapsed() < 5000)
            QThread::msleep(1);
    }
}

QString SoundServer::pactl(const QStringList& args, bool* ok) {
    return run("pactl", args, QProcessEnvironment::systemEnvironment(), ok);
}

void SoundServer::setVolume(const char* sink, const QStringList& channels) {
    pactl(QStringList{"set-sink-volume", sink} + channels);
}

std::vector<int> SoundServer::volumes(const char* sink) {
    const QString out = pactl({"get-sink-volume", sink});
    std::vector<int> v;
    static const QRegularExpression re(R"(:\s*(\d+)\s*/)");
    for (auto it = re.globalMatch(out); it.hasNext();)
        v.push_back(it.next().captured(1).toInt());
    return v;
}

bool SoundServer::muted(const char* sink) {
    return pactl({"get-sink-mute", sink}).contains("yes");
}

QString SoundServer::defaultOutput() {
    return pactl({"get-default-sink"}).trimmed();
}

} // namespace testsupport
