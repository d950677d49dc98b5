# The Debian package: `cpack -G DEB` in a build folder (or `cmake --build build --target package`)
# turns what `cmake --install` puts under the prefix into lumvera-mp3_<version>_<arch>.deb.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "lumvera-mp3")
set(CPACK_PACKAGE_VENDOR "Lumvera MP3 developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small, fast, skinned audio player")
# One paragraph, wrapped as dpkg shows it.
set(CPACK_PACKAGE_DESCRIPTION "Lumvera MP3 plays MP3, WMA, WAV and MIDI files from one fixed-size window.
It browses the local volumes for audio files, plays and pauses a track, shows
the remaining time and the ID3v2 title, artist, album, year, genre and comment,
and sets the machine's master volume. Two skins give the window its look.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "lumvera-mp3")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lumvera MP3 developers")
set(CPACK_DEBIAN_PACKAGE_SECTION "sound")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Library dependencies come from the binaries themselves (dpkg-shlibdeps); what GStreamer,
# the MIDI decoder and the ALSA mixer load at run time as plugins has to be named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, gstreamer1.0-pulseaudio, timgm6mb-soundfont | fluid-soundfont-gm, libasound2-plugins")
# Qt's platform plugins beyond X11 (Wayland and others); a sound server, whose client library
# (a dependency through the binary) the volume talks to: without one only ALSA's card is left.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, pipewire-pulse | pulseaudio")

include(CPack)
