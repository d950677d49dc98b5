#pragma once
// The master volume of the machine: the speakers volume of the system mixer, as the volume bar
// shows and sets it. The bar is only a view; the range, the position it shows and the value
// last exchanged with the mixer live here.
#include <QObject>
#include <cstdint>
#include <memory>

namespace mixer {
class IMixer;
}

namespace volume {

// What the window says when the mixer has no speakers, translated in the window's context.
inline constexpr const char* kNoSpeakersMessage =
    QT_TRANSLATE_NOOP("TForm1", "No speakers were found. The player runs without volume control.");

class MasterVolume : public QObject {
    Q_OBJECT
public:
    // A value at or below this goes out as silence, while the bar keeps the position it shows.
    static constexpr int32_t kWriteThreshold = 4000;
    // One Volume Up or Volume Down step is the range divided by this.
    static constexpr int32_t kStepDivisor = 10;

    explicit MasterVolume(std::unique_ptr<mixer::IMixer> mixer, QObject* parent = nullptr);
    // Closes the mixer when the set-up found speakers.
    ~MasterVolume() override;

    // Opens the mixer, finds the speakers and reads their volume, then announces the range and
    // the value. False when there are no speakers: everything else then does nothing but look
    // for them again at refresh(), and the mixer stays open until the end.
    bool setUp();
    // True once the set-up has found speakers.
    bool isReady() const { return m_ready; }

    int32_t minimum() const { return m_minimum; }
    int32_t maximum() const { return m_maximum; }
    // The position the bar shows.
    int32_t value() const { return m_position; }
    // The volume the output has, as last read from the mixer or written to it: silence after
    // a write at or below kWriteThreshold, while the bar shows the position pressed.
    int32_t outputValue() const { return m_mixerValue; }

    // Whether there is a volume to show and set: speakers found, with a volume control, and a
    // mixer that answers now (a sound server that went away does not).
    bool isAvailable() const { return m_available; }

    // Whether the speakers are muted, as last read. Volume Up and a press on the bar unmute
    // them; Volume Down leaves the mute as it is.
    bool isMuted() const { return m_muted; }

    // One step up. Speakers above the bar's maximum (an output amplified beyond 100 %) stay
    // where they are or go up one step, at most to their own maximum: never down to 100 %.
    void stepUp();
    void stepDown();
    // A press at x on a bar of that width sets the volume from the place pressed.
    void setFromPress(int x, int width);
    // Sets the volume to value (held within the range), as a press on that place would.
    void setValue(int32_t value);
    // Reads the mixer again, its volume and its mute: after a change notice, and when the
    // window is shown again after having been minimised (notices are not shown meanwhile).
    // Before speakers were found, looks for them again, and takes them up as the set-up does
    // when they are there now.
    void refresh();
    // Closes the mixer when the set-up found speakers; afterwards nothing happens any more.
    void close();

    // The volume a press at x on a bar of the given range and width stands for:
    // min + (max - min) * (x / width), rounded to the nearest integer, halves to the even one.
    static int32_t pressValue(int32_t min, int32_t max, int x, int width);

signals:
    void rangeChanged(int minimum, int maximum);
    void valueChanged(int position);
    void outputValueChanged(int value);
    // The mixer noticed a change of any of its controls, by whoever made it.
    void changeNoticed();
    // The speakers were muted or unmuted, here or by another program.
    void mutedChanged(bool muted);
    // The volume can be shown and set again, or no longer.
    void availableChanged(bool available);

private:
    bool usable() const;
    bool takeUpSpeakers();
    void step(int direction);
    void raiseAboveMaximum();
    void unmute();
    void setMuted(bool muted);
    void setPosition(long long position);
    void setMixerValue(int32_t value);
    void read();
    void write(int32_t tested);
    void updateAvailable();

    std::unique_ptr<mixer::IMixer> m_mixer;
    // From the set-up to the close.
    bool m_open = false;
    bool m_ready = false;
    // A speakers destination can lack a usable volume control: then the range stays the bar's
    // first one and nothing is read or written, as bounds never delivered must not be used.
    bool m_hasControl = false;
    int32_t m_minimum = 0;
    int32_t m_maximum = 100;
    int32_t m_position = 0;
    // The value last read from the mixer or sent to it. A failed read leaves it as it was, and
    // that is what the bar then shows.
    int32_t m_mixerValue = 0;
    bool m_muted = false;
    // As the bar is made: live, until the set-up says otherwise.
    bool m_available = true;
};

} // namespace volume
