#pragma once
// Opening a track in a test and waiting until it is ready: the window waits for an open a moment
// at most, and a slow element (a sound font to load, a loaded machine, a sanitizer build) may
// take longer, so the track becomes ready, or fails, a moment later. A late failure raises here
// as one at once would.
#include "TMediaPlayer.h"

#include <QTest>
#include <string>

inline void openReady(TMediaPlayer& p, const std::string& file) {
    p.open(file);
    static_cast<void>(
        QTest::qWaitFor([&] { return !p.isOpen() || p.mode() != mpNotReady; }, 10000));
    if (!p.isOpen())
        throw EMCIDeviceError(p.errorMessage().toStdString());
}
