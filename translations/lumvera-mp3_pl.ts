<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Audio Player</source>
        <extracomment>The desktop entry&apos;s generic name, shown under or beside the program&apos;s name in menus.</extracomment>
        <translation>Odtwarzacz dźwięku</translation>
    </message>
    <message>
        <source>Browse, play and tag-view MP3, WMA, WAV, MIDI and other audio files</source>
        <extracomment>The desktop entry&apos;s comment, the menu&apos;s tooltip for the program.</extracomment>
        <translation>Przeglądanie i odtwarzanie plików MP3, WMA, WAV, MIDI i innych plików dźwiękowych oraz podgląd ich znaczników</translation>
    </message>
    <message>
        <source>music;audio;player;mp3;id3;tag;</source>
        <extracomment>Words a menu&apos;s search finds the program by: separated by semicolons and ending in one. Keep the English words that people of your language search with too.</extracomment>
        <translation>muzyka;dźwięk;odtwarzacz;mp3;id3;znacznik;tag;music;player;</translation>
    </message>
</context>
<context>
    <name>MediaErrors</name>
    <message>
        <source>Install the packages gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <translation>Proszę zainstalować pakiety gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly i gstreamer1.0-libav.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an MP3 file.</source>
        <translation>Ten plik jest uszkodzony lub nie jest naprawdę plikiem MP3.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a WMA file.</source>
        <translation>Ten plik jest uszkodzony lub nie jest naprawdę plikiem WMA.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a WAV file.</source>
        <translation>Ten plik jest uszkodzony lub nie jest naprawdę plikiem WAV.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a MIDI file.</source>
        <translation>Ten plik jest uszkodzony lub nie jest naprawdę plikiem MIDI.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an AAC file.</source>
        <translation>Ten plik jest uszkodzony lub nie jest naprawdę plikiem AAC.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an audio file.</source>
        <translation>Ten plik jest uszkodzony lub nie jest naprawdę plikiem dźwiękowym.</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>Polecenie zostało wykonane.</translation>
    </message>
    <message>
        <source>No track is open. Choose a file first.</source>
        <translation>Żaden utwór nie jest otwarty. Najpierw proszę wybrać plik.</translation>
    </message>
    <message>
        <source>This file can&apos;t be found. It may have been moved, renamed or deleted.</source>
        <translation>Nie można odnaleźć tego pliku. Mógł zostać przeniesiony, przemianowany lub usunięty.</translation>
    </message>
    <message>
        <source>This is not a file that Lumvera MP3 can play: it is a folder, a pipe or a device.</source>
        <translation>Lumvera MP3 nie może tego odtworzyć: to katalog, potok lub urządzenie.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read this file.</source>
        <translation>Brak uprawnień do odczytu tego pliku.</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files of this type. It plays MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.</source>
        <translation>Lumvera MP3 nie może odtwarzać plików tego typu. Odtwarza pliki MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A i AAC.</translation>
    </message>
    <message>
        <source>A decoder that this file needs is not installed.</source>
        <translation>Dekoder potrzebny dla tego pliku nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>MIDI files need a General MIDI sound font, and none is installed. Install the package timgm6mb-soundfont (or fluid-soundfont-gm).</source>
        <translation>Pliki MIDI wymagają banku brzmień General MIDI, a żaden nie jest zainstalowany. Proszę zainstalować pakiet timgm6mb-soundfont (lub fluid-soundfont-gm).</translation>
    </message>
    <message>
        <source>There is no sound output. Check that the sound server (PulseAudio or PipeWire) is running and that speakers or headphones are connected.</source>
        <translation>Brak wyjścia dźwięku. Proszę sprawdzić, czy serwer dźwięku (PulseAudio lub PipeWire) działa i czy podłączono głośniki lub słuchawki.</translation>
    </message>
    <message>
        <source>This file did not become ready to play in time. It may be damaged, or its drive may be slow or unavailable.</source>
        <translation>Ten plik nie był na czas gotowy do odtwarzania. Może być uszkodzony albo jego napęd jest wolny lub niedostępny.</translation>
    </message>
    <message>
        <source>The track is not paused, so it can&apos;t be resumed.</source>
        <translation>Utwór nie jest wstrzymany, więc nie można go wznowić.</translation>
    </message>
    <message>
        <source>The track could not do that. Open the file again and retry.</source>
        <translation>Nie udało się tego zrobić z utworem. Proszę ponownie otworzyć plik i spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>Playback stopped because the rest of this file could not be read. The file may be damaged.</source>
        <translation>Odtwarzanie zatrzymało się, ponieważ nie można było odczytać reszty tego pliku. Plik może być uszkodzony.</translation>
    </message>
    <message>
        <source>GStreamer, which Lumvera MP3 plays sound with, could not be started. Install the package gstreamer1.0-plugins-base.</source>
        <translation>Nie można uruchomić GStreamera, za pomocą którego Lumvera MP3 odtwarza dźwięk. Proszę zainstalować pakiet gstreamer1.0-plugins-base.</translation>
    </message>
    <message>
        <source>This file is too large to play: Lumvera MP3 plays WAV files of up to 2 GB.</source>
        <translation>Ten plik jest za duży: Lumvera MP3 odtwarza pliki WAV do 2 GB.</translation>
    </message>
    <message>
        <source>Sound was lost: the sound server stopped or the output went away. Press Play again once sound is back.</source>
        <translation>Utracono dźwięk: serwer dźwięku zatrzymał się lub wyjście zniknęło. Proszę ponownie nacisnąć Odtwórz, gdy dźwięk wróci.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Nieznany kod błędu</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files whose names have no ending such as .mp3 or .wav.</source>
        <translation>Lumvera MP3 nie może odtwarzać plików, których nazwy nie mają rozszerzenia, takiego jak .mp3 lub .wav.</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files ending in .%1. It plays MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.</source>
        <translation>Lumvera MP3 nie może odtwarzać plików z rozszerzeniem .%1. Odtwarza pliki MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A i AAC.</translation>
    </message>
    <message>
        <source>Lumvera MP3 needs the GStreamer element &quot;%1&quot; for this file, and it is not installed. Install the package %2.</source>
        <translation>Lumvera MP3 potrzebuje dla tego pliku elementu GStreamera „%1”, który nie jest zainstalowany. Proszę zainstalować pakiet %2.</translation>
    </message>
    <message>
        <source>The sound output does not answer: the sound server may be busy or stopped. The track goes on as soon as it answers again.</source>
        <translation>Wyjście dźwięku nie odpowiada: serwer dźwięku może być zajęty lub zatrzymany. Utwór będzie kontynuowany, gdy tylko znów odpowie.</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Small, fast, skinned audio player</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Mały, szybki odtwarzacz dźwięku ze skórkami</translation>
    </message>
    <message>
        <source>music</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>muzyka</translation>
    </message>
    <message>
        <source>mp3</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>mp3</translation>
    </message>
    <message>
        <source>player</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>odtwarzacz</translation>
    </message>
    <message>
        <source>The player with a track open</source>
        <extracomment>The caption of the program&apos;s screenshot in the software centre.</extracomment>
        <translation>Odtwarzacz z otwartym utworem</translation>
    </message>
