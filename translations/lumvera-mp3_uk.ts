<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Audio Player</source>
        <extracomment>The desktop entry&apos;s generic name, shown under or beside the program&apos;s name in menus.</extracomment>
        <translation>Звуковий програвач</translation>
    </message>
    <message>
        <source>Browse, play and tag-view MP3, WMA, WAV, MIDI and other audio files</source>
        <extracomment>The desktop entry&apos;s comment, the menu&apos;s tooltip for the program.</extracomment>
        <translation>Перегляд і відтворення файлів MP3, WMA, WAV, MIDI та інших звукових файлів з їхніми мітками</translation>
    </message>
    <message>
        <source>music;audio;player;mp3;id3;tag;</source>
        <extracomment>Words a menu&apos;s search finds the program by: separated by semicolons and ending in one. Keep the English words that people of your language search with too.</extracomment>
        <translation>музика;аудіо;програвач;плеєр;mp3;id3;мітка;music;player;</translation>
    </message>
</context>
<context>
    <name>MediaErrors</name>
    <message>
        <source>Install the packages gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <translation>Встановіть пакунки gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly і gstreamer1.0-libav.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an MP3 file.</source>
        <translation>Цей файл пошкоджено, або насправді це не файл MP3.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a WMA file.</source>
        <translation>Цей файл пошкоджено, або насправді це не файл WMA.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a WAV file.</source>
        <translation>Цей файл пошкоджено, або насправді це не файл WAV.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a MIDI file.</source>
        <translation>Цей файл пошкоджено, або насправді це не файл MIDI.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an AAC file.</source>
        <translation>Цей файл пошкоджено, або насправді це не файл AAC.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an audio file.</source>
        <translation>Цей файл пошкоджено, або насправді це не звуковий файл.</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>Команду виконано.</translation>
    </message>
    <message>
        <source>No track is open. Choose a file first.</source>
        <translation>Жодної доріжки не відкрито. Спершу виберіть файл.</translation>
    </message>
    <message>
        <source>This file can&apos;t be found. It may have been moved, renamed or deleted.</source>
        <translation>Не вдалося знайти цей файл. Можливо, його пересунуто, перейменовано або вилучено.</translation>
    </message>
    <message>
        <source>This is not a file that Lumvera MP3 can play: it is a folder, a pipe or a device.</source>
        <translation>Lumvera MP3 не може це відтворити: це тека, канал або пристрій.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read this file.</source>
        <translation>У вас немає прав на читання цього файла.</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files of this type. It plays MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.</source>
        <translation>Lumvera MP3 не може відтворювати файли цього типу. Він відтворює файли MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A і AAC.</translation>
    </message>
    <message>
        <source>A decoder that this file needs is not installed.</source>
        <translation>Декодер, потрібний для цього файла, не встановлено.</translation>
    </message>
    <message>
        <source>MIDI files need a General MIDI sound font, and none is installed. Install the package timgm6mb-soundfont (or fluid-soundfont-gm).</source>
        <translation>Для файлів MIDI потрібен банк звуків General MIDI, але жодного не встановлено. Встановіть пакунок timgm6mb-soundfont (або fluid-soundfont-gm).</translation>
    </message>
    <message>
        <source>There is no sound output. Check that the sound server (PulseAudio or PipeWire) is running and that speakers or headphones are connected.</source>
        <translation>Немає звукового виходу. Перевірте, чи запущено звуковий сервер (PulseAudio або PipeWire) і чи під’єднано гучномовці або навушники.</translation>
    </message>
    <message>
        <source>This file did not become ready to play in time. It may be damaged, or its drive may be slow or unavailable.</source>
        <translation>Цей файл не встиг підготуватися до відтворення. Можливо, його пошкоджено, або його носій повільний чи недоступний.</translation>
    </message>
    <message>
        <source>The track is not paused, so it can&apos;t be resumed.</source>
        <translation>Доріжку не призупинено, тому її не можна продовжити.</translation>
    </message>
    <message>
        <source>The track could not do that. Open the file again and retry.</source>
        <translation>Не вдалося виконати це з доріжкою. Відкрийте файл знову і повторіть спробу.</translation>
    </message>
    <message>
        <source>Playback stopped because the rest of this file could not be read. The file may be damaged.</source>
        <translation>Відтворення зупинено, бо решту цього файла не вдалося прочитати. Можливо, файл пошкоджено.</translation>
    </message>
    <message>
        <source>GStreamer, which Lumvera MP3 plays sound with, could not be started. Install the package gstreamer1.0-plugins-base.</source>
        <translation>Не вдалося запустити GStreamer, яким Lumvera MP3 відтворює звук. Встановіть пакунок gstreamer1.0-plugins-base.</translation>
    </message>
    <message>
        <source>This file is too large to play: Lumvera MP3 plays WAV files of up to 2 GB.</source>
        <translation>Цей файл завеликий: Lumvera MP3 відтворює файли WAV розміром до 2 ГБ.</translation>
    </message>
    <message>
        <source>Sound was lost: the sound server stopped or the output went away. Press Play again once sound is back.</source>
        <translation>Звук зник: звуковий сервер зупинився або вихід зник. Коли звук повернеться, знову натисніть «Відтворити».</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Невідомий код помилки</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files whose names have no ending such as .mp3 or .wav.</source>
        <translation>Lumvera MP3 не може відтворювати файли, назви яких не мають суфікса на зразок .mp3 або .wav.</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files ending in .%1. It plays MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.</source>
        <translation>Lumvera MP3 не може відтворювати файли із суфіксом .%1. Він відтворює файли MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A і AAC.</translation>
    </message>
    <message>
        <source>Lumvera MP3 needs the GStreamer element &quot;%1&quot; for this file, and it is not installed. Install the package %2.</source>
        <translation>Для цього файла Lumvera MP3 потрібен елемент GStreamer «%1», але його не встановлено. Встановіть пакунок %2.</translation>
    </message>
    <message>
        <source>The sound output does not answer: the sound server may be busy or stopped. The track goes on as soon as it answers again.</source>
        <translation>Звуковий вихід не відповідає: можливо, звуковий сервер зайнятий або зупинений. Доріжка продовжиться, щойно він знову відповість.</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Small, fast, skinned audio player</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Невеликий швидкий звуковий програвач зі змінними темами</translation>
    </message>
    <message>
        <source>music</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>музика</translation>
    </message>
    <message>
        <source>mp3</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>mp3</translation>
    </message>
    <message>
        <source>player</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>програвач</translation>
    </message>
    <message>
        <source>The player with a track open</source>
        <extracomment>The caption of the program&apos;s screenshot in the software centre.</extracomment>
        <translation>Програвач з відкритою доріжкою</translation>
    </message>
