#pragma once
// The test sound server's null sink, heard at its monitor: parec records it, and each block
// remembers when it arrived, so a test can tell when sound began and how much of it there was.
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace testsupport {

constexpr int kMonitorRate = 44100;

// Records the test server's null sink monitor; each block remembers when it arrived.
class Monitor {
public:
    Monitor() {
        m_parec.setProgram("parec");
        m_parec.setArguments({"-d", qEnvironmentVariable("LUMVERA_TEST_SINK") + ".monitor", "--raw",
                              "--format=s16le", "--rate=" + QString::number(kMonitorRate),
                              "--channels=1", "--latency-msec=10"});
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] {
            m_blocks.push_back({m_clock.elapsed(), m_parec.readAllStandardOutput()});
        });
        m_clock.start();
        m_parec.start();
    }
    ~Monitor() {
        m_parec.kill();
        m_parec.waitForFinished(2000);
    }
    // Started and recording: parec's first block is there, so what plays from now on is heard.
    bool started() {
        return m_parec.waitForStarted(5000) &&
               QTest::qWaitFor([&] { return !m_blocks.empty(); }, 5000);
    }
    qint64 now() const { return m_clock.elapsed(); }

    // When the first block with sound at or after `from` (ms on this clock) arrived.
    std::optional<qint64> firstSoundAfter(qint64 from, int waitMs) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < waitMs) {
            for (const auto& [at, bytes] : m_blocks)
                if (at >= from && peak(bytes) > 1000)
                    return at;
            QTest::qWait(5);
        }
        return std::nullopt;
    }
    // The root mean square level (full scale = 1) of what arrived in [from, to).
    double rms(qint64 from, qint64 to) const {
        double sum = 0;
        qint64 n = 0;
        for (const auto& [at, bytes] : m_blocks) {
            if (at < from || at >= to)
                continue;
            const auto* s = reinterpret_cast<const int16_t*>(bytes.constData());
            for (qsizetype i = 0; i < bytes.size() / 2; ++i, ++n)
                sum += double(s[i]) * s[i];
        }
        return n ? std::sqrt(sum / double(n)) / 32768.0 : 0;
    }

    // How much sound arrived at or after `from`: the 10 ms windows of the recording with sound
    // in them, so that a gap, a cut or a part played twice shows whatever else was recorded.
    qint64 heardMs(qint64 from = 0) const {
        QByteArray all;
        for (const auto& [at, bytes] : m_blocks)
            if (at >= from)
                all += bytes;
        return soundingMs(all);
    }

    // The same measure over raw samples (mono s16le at kMonitorRate), e.g. a file decoded.
    static qint64 soundingMs(const QByteArray& samples) {
        constexpr qsizetype kWindow = kMonitorRate / 100;
        const auto* s = reinterpret_cast<const int16_t*>(samples.constData());
        const qsizetype n = samples.size() / 2;
        qint64 windows = 0;
        for (qsizetype start = 0; start + kWindow <= n; start += kWindow) {
            int peak = 0;
            for (qsizetype i = start; i < start + kWindow; ++i)
                peak = std::max(peak, std::abs(int(s[i])));
            windows += peak > 1000;
        }
        return windows * 10;
    }

    // From the first to the last sample with sound, of all that arrived.
    qint64 soundSpanMs() const {
        qint64 index = 0, first = -1, last = -1;
        for (const auto& [at, bytes] : m_blocks) {
            const auto* s = reinterpret_cast<const int16_t*>(bytes.constData());
            for (qsizetype i = 0; i < bytes.size() / 2; ++i, ++index)
                if (std::abs(int(s[i])) > 1000) {
                    first = first < 0 ? index : first;
                    last = index;
                }
        }
        return first < 0 ? 0 : (last - first) * 1000 / kMonitorRate;
    }

private:
    static int peak(const QByteArray& bytes) {
        int p = 0;
        const auto* s = reinterpret_cast<const int16_t*>(bytes.constData());
        for (qsizetype i = 0; i < bytes.size() / 2; ++i)
            p = std::max(p, std::abs(int(s[i])));
        return p;
    }
    QProcess m_parec;
    QElapsedTimer m_clock;
    std::vector<std::pair<qint64, QByteArray>> m_blocks;
};

inline bool haveTestServer() {
    return qEnvironmentVariableIsSet("LUMVERA_TEST_SINK");
}

} // namespace testsupport