</context>
<context>
    <name>MissingCodecs</name>
    <message>
        <source>MPEG audio parser</source>
        <translation>analizator dźwięku MPEG</translation>
    </message>
    <message>
        <source>MIDI file parser</source>
        <translation>analizator plików MIDI</translation>
    </message>
    <message>
        <source>MIDI synthesiser</source>
        <translation>syntezator MIDI</translation>
    </message>
    <message>
        <source>automatic decoder</source>
        <translation>automatyczny dekoder</translation>
    </message>
    <message>
        <source>audio converter</source>
        <translation>konwerter dźwięku</translation>
    </message>
    <message>
        <source>audio resampler</source>
        <translation>przepróbkowywanie dźwięku</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>timgm6mb-soundfont (or fluid-soundfont-gm)</source>
        <translation>timgm6mb-soundfont (lub fluid-soundfont-gm)</translation>
    </message>
    <message>
        <source>MIDI files need a General MIDI sound font, and none is installed.</source>
        <translation>Pliki MIDI wymagają banku brzmień General MIDI, a żaden nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>This file needs a part of GStreamer that is not installed: %1.</source>
        <translation>Ten plik wymaga składnika GStreamera, który nie jest zainstalowany: %1.</translation>
    </message>
    <message>
        <source>This file needs parts of GStreamer that are not installed: %1.</source>
        <translation>Ten plik wymaga składników GStreamera, które nie są zainstalowane: %1.</translation>
    </message>
    <message>
        <source>Choose Install to look for them with your system&apos;s software installer.</source>
        <translation>Proszę wybrać „Zainstaluj”, aby wyszukać je instalatorem oprogramowania systemu.</translation>
    </message>
    <message>
        <source>Install the package %1.</source>
        <translation>Proszę zainstalować pakiet %1.</translation>
    </message>
    <message>
        <source>Install the packages %1.</source>
        <translation>Proszę zainstalować pakiety %1.</translation>
    </message>
    <message>
        <source>Install the GStreamer plugins that provide them with your distribution&apos;s package manager or software centre.</source>
        <translation>Proszę zainstalować wtyczki GStreamera, które je zapewniają, menedżerem pakietów lub centrum oprogramowania dystrybucji.</translation>
    </message>
    <message>
        <source>Install a General MIDI sound font (a .sf2 file) with your distribution&apos;s package manager.</source>
        <translation>Proszę zainstalować bank brzmień General MIDI (plik .sf2) menedżerem pakietów dystrybucji.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