</context>
<context>
    <name>MissingCodecs</name>
    <message>
        <source>MPEG audio parser</source>
        <translation>аналізатор звуку MPEG</translation>
    </message>
    <message>
        <source>MIDI file parser</source>
        <translation>аналізатор файлів MIDI</translation>
    </message>
    <message>
        <source>MIDI synthesiser</source>
        <translation>синтезатор MIDI</translation>
    </message>
    <message>
        <source>automatic decoder</source>
        <translation>автоматичний декодер</translation>
    </message>
    <message>
        <source>audio converter</source>
        <translation>перетворювач звуку</translation>
    </message>
    <message>
        <source>audio resampler</source>
        <translation>передискретизатор звуку</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>timgm6mb-soundfont (or fluid-soundfont-gm)</source>
        <translation>timgm6mb-soundfont (або fluid-soundfont-gm)</translation>
    </message>
    <message>
        <source>MIDI files need a General MIDI sound font, and none is installed.</source>
        <translation>Для файлів MIDI потрібен банк звуків General MIDI, але жодного не встановлено.</translation>
    </message>
    <message>
        <source>This file needs a part of GStreamer that is not installed: %1.</source>
        <translation>Для цього файла потрібен компонент GStreamer, якого не встановлено: %1.</translation>
    </message>
    <message>
        <source>This file needs parts of GStreamer that are not installed: %1.</source>
        <translation>Для цього файла потрібні компоненти GStreamer, яких не встановлено: %1.</translation>
    </message>
    <message>
        <source>Choose Install to look for them with your system&apos;s software installer.</source>
        <translation>Натисніть «Встановити», щоб пошукати їх засобом встановлення програм вашої системи.</translation>
    </message>
    <message>
        <source>Install the package %1.</source>
        <translation>Встановіть пакунок %1.</translation>
    </message>
    <message>
        <source>Install the packages %1.</source>
        <translation>Встановіть пакунки %1.</translation>
    </message>
    <message>
        <source>Install the GStreamer plugins that provide them with your distribution&apos;s package manager or software centre.</source>
        <translation>Встановіть додатки GStreamer, які їх надають, засобом керування пакунками або центром програм вашого дистрибутива.</translation>
    </message>
    <message>
        <source>Install a General MIDI sound font (a .sf2 file) with your distribution&apos;s package manager.</source>
        <translation>Встановіть банк звуків General MIDI (файл .sf2) засобом керування пакунками вашого дистрибутива.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Встановити</translation>
    </message>
