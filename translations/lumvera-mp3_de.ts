<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Audio Player</source>
        <extracomment>The desktop entry&apos;s generic name, shown under or beside the program&apos;s name in menus.</extracomment>
        <translation>Audioplayer</translation>
    </message>
    <message>
        <source>Browse, play and tag-view MP3, WMA, WAV, MIDI and other audio files</source>
        <extracomment>The desktop entry&apos;s comment, the menu&apos;s tooltip for the program.</extracomment>
        <translation>MP3-, WMA-, WAV-, MIDI- und andere Audiodateien durchsuchen, abspielen und ihre Tags ansehen</translation>
    </message>
    <message>
        <source>music;audio;player;mp3;id3;tag;</source>
        <extracomment>Words a menu&apos;s search finds the program by: separated by semicolons and ending in one. Keep the English words that people of your language search with too.</extracomment>
        <translation>Musik;Audio;Player;Wiedergabe;mp3;id3;Tag;music;player;</translation>
    </message>
</context>
<context>
    <name>MediaErrors</name>
    <message>
        <source>Install the packages gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <translation>Installieren Sie die Pakete gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly und gstreamer1.0-libav.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an MP3 file.</source>
        <translation>Diese Datei ist beschädigt oder keine echte MP3-Datei.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a WMA file.</source>
        <translation>Diese Datei ist beschädigt oder keine echte WMA-Datei.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a WAV file.</source>
        <translation>Diese Datei ist beschädigt oder keine echte WAV-Datei.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a MIDI file.</source>
        <translation>Diese Datei ist beschädigt oder keine echte MIDI-Datei.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an AAC file.</source>
        <translation>Diese Datei ist beschädigt oder keine echte AAC-Datei.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an audio file.</source>
        <translation>Diese Datei ist beschädigt oder keine echte Audiodatei.</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>Der Befehl wurde ausgeführt.</translation>
    </message>
    <message>
        <source>No track is open. Choose a file first.</source>
        <translation>Es ist kein Titel geöffnet. Wählen Sie zuerst eine Datei.</translation>
    </message>
    <message>
        <source>This file can&apos;t be found. It may have been moved, renamed or deleted.</source>
        <translation>Diese Datei wurde nicht gefunden. Sie wurde vielleicht verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message>
        <source>This is not a file that Lumvera MP3 can play: it is a folder, a pipe or a device.</source>
        <translation>Dies ist keine Datei, die Lumvera MP3 abspielen kann: Es ist ein Ordner, eine Pipe oder ein Gerät.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read this file.</source>
        <translation>Sie haben keine Berechtigung, diese Datei zu lesen.</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files of this type. It plays MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.</source>
        <translation>Lumvera MP3 kann Dateien dieses Typs nicht abspielen. Es spielt MP3-, MP2-, WMA-, WAV-, MIDI-, Ogg-, Opus-, FLAC-, M4A- und AAC-Dateien.</translation>
    </message>
    <message>
        <source>A decoder that this file needs is not installed.</source>
        <translation>Ein Decoder, den diese Datei braucht, ist nicht installiert.</translation>
    </message>
    <message>
        <source>MIDI files need a General MIDI sound font, and none is installed. Install the package timgm6mb-soundfont (or fluid-soundfont-gm).</source>
        <translation>MIDI-Dateien brauchen einen General-MIDI-Soundfont, und es ist keiner installiert. Installieren Sie das Paket timgm6mb-soundfont (oder fluid-soundfont-gm).</translation>
    </message>
    <message>
        <source>There is no sound output. Check that the sound server (PulseAudio or PipeWire) is running and that speakers or headphones are connected.</source>
        <translation>Es gibt keine Tonausgabe. Prüfen Sie, ob der Soundserver (PulseAudio oder PipeWire) läuft und Lautsprecher oder Kopfhörer angeschlossen sind.</translation>
    </message>
    <message>
        <source>This file did not become ready to play in time. It may be damaged, or its drive may be slow or unavailable.</source>
        <translation>Diese Datei wurde nicht rechtzeitig abspielbereit. Sie ist vielleicht beschädigt, oder ihr Laufwerk ist langsam oder nicht erreichbar.</translation>
    </message>
    <message>
        <source>The track is not paused, so it can&apos;t be resumed.</source>
        <translation>Der Titel ist nicht angehalten und kann daher nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The track could not do that. Open the file again and retry.</source>
        <translation>Das war mit dem Titel nicht möglich. Öffnen Sie die Datei erneut und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Playback stopped because the rest of this file could not be read. The file may be damaged.</source>
        <translation>Die Wiedergabe wurde beendet, weil der Rest dieser Datei nicht gelesen werden konnte. Die Datei ist vielleicht beschädigt.</translation>
    </message>
    <message>
        <source>GStreamer, which Lumvera MP3 plays sound with, could not be started. Install the package gstreamer1.0-plugins-base.</source>
        <translation>GStreamer, mit dem Lumvera MP3 Ton wiedergibt, konnte nicht gestartet werden. Installieren Sie das Paket gstreamer1.0-plugins-base.</translation>
    </message>
    <message>
        <source>This file is too large to play: Lumvera MP3 plays WAV files of up to 2 GB.</source>
        <translation>Diese Datei ist zu groß zum Abspielen: Lumvera MP3 spielt WAV-Dateien bis 2 GB.</translation>
    </message>
    <message>
        <source>Sound was lost: the sound server stopped or the output went away. Press Play again once sound is back.</source>
        <translation>Der Ton ist weg: Der Soundserver wurde beendet oder die Ausgabe ist verschwunden. Drücken Sie erneut auf Wiedergabe, sobald der Ton wieder da ist.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files whose names have no ending such as .mp3 or .wav.</source>
        <translation>Lumvera MP3 kann keine Dateien abspielen, deren Namen keine Endung wie .mp3 oder .wav haben.</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files ending in .%1. It plays MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.</source>
        <translation>Lumvera MP3 kann keine Dateien mit der Endung .%1 abspielen. Es spielt MP3-, MP2-, WMA-, WAV-, MIDI-, Ogg-, Opus-, FLAC-, M4A- und AAC-Dateien.</translation>
    </message>
    <message>
        <source>Lumvera MP3 needs the GStreamer element &quot;%1&quot; for this file, and it is not installed. Install the package %2.</source>
        <translation>Lumvera MP3 braucht für diese Datei das GStreamer-Element „%1“, und es ist nicht installiert. Installieren Sie das Paket %2.</translation>
    </message>
    <message>
        <source>The sound output does not answer: the sound server may be busy or stopped. The track goes on as soon as it answers again.</source>
        <translation>Die Tonausgabe antwortet nicht: Der Soundserver ist vielleicht ausgelastet oder angehalten. Der Titel geht weiter, sobald sie wieder antwortet.</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Small, fast, skinned audio player</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Kleiner, schneller Audioplayer mit Skins</translation>
    </message>
    <message>
        <source>music</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>Musik</translation>
    </message>
    <message>
        <source>mp3</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>mp3</translation>
    </message>
    <message>
        <source>player</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>Player</translation>
    </message>
    <message>
        <source>The player with a track open</source>
        <extracomment>The caption of the program&apos;s screenshot in the software centre.</extracomment>
        <translation>Der Player mit einem geöffneten Titel</translation>
    </message>