</context>
<context>
    <name>SkinLoader</name>
    <message>
        <source>Skin %1: %2</source>
        <extracomment>An error box&apos;s line about a refused skin: the skin.ini&apos;s path (%1), then what is wrong with it (%2, one of the texts beginning in lower case).</extracomment>
        <translation>Skórka %1: %2</translation>
    </message>
    <message>
        <source>skin.ini leads out of the skin&apos;s folder</source>
        <translation>skin.ini prowadzi poza katalog skórki</translation>
    </message>
    <message>
        <source>skin.ini is larger than %1 MB; a skin needs far less</source>
        <translation>skin.ini ma więcej niż %1 MB; skórka potrzebuje znacznie mniej</translation>
    </message>
    <message>
        <source>skin.ini has more than %1 sections; a skin needs far fewer</source>
        <translation>skin.ini ma więcej niż %1 sekcji; skórka potrzebuje znacznie mniej</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; is an absolute path; pictures must lie in the skin&apos;s folder</source>
        <translation>nazwa obrazu „%1” jest ścieżką bezwzględną; obrazy muszą leżeć w katalogu skórki</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; leads out of the skin&apos;s folder</source>
        <translation>nazwa obrazu „%1” prowadzi poza katalog skórki</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: no such file</source>
        <translation>nie można otworzyć obrazu „%1”: brak takiego pliku</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; leads out of the skin&apos;s folder</source>
        <translation>obraz „%1” prowadzi poza katalog skórki</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: not a file</source>
        <translation>nie można otworzyć obrazu „%1”: to nie jest plik</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is larger than %2 MB</source>
        <translation>obraz „%1” ma więcej niż %2 MB</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: %2</source>
        <translation>nie można otworzyć obrazu „%1”: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is %2 x %3 pixels; a skin&apos;s pictures may be at most %4 x %4 (%5 x %5 for an @2x copy)</source>
        <translation>obraz „%1” ma %2 × %3 pikseli; obrazy skórki mogą mieć najwyżej %4 × %4 (%5 × %5 dla kopii @2x)</translation>
    </message>
    <message>
        <source>the pictures are too large together; the picture &quot;%1&quot; is one too many</source>
        <translation>obrazy są razem za duże; obraz „%1” jest o jeden za dużo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>All files (*.*)</source>
        <extracomment>The first of the five file types in the window&apos;s list; keep the pattern as it is.</extracomment>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>MP3 files(*.mp3)</source>
        <translation>Pliki MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>WMA files(*.wma)</source>
        <translation>Pliki WMA (*.wma)</translation>
    </message>
    <message>
        <source>WAV files(*.wav)</source>
        <translation>Pliki WAV (*.wav)</translation>
    </message>
    <message>
        <source>MIDI files(*.mid)</source>
        <translation>Pliki MIDI (*.mid)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <extracomment>The first of the five file types in the File &gt; Open dialog; keep the pattern as it is.</extracomment>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Mp3 files(*.mp3)</source>
        <translation>Pliki MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Tool-bar button&apos;s hint: starts the track.</extracomment>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tool-bar button&apos;s hint: pauses the track; pressed again, goes on.</extracomment>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <extracomment>Tool-bar button&apos;s hint: raises the machine&apos;s master volume one step.</extracomment>
        <translation>Zwiększ głośność</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>Tool-bar button&apos;s hint: lowers the machine&apos;s master volume one step.</extracomment>
        <translation>Zmniejsz głośność</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tool-bar button&apos;s hint: closes the window and ends the program.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>The file list&apos;s name to a screen reader.</extracomment>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Folders</source>
        <extracomment>The folder list&apos;s name to a screen reader.</extracomment>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source> Title    :</source>
        <extracomment>Caption before the track&apos;s title, in a place 41 pixels wide.</extracomment>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source> Artist  :</source>
        <extracomment>Caption before the track&apos;s artist, in a place 41 pixels wide.</extracomment>
        <translation>Artysta:</translation>
    </message>
    <message>
        <source> Album :</source>
        <extracomment>Caption before the track&apos;s album, in a place 41 pixels wide.</extracomment>
        <translation>Album:</translation>
    </message>
    <message>
        <source> Year   :</source>
        <extracomment>Caption before the track&apos;s year, in a place 41 pixels wide.</extracomment>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Comment :</source>
        <extracomment>Caption before the track&apos;s comment, in a place 57 pixels wide.</extracomment>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>  Volume :</source>
        <extracomment>Caption before the master-volume bar, in a place 57 pixels wide.</extracomment>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source> Time   :</source>
        <extracomment>Caption before the time left of the track, in a place 41 pixels wide.</extracomment>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Lumvera MP3 page :</source>
        <extracomment>The home-page link&apos;s text; the address follows it directly.</extracomment>
        <translation>Strona WWW: </translation>
    </message>
    <message>
        <source>Genre  :</source>
        <extracomment>Caption before the track&apos;s genre, in a place 41 pixels wide.</extracomment>
        <translation>Styl:</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>What a screen reader says before the track&apos;s title, as &quot;Title: &lt;title&gt;&quot;.</extracomment>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Artist</source>
        <extracomment>What a screen reader says before the track&apos;s artist.</extracomment>
        <translation>Wykonawca</translation>
    </message>
    <message>
        <source>Album</source>
        <extracomment>What a screen reader says before the track&apos;s album.</extracomment>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>What a screen reader says before the track&apos;s year.</extracomment>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>What a screen reader says before the track&apos;s comment.</extracomment>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Genre</source>
        <extracomment>What a screen reader says before the track&apos;s genre.</extracomment>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <extracomment>The time label&apos;s name to a screen reader; the time left of the track is its text.</extracomment>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>The master-volume bar&apos;s name to a screen reader.</extracomment>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu; &amp; marks the letter that opens it with Alt.</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu: chooses a track through the open-file dialog.</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>Zakończ</translation>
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
        <translation>Nie znaleziono głośników. Odtwarzacz działa bez regulacji głośności.</translation>
    </message>
    <message>
        <source>Drive</source>
        <extracomment>The drive box&apos;s name to a screen reader; the volume it shows follows.</extracomment>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>File type</source>
        <extracomment>The filter box&apos;s name to a screen reader; the file type it shows follows.</extracomment>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <extracomment>The error box when Play or Pause is pressed and no track is open.</extracomment>
        <translation>Żaden utwór nie jest otwarty</translation>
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
        <translation>Lumvera MP3, mały odtwarzacz dźwięku ze skórkami. Z plikami odtwarza pierwszy z nich; już uruchomiony odtwarzacz przejmuje je.</translation>
    </message>
    <message>
        <source>Play the open track of the running player.</source>
        <translation>Odtwarza otwarty utwór w uruchomionym odtwarzaczu.</translation>
    </message>
    <message>
        <source>Pause the running player.</source>
        <translation>Wstrzymuje uruchomiony odtwarzacz.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The argument&apos;s name in the usage line, &quot;[FILE...]&quot;; capitals, as a placeholder.</extracomment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>A track to play.</source>
        <translation>Utwór do odtworzenia.</translation>
    </message>