</context>
<context>
    <name>SkinLoader</name>
    <message>
        <source>Skin %1: %2</source>
        <extracomment>An error box&apos;s line about a refused skin: the skin.ini&apos;s path (%1), then what is wrong with it (%2, one of the texts beginning in lower case).</extracomment>
        <translation>Тема %1: %2</translation>
    </message>
    <message>
        <source>skin.ini leads out of the skin&apos;s folder</source>
        <translation>skin.ini веде за межі теки теми</translation>
    </message>
    <message>
        <source>skin.ini is larger than %1 MB; a skin needs far less</source>
        <translation>skin.ini більший за %1 МБ; темі потрібно значно менше</translation>
    </message>
    <message>
        <source>skin.ini has more than %1 sections; a skin needs far fewer</source>
        <translation>у skin.ini понад %1 розділів; темі потрібно значно менше</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; is an absolute path; pictures must lie in the skin&apos;s folder</source>
        <translation>назва зображення «%1» — абсолютний шлях; зображення мають лежати в теці теми</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; leads out of the skin&apos;s folder</source>
        <translation>назва зображення «%1» веде за межі теки теми</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: no such file</source>
        <translation>не вдалося відкрити зображення «%1»: такого файла немає</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; leads out of the skin&apos;s folder</source>
        <translation>зображення «%1» веде за межі теки теми</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: not a file</source>
        <translation>не вдалося відкрити зображення «%1»: це не файл</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is larger than %2 MB</source>
        <translation>зображення «%1» більше за %2 МБ</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: %2</source>
        <translation>не вдалося відкрити зображення «%1»: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is %2 x %3 pixels; a skin&apos;s pictures may be at most %4 x %4 (%5 x %5 for an @2x copy)</source>
        <translation>зображення «%1» має розмір %2 × %3 пікселів; зображення теми можуть мати щонайбільше %4 × %4 (%5 × %5 для копії @2x)</translation>
    </message>
    <message>
        <source>the pictures are too large together; the picture &quot;%1&quot; is one too many</source>
        <translation>зображення разом завеликі; зображення «%1» зайве</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>All files (*.*)</source>
        <extracomment>The first of the five file types in the window&apos;s list; keep the pattern as it is.</extracomment>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>MP3 files(*.mp3)</source>
        <translation>Файли MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>WMA files(*.wma)</source>
        <translation>Файли WMA (*.wma)</translation>
    </message>
    <message>
        <source>WAV files(*.wav)</source>
        <translation>Файли WAV (*.wav)</translation>
    </message>
    <message>
        <source>MIDI files(*.mid)</source>
        <translation>Файли MIDI (*.mid)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <extracomment>The first of the five file types in the File &gt; Open dialog; keep the pattern as it is.</extracomment>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Mp3 files(*.mp3)</source>
        <translation>Файли MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Tool-bar button&apos;s hint: starts the track.</extracomment>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tool-bar button&apos;s hint: pauses the track; pressed again, goes on.</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <extracomment>Tool-bar button&apos;s hint: raises the machine&apos;s master volume one step.</extracomment>
        <translation>Збільшити гучність</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>Tool-bar button&apos;s hint: lowers the machine&apos;s master volume one step.</extracomment>
        <translation>Зменшити гучність</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tool-bar button&apos;s hint: closes the window and ends the program.</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>The file list&apos;s name to a screen reader.</extracomment>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Folders</source>
        <extracomment>The folder list&apos;s name to a screen reader.</extracomment>
        <translation>Теки</translation>
    </message>
    <message>
        <source> Title    :</source>
        <extracomment>Caption before the track&apos;s title, in a place 41 pixels wide.</extracomment>
        <translation>Назва</translation>
    </message>
    <message>
        <source> Artist  :</source>
        <extracomment>Caption before the track&apos;s artist, in a place 41 pixels wide.</extracomment>
        <translation>Викон.</translation>
    </message>
    <message>
        <source> Album :</source>
        <extracomment>Caption before the track&apos;s album, in a place 41 pixels wide.</extracomment>
        <translation>Альбом</translation>
    </message>
    <message>
        <source> Year   :</source>
        <extracomment>Caption before the track&apos;s year, in a place 41 pixels wide.</extracomment>
        <translation>Рік</translation>
    </message>
    <message>
        <source>Comment :</source>
        <extracomment>Caption before the track&apos;s comment, in a place 57 pixels wide.</extracomment>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>  Volume :</source>
        <extracomment>Caption before the master-volume bar, in a place 57 pixels wide.</extracomment>
        <translation>Гучність</translation>
    </message>
    <message>
        <source> Time   :</source>
        <extracomment>Caption before the time left of the track, in a place 41 pixels wide.</extracomment>
        <translation>Час</translation>
    </message>
    <message>
        <source>Lumvera MP3 page :</source>
        <extracomment>The home-page link&apos;s text; the address follows it directly.</extracomment>
        <translation>Сайт Lumvera MP3: </translation>
    </message>
    <message>
        <source>Genre  :</source>
        <extracomment>Caption before the track&apos;s genre, in a place 41 pixels wide.</extracomment>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>What a screen reader says before the track&apos;s title, as &quot;Title: &lt;title&gt;&quot;.</extracomment>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Artist</source>
        <extracomment>What a screen reader says before the track&apos;s artist.</extracomment>
        <translation>Виконавець</translation>
    </message>
    <message>
        <source>Album</source>
        <extracomment>What a screen reader says before the track&apos;s album.</extracomment>
        <translation>Альбом</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>What a screen reader says before the track&apos;s year.</extracomment>
        <translation>Рік</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>What a screen reader says before the track&apos;s comment.</extracomment>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Genre</source>
        <extracomment>What a screen reader says before the track&apos;s genre.</extracomment>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <extracomment>The time label&apos;s name to a screen reader; the time left of the track is its text.</extracomment>
        <translation>Залишилося часу</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>The master-volume bar&apos;s name to a screen reader.</extracomment>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu; &amp; marks the letter that opens it with Alt.</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu: chooses a track through the open-file dialog.</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>Вийти</translation>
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
        <translation>Гучномовців не знайдено. Програвач працює без керування гучністю.</translation>
    </message>
    <message>
        <source>Drive</source>
        <extracomment>The drive box&apos;s name to a screen reader; the volume it shows follows.</extracomment>
        <translation>Диск</translation>
    </message>
    <message>
        <source>File type</source>
        <extracomment>The filter box&apos;s name to a screen reader; the file type it shows follows.</extracomment>
        <translation>Тип файлів</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <extracomment>The error box when Play or Pause is pressed and no track is open.</extracomment>
        <translation>Жодної доріжки не відкрито</translation>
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
        <translation>Lumvera MP3 — невеликий звуковий програвач зі змінними темами оформлення. Із файлами відтворюється перший з них; уже запущений програвач бере їх на себе.</translation>
    </message>
    <message>
        <source>Play the open track of the running player.</source>
        <translation>Відтворити відкриту доріжку в запущеному програвачі.</translation>
    </message>
    <message>
        <source>Pause the running player.</source>
        <translation>Призупинити запущений програвач.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The argument&apos;s name in the usage line, &quot;[FILE...]&quot;; capitals, as a placeholder.</extracomment>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>A track to play.</source>
        <translation>Доріжка для відтворення.</translation>
    </message>
