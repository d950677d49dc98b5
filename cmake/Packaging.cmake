# The Debian package: `cpack -G DEB` in a build folder (or `cmake --build build --target package`)
# turns what `cmake --install` puts under the prefix into lumvera-mp3_<version>_<arch>.deb.
# scripts/check-package.sh builds it and runs lintian on it.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "lumvera-mp3")
set(CPACK_PACKAGE_VENDOR "Lumvera MP3 developers")
set(CPACK_PACKAGE_CONTACT "Lumvera MP3 developers <dev@lumvera.invalid>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small, fast, skinned audio player")
# Paragraphs wrapped as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION "Lumvera MP3 plays audio files from one small fixed-size window.
It browses the local volumes for MP3, WMA, WAV and MIDI files, plays and
pauses a track, counts down the time left, shows the title, artist, album,
year, genre and comment of the track's ID3v2 tag and sets the master volume.
Two skins give the window its look. Ogg, Opus, FLAC, M4A and AAC files play
as well.
.
The package also holds lumvera-tagdump, which prints the ID3v2 tags of
files as JSON lines.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "lumvera-mp3")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lumvera.org")
set(CPACK_DEBIAN_PACKAGE_SECTION "sound")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Folders 0755 and control files as dpkg-deb makes them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Library dependencies come from the binaries themselves (dpkg-shlibdeps); what GStreamer, Qt
# and the ALSA mixer load at run time as plugins has to be named by hand. MP3, WAV, Ogg, Opus
# and FLAC need only the base and good plugins; the skins are drawn in the DejaVu fonts; the
# Wayland platform plugin lets the window run natively on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-pulseaudio, libasound2-plugins, qt6-wayland, qt6-translations-l10n, fonts-dejavu-core, fonts-dejavu-extra")
# What one format alone needs: WMA (the ASF demuxer in -ugly, the decoder in -libav), MIDI (the
# synthesiser in -bad and a General MIDI sound font), AAC (a decoder in -libav or -bad). apt
# installs them by default; without them the error box names the package to install.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, timgm6mb-soundfont | fluid-soundfont-gm")
# A sound server: playback goes to it, and the volume is its default output's, through its
# client library (libpulse0, a dependency through the binary). Without one only the first ALSA
# card is left, with its own mixer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${CPACK_DEBIAN_PACKAGE_RECOMMENDS}, pipewire-pulse | pulseaudio")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "playerctl")

include(CPack)