</context>
<context>
    <name>app::FileUri</name>
    <message>
        <source>%1 is not a valid URI</source>
        <translation>%1 nie jest prawidłowym URI</translation>
    </message>
    <message>
        <source>Lumvera MP3 opens only file:// URIs, not %1</source>
        <translation>Lumvera MP3 otwiera tylko URI file://, nie %1</translation>
    </message>
    <message>
        <source>Lumvera MP3 opens only files of this computer, not of %1</source>
        <translation>Lumvera MP3 otwiera tylko pliki tego komputera, nie z %1</translation>
    </message>
    <message>
        <source>The path of %1 holds a NUL character</source>
        <translation>Ścieżka %1 zawiera znak NUL</translation>
    </message>
    <message>
        <source>The path of %1 is not absolute</source>
        <translation>Ścieżka %1 nie jest bezwzględna</translation>
    </message>
</context>
<context>
    <name>app::Launcher</name>
    <message>
        <source>lumvera-mp3: the player %1 could not be started: %2</source>
        <extracomment>On standard error when the player&apos;s program is missing from the installation; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>lumvera-mp3: nie można uruchomić odtwarzacza %1: %2</translation>
    </message>
</context>
<context>
    <name>app::Settings</name>
    <message>
        <source>cannot set the damaged settings file %1 aside</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>nie można odłożyć uszkodzonego pliku ustawień %1</translation>
    </message>
    <message>
        <source>the settings file %1 is not a file</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>plik ustawień %1 nie jest plikiem</translation>
    </message>
    <message>
        <source>lumvera-mp3: the settings file %1 could not be read; it is kept as %2</source>
        <translation>lumvera-mp3: nie można odczytać pliku ustawień %1; zachowano go jako %2</translation>
    </message>
    <message>
        <source>cannot write the settings file %1</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>nie można zapisać pliku ustawień %1</translation>
    </message>
    <message>
        <source>lumvera-mp3: %1; the folder, filter and tag encoding will not be remembered</source>
        <extracomment>Said on standard error: what went wrong with the settings file (%1), then what it means.</extracomment>
        <translation>lumvera-mp3: %1; katalog, filtr i kodowanie znaczników nie zostaną zapamiętane</translation>
    </message>
    <message>
        <source>lumvera-mp3: the settings file %1 is not a file; it is left alone, and the folder, filter and tag encoding will not be remembered</source>
        <translation>lumvera-mp3: plik ustawień %1 nie jest plikiem; pozostaje nietknięty, a katalog, filtr i kodowanie znaczników nie zostaną zapamiętane</translation>
    </message>
