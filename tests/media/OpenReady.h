#pragma once
// Opening a track in a test and waiting until it is ready or has failed. The open returns at
// once, and every failure, found at once or later, comes by the player's failed signal: it
// raises here with the signal's text, so a test checks it as it would an exception.
#include "TMediaPlayer.h"

#include <QSignalSpy>
#include <QTest>
#include <string>

inline void openReady(TMediaPlayer& p, const std::string& file) {
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    p.open(file);
    static_cast<void>(QTest::qWaitFor(
        [&] { return !failed.isEmpty() || (p.isOpen() && p.mode() != mpNotReady); }, 10000));
    if (!failed.isEmpty()) {
        const auto f = failed.front().front().value<MediaFailure>();
        if (!f.whileOpening || p.isOpen() || f.code != p.error())
            throw std::logic_error("a failed open that left a track open, or told another code");
        throw EMCIDeviceError(f.message.toStdString());
    }
    if (!p.isOpen())
        throw std::logic_error("the open failed and no failure was told");
}
