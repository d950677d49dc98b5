# The Debian package: `cpack -G DEB` in a build folder (or `cmake --build build --target package`)
# turns what `cmake --install` puts under the prefix into lumvera-mp3_<version>_<arch>.deb.
# scripts/check-package.sh builds it and runs lintian on it.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "lumvera-mp3")
set(CPACK_PACKAGE_VENDOR "Lumvera MP3 developers")
set(CPACK_PACKAGE_CONTACT "Lumvera MP3 developers <developers@lumvera.org>")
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

# Library dependencies (Qt, GStreamer, libpulse0, libasound2, the C++ runtime) come from the
# binaries themselves: dpkg-shlibdeps reads them on the system that builds the package, so a
# package built on Debian 13 names Debian 13's libraries. What GStreamer and Qt load at run
# time as plugins, and the fonts the skins are drawn in, have to be named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(depends
  # filesrc's neighbours: audioconvert, audioresample, decodebin and the Ogg/Opus/Vorbis
  # decoders; every track goes through the first two.
  gstreamer1.0-plugins-base
  # MP3 (id3demux, mpegaudioparse, mpg123audiodec), WAV (wavparse) and FLAC.
  gstreamer1.0-plugins-good
  # pulsesink: playback to the sound server, PulseAudio or PipeWire's pipewire-pulse.
  gstreamer1.0-pulseaudio
  # alsasink: playback straight to the first sound card when no sound server runs.
  gstreamer1.0-alsa
  # Qt's Wayland platform plugin, so the window is native on a Wayland desktop.
  qt6-wayland
  # Qt's own catalogues: its dialogs in the language the window speaks.
  qt6-translations-l10n
  # DejaVu Sans and its bold face: the skins' labels.
  fonts-dejavu-core
  # DejaVu Sans Condensed: the skins' caption and the window's fallback face.
  fonts-dejavu-extra
)
# What one format alone needs; apt installs these by default, and without them the error box
# names what to install.
set(recommends
  # MIDI: midiparse and fluiddec; AAC and M4A where libav is not installed.
  gstreamer1.0-plugins-bad
  # WMA: the ASF demuxer.
  gstreamer1.0-plugins-ugly
  # WMA's decoder, and AAC's.
  gstreamer1.0-libav
  # MIDI: a General MIDI sound font for the synthesiser.
  "timgm6mb-soundfont | fluid-soundfont-gm"
  # A sound server: playback goes to it, and the volume is its default output's. Without one
  # only the first ALSA card is left, with its own mixer.
  "pipewire-pulse | pulseaudio"
)
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
# The desktop's media controls from a terminal.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "playerctl")

include(CPack)