</context>
<context>
    <name>app::TagEncodingMenu</name>
    <message>
        <source>Western (ISO-8859-1)</source>
        <extracomment>Tag encoding menu: a code page, named as the desktop&apos;s character-set menus do.</extracomment>
        <translation>Zachodnie (ISO-8859-1)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrylica (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Środkowoeuropejskie (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Greckie (Windows-1253)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Bałtyckie (Windows-1257)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japońskie (Shift-JIS)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation>Chińskie uproszczone (GBK)</translation>
    </message>
    <message>
        <source>Tag encoding</source>
        <extracomment>File menu: the sub-menu choosing the code page of single-byte tag texts.</extracomment>
        <translation>Kodowanie znaczników</translation>
    </message>
</context>
<context>
    <name>skin::CaptionButton</name>
    <message>
        <source>Minimize</source>
        <extracomment>The caption bar&apos;s button to a screen reader: minimises the window.</extracomment>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <extracomment>The caption bar&apos;s button to a screen reader: maximises the window.</extracomment>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close window</source>
        <extracomment>The caption bar&apos;s button to a screen reader: closes the window.</extracomment>
        <translation>Zamknij okno</translation>
    </message>
</context>
<context>
    <name>vcl::TProgressBar</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>vcl::guard</name>
    <message>
        <source>Unknown error</source>
        <extracomment>The error box for a failure that came with no text of its own.</extracomment>
        <translation>Nieznany błąd</translation>
    </message>
</context>
</TS>