</context>
<context>
    <name>MissingCodecs</name>
    <message>
        <source>MPEG audio parser</source>
        <translation>MPEG-Audio-Parser</translation>
    </message>
    <message>
        <source>MIDI file parser</source>
        <translation>MIDI-Datei-Parser</translation>
    </message>
    <message>
        <source>MIDI synthesiser</source>
        <translation>MIDI-Synthesizer</translation>
    </message>
    <message>
        <source>automatic decoder</source>
        <translation>automatischer Decoder</translation>
    </message>
    <message>
        <source>audio converter</source>
        <translation>Audio-Konverter</translation>
    </message>
    <message>
        <source>audio resampler</source>
        <translation>Audio-Resampler</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>timgm6mb-soundfont (or fluid-soundfont-gm)</source>
        <translation>timgm6mb-soundfont (oder fluid-soundfont-gm)</translation>
    </message>
    <message>
        <source>MIDI files need a General MIDI sound font, and none is installed.</source>
        <translation>MIDI-Dateien brauchen einen General-MIDI-Soundfont, und es ist keiner installiert.</translation>
    </message>
    <message>
        <source>This file needs a part of GStreamer that is not installed: %1.</source>
        <translation>Diese Datei braucht einen Teil von GStreamer, der nicht installiert ist: %1.</translation>
    </message>
    <message>
        <source>This file needs parts of GStreamer that are not installed: %1.</source>
        <translation>Diese Datei braucht Teile von GStreamer, die nicht installiert sind: %1.</translation>
    </message>
    <message>
        <source>Choose Install to look for them with your system&apos;s software installer.</source>
        <translation>Wählen Sie „Installieren“, um mit der Softwareinstallation Ihres Systems danach zu suchen.</translation>
    </message>
    <message>
        <source>Install the package %1.</source>
        <translation>Installieren Sie das Paket %1.</translation>
    </message>
    <message>
        <source>Install the packages %1.</source>
        <translation>Installieren Sie die Pakete %1.</translation>
    </message>
    <message>
        <source>Install the GStreamer plugins that provide them with your distribution&apos;s package manager or software centre.</source>
        <translation>Installieren Sie die GStreamer-Plugins, die sie bereitstellen, mit der Paketverwaltung oder dem Softwarecenter Ihrer Distribution.</translation>
    </message>
    <message>
        <source>Install a General MIDI sound font (a .sf2 file) with your distribution&apos;s package manager.</source>
        <translation>Installieren Sie einen General-MIDI-Soundfont (eine .sf2-Datei) mit der Paketverwaltung Ihrer Distribution.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>SkinLoader</name>
    <message>
        <source>Skin %1: %2</source>
        <extracomment>An error box&apos;s line about a refused skin: the skin.ini&apos;s path (%1), then what is wrong with it (%2, one of the texts beginning in lower case).</extracomment>
        <translation>Skin %1: %2</translation>
    </message>
    <message>
        <source>skin.ini leads out of the skin&apos;s folder</source>
        <translation>skin.ini führt aus dem Ordner des Skins hinaus</translation>
    </message>
    <message>
        <source>skin.ini is larger than %1 MB; a skin needs far less</source>
        <translation>skin.ini ist größer als %1 MB; ein Skin braucht weit weniger</translation>
    </message>
    <message>
        <source>skin.ini has more than %1 sections; a skin needs far fewer</source>
        <translation>skin.ini hat mehr als %1 Abschnitte; ein Skin braucht weit weniger</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; is an absolute path; pictures must lie in the skin&apos;s folder</source>
        <translation>der Bildname „%1“ ist ein absoluter Pfad; Bilder müssen im Ordner des Skins liegen</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; leads out of the skin&apos;s folder</source>
        <translation>der Bildname „%1“ führt aus dem Ordner des Skins hinaus</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: no such file</source>
        <translation>das Bild „%1“ kann nicht geöffnet werden: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; leads out of the skin&apos;s folder</source>
        <translation>das Bild „%1“ führt aus dem Ordner des Skins hinaus</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: not a file</source>
        <translation>das Bild „%1“ kann nicht geöffnet werden: keine Datei</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is larger than %2 MB</source>
        <translation>das Bild „%1“ ist größer als %2 MB</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: %2</source>
        <translation>das Bild „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is %2 x %3 pixels; a skin&apos;s pictures may be at most %4 x %4 (%5 x %5 for an @2x copy)</source>
        <translation>das Bild „%1“ ist %2 × %3 Pixel groß; die Bilder eines Skins dürfen höchstens %4 × %4 groß sein (%5 × %5 für eine @2x-Kopie)</translation>
    </message>
    <message>
        <source>the pictures are too large together; the picture &quot;%1&quot; is one too many</source>
        <translation>die Bilder sind zusammen zu groß; das Bild „%1“ ist eines zu viel</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>All files (*.*)</source>
        <extracomment>The first of the five file types in the window&apos;s list; keep the pattern as it is.</extracomment>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>MP3 files(*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>WMA files(*.wma)</source>
        <translation>WMA-Dateien (*.wma)</translation>
    </message>
    <message>
        <source>WAV files(*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>MIDI files(*.mid)</source>
        <translation>MIDI-Dateien (*.mid)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <extracomment>The first of the five file types in the File &gt; Open dialog; keep the pattern as it is.</extracomment>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Mp3 files(*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Tool-bar button&apos;s hint: starts the track.</extracomment>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tool-bar button&apos;s hint: pauses the track; pressed again, goes on.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <extracomment>Tool-bar button&apos;s hint: raises the machine&apos;s master volume one step.</extracomment>
        <translation>Lautstärke erhöhen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>Tool-bar button&apos;s hint: lowers the machine&apos;s master volume one step.</extracomment>
        <translation>Lautstärke verringern</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tool-bar button&apos;s hint: closes the window and ends the program.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>The file list&apos;s name to a screen reader.</extracomment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <extracomment>The folder list&apos;s name to a screen reader.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source> Title    :</source>
        <extracomment>Caption before the track&apos;s title, in a place 41 pixels wide.</extracomment>
        <translation>Titel :</translation>
    </message>
    <message>
        <source> Artist  :</source>
        <extracomment>Caption before the track&apos;s artist, in a place 41 pixels wide.</extracomment>
        <translation>Interpr.:</translation>
    </message>
    <message>
        <source> Album :</source>
        <extracomment>Caption before the track&apos;s album, in a place 41 pixels wide.</extracomment>
        <translation>Album :</translation>
    </message>
    <message>
        <source> Year   :</source>
        <extracomment>Caption before the track&apos;s year, in a place 41 pixels wide.</extracomment>
        <translation>Jahr :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <extracomment>Caption before the track&apos;s comment, in a place 57 pixels wide.</extracomment>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>  Volume :</source>
        <extracomment>Caption before the master-volume bar, in a place 57 pixels wide.</extracomment>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source> Time   :</source>
        <extracomment>Caption before the time left of the track, in a place 41 pixels wide.</extracomment>
        <translation>Zeit :</translation>
    </message>
    <message>
        <source>Lumvera MP3 page :</source>
        <extracomment>The home-page link&apos;s text; the address follows it directly.</extracomment>
        <translation>Lumvera-MP3-Seite: </translation>
    </message>
    <message>
        <source>Genre  :</source>
        <extracomment>Caption before the track&apos;s genre, in a place 41 pixels wide.</extracomment>
        <translation>Genre :</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>What a screen reader says before the track&apos;s title, as &quot;Title: &lt;title&gt;&quot;.</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <extracomment>What a screen reader says before the track&apos;s artist.</extracomment>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <extracomment>What a screen reader says before the track&apos;s album.</extracomment>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>What a screen reader says before the track&apos;s year.</extracomment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>What a screen reader says before the track&apos;s comment.</extracomment>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Genre</source>
        <extracomment>What a screen reader says before the track&apos;s genre.</extracomment>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <extracomment>The time label&apos;s name to a screen reader; the time left of the track is its text.</extracomment>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>The master-volume bar&apos;s name to a screen reader.</extracomment>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu; &amp; marks the letter that opens it with Alt.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu: chooses a track through the open-file dialog.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Lumvera MP3</source>
        <extracomment>The program&apos;s name in the window&apos;s caption bar.
----------
The program&apos;s name, the window&apos;s title at start; most languages keep it as it is.</extracomment>
        <translation>Lumvera MP3</translation>
    </message>
    <message>
        <source>No speakers were found. The player runs without volume control.</source>
        <translation>Es wurden keine Lautsprecher gefunden. Der Player läuft ohne Lautstärkeregelung.</translation>
    </message>
    <message>
        <source>Drive</source>
        <extracomment>The drive box&apos;s name to a screen reader; the volume it shows follows.</extracomment>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>File type</source>
        <extracomment>The filter box&apos;s name to a screen reader; the file type it shows follows.</extracomment>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <extracomment>The error box when Play or Pause is pressed and no track is open.</extracomment>
        <translation>Kein Titel geöffnet</translation>
    </message>
</context>
<context>
    <name>TspSkinLabel</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A label&apos;s text to a screen reader: what it is (%1, e.g. &quot;Title&quot;), then the text (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Lumvera MP3, a small skinned audio player. With files, the first one plays; a player already running takes them over.</source>
        <translation>Lumvera MP3, ein kleiner Audioplayer mit Skins. Mit Dateien wird die erste abgespielt; ein bereits laufender Player übernimmt sie.</translation>
    </message>
    <message>
        <source>Play the open track of the running player.</source>
        <translation>Spielt den geöffneten Titel im laufenden Player ab.</translation>
    </message>
    <message>
        <source>Pause the running player.</source>
        <translation>Hält den laufenden Player an.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The argument&apos;s name in the usage line, &quot;[FILE...]&quot;; capitals, as a placeholder.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A track to play.</source>
        <translation>Ein abzuspielender Titel.</translation>
    </message>
</context>
<context>
    <name>app::FileUri</name>
    <message>
        <source>%1 is not a valid URI</source>
        <translation>%1 ist keine gültige URI</translation>
    </message>
    <message>
        <source>Lumvera MP3 opens only file:// URIs, not %1</source>
        <translation>Lumvera MP3 öffnet nur file://-URIs, nicht %1</translation>
    </message>
    <message>
        <source>Lumvera MP3 opens only files of this computer, not of %1</source>
        <translation>Lumvera MP3 öffnet nur Dateien dieses Rechners, nicht von %1</translation>
    </message>
    <message>
        <source>The path of %1 holds a NUL character</source>
        <translation>Der Pfad von %1 enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>The path of %1 is not absolute</source>
        <translation>Der Pfad von %1 ist nicht absolut</translation>
    </message>
</context>
<context>
    <name>app::Launcher</name>
    <message>
        <source>lumvera-mp3: the player %1 could not be started: %2</source>
        <extracomment>On standard error when the player&apos;s program is missing from the installation; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>lumvera-mp3: Der Player %1 konnte nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>app::Settings</name>
    <message>
        <source>cannot set the damaged settings file %1 aside</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>die beschädigte Einstellungsdatei %1 kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the settings file %1 is not a file</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>die Einstellungsdatei %1 ist keine Datei</translation>
    </message>
    <message>
        <source>lumvera-mp3: the settings file %1 could not be read; it is kept as %2</source>
        <translation>lumvera-mp3: Die Einstellungsdatei %1 konnte nicht gelesen werden; sie wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>cannot write the settings file %1</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>lumvera-mp3: %1; the folder, filter and tag encoding will not be remembered</source>
        <extracomment>Said on standard error: what went wrong with the settings file (%1), then what it means.</extracomment>
        <translation>lumvera-mp3: %1; Ordner, Filter und Tag-Kodierung werden nicht gespeichert</translation>
    </message>
    <message>
        <source>lumvera-mp3: the settings file %1 is not a file; it is left alone, and the folder, filter and tag encoding will not be remembered</source>
        <translation>lumvera-mp3: Die Einstellungsdatei %1 ist keine Datei; sie bleibt unberührt, und Ordner, Filter und Tag-Kodierung werden nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>app::TagEncodingMenu</name>
    <message>
        <source>Western (ISO-8859-1)</source>
        <extracomment>Tag encoding menu: a code page, named as the desktop&apos;s character-set menus do.</extracomment>
        <translation>Westlich (ISO-8859-1)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griechisch (Windows-1253)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltisch (Windows-1257)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japanisch (Shift-JIS)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation>Chinesisch vereinfacht (GBK)</translation>
    </message>
    <message>
        <source>Tag encoding</source>
        <extracomment>File menu: the sub-menu choosing the code page of single-byte tag texts.</extracomment>
        <translation>Tag-Kodierung</translation>
    </message>
</context>
<context>
    <name>skin::CaptionButton</name>
    <message>
        <source>Minimize</source>
        <extracomment>The caption bar&apos;s button to a screen reader: minimises the window.</extracomment>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <extracomment>The caption bar&apos;s button to a screen reader: maximises the window.</extracomment>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close window</source>
        <extracomment>The caption bar&apos;s button to a screen reader: closes the window.</extracomment>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>vcl::TProgressBar</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>vcl::guard</name>
    <message>
        <source>Unknown error</source>
        <extracomment>The error box for a failure that came with no text of its own.</extracomment>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
</TS>
