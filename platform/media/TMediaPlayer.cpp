// Placeholder until the GStreamer devices land: every open fails.
#include "TMediaPlayer.h"

struct TMediaPlayer::Impl {};

TMediaPlayer::TMediaPlayer(QObject* parent) : QObject(parent), m(std::make_unique<Impl>()) {}
TMediaPlayer::~TMediaPlayer() = default;
void TMediaPlayer::Open() { throw EMCIDeviceError("The media layer is not available."); }
void TMediaPlayer::Close() {}
void TMediaPlayer::Play() { throw EMCIDeviceError("No MCI device open"); }
void TMediaPlayer::Pause() { throw EMCIDeviceError("No MCI device open"); }
int32_t TMediaPlayer::Length() { throw EMCIDeviceError("No MCI device open"); }
int32_t TMediaPlayer::Position() { throw EMCIDeviceError("No MCI device open"); }
void TMediaPlayer::Resume() {}
void TMediaPlayer::Rewind() {}
void TMediaPlayer::SetTimeFormat(TMPTimeFormats) {}
TMPModes TMediaPlayer::Mode() const { return mpNotReady; }
bool TMediaPlayer::IsOpen() const { return false; }
int TMediaPlayer::Error() const { return 0; }
QString TMediaPlayer::ErrorMessage() const { return {}; }
QString TMediaPlayer::ErrorText(int) { return QStringLiteral("Unknown error code"); }
void TMediaPlayer::SetAudioSink(const std::string&) {}