</context>
<context>
    <name>app::FileUri</name>
    <message>
        <source>%1 is not a valid URI</source>
        <translation>%1 — некоректна адреса URI</translation>
    </message>
    <message>
        <source>Lumvera MP3 opens only file:// URIs, not %1</source>
        <translation>Lumvera MP3 відкриває лише адреси URI file://, а не %1</translation>
    </message>
    <message>
        <source>Lumvera MP3 opens only files of this computer, not of %1</source>
        <translation>Lumvera MP3 відкриває лише файли цього комп’ютера, а не %1</translation>
    </message>
    <message>
        <source>The path of %1 holds a NUL character</source>
        <translation>Шлях %1 містить символ NUL</translation>
    </message>
    <message>
        <source>The path of %1 is not absolute</source>
        <translation>Шлях %1 не є абсолютним</translation>
    </message>
</context>
<context>
    <name>app::Launcher</name>
    <message>
        <source>lumvera-mp3: the player %1 could not be started: %2</source>
        <extracomment>On standard error when the player&apos;s program is missing from the installation; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>lumvera-mp3: не вдалося запустити програвач %1: %2</translation>
    </message>
</context>
<context>
    <name>app::Settings</name>
    <message>
        <source>cannot set the damaged settings file %1 aside</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>не вдалося відкласти пошкоджений файл параметрів %1</translation>
    </message>
    <message>
        <source>the settings file %1 is not a file</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>файл параметрів %1 не є файлом</translation>
    </message>
    <message>
        <source>lumvera-mp3: the settings file %1 could not be read; it is kept as %2</source>
        <translation>lumvera-mp3: не вдалося прочитати файл параметрів %1; його збережено як %2</translation>
    </message>
    <message>
        <source>cannot write the settings file %1</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>не вдалося записати файл параметрів %1</translation>
    </message>
    <message>
        <source>lumvera-mp3: %1; the folder, filter and tag encoding will not be remembered</source>
        <extracomment>Said on standard error: what went wrong with the settings file (%1), then what it means.</extracomment>
        <translation>lumvera-mp3: %1; теку, фільтр і кодування міток не буде запам’ятано</translation>
    </message>
    <message>
        <source>lumvera-mp3: the settings file %1 is not a file; it is left alone, and the folder, filter and tag encoding will not be remembered</source>
        <translation>lumvera-mp3: файл параметрів %1 не є файлом; його не змінено, а теку, фільтр і кодування міток не буде запам’ятано</translation>
    </message>
</context>
<context>
    <name>app::TagEncodingMenu</name>
    <message>
        <source>Western (ISO-8859-1)</source>
        <extracomment>Tag encoding menu: a code page, named as the desktop&apos;s character-set menus do.</extracomment>
        <translation>Західна (ISO-8859-1)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Кирилиця (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Центральноєвропейська (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Грецька (Windows-1253)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Балтійська (Windows-1257)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Японська (Shift-JIS)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation>Китайська спрощена (GBK)</translation>
    </message>
    <message>
        <source>Tag encoding</source>
        <extracomment>File menu: the sub-menu choosing the code page of single-byte tag texts.</extracomment>
        <translation>Кодування міток</translation>
    </message>
</context>
<context>
    <name>skin::CaptionButton</name>
    <message>
        <source>Minimize</source>
        <extracomment>The caption bar&apos;s button to a screen reader: minimises the window.</extracomment>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Maximize</source>
        <extracomment>The caption bar&apos;s button to a screen reader: maximises the window.</extracomment>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Close window</source>
        <extracomment>The caption bar&apos;s button to a screen reader: closes the window.</extracomment>
        <translation>Закрити вікно</translation>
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
        <translation>Невідома помилка</translation>
    </message>
</context>
</TS>
