<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Audio Player</source>
        <extracomment>The desktop entry&apos;s generic name, shown under or beside the program&apos;s name in menus.</extracomment>
        <translation>Аудиопроигрыватель</translation>
    </message>
    <message>
        <source>Browse, play and tag-view MP3, WMA, WAV, MIDI and other audio files</source>
        <extracomment>The desktop entry&apos;s comment, the menu&apos;s tooltip for the program.</extracomment>
        <translation>Просмотр и воспроизведение файлов MP3, WMA, WAV, MIDI и других звуковых файлов с их тегами</translation>
    </message>
    <message>
        <source>music;audio;player;mp3;id3;tag;</source>
        <extracomment>Words a menu&apos;s search finds the program by: separated by semicolons and ending in one. Keep the English words that people of your language search with too.</extracomment>
        <translation>музыка;аудио;проигрыватель;плеер;mp3;id3;тег;music;player;</translation>
    </message>
</context>
<context>
    <name>MediaErrors</name>
    <message>
        <source>Install the packages gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <translation>Установите пакеты gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly и gstreamer1.0-libav.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an MP3 file.</source>
        <translation>Этот файл повреждён или на самом деле не является файлом MP3.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a WMA file.</source>
        <translation>Этот файл повреждён или на самом деле не является файлом WMA.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a WAV file.</source>
        <translation>Этот файл повреждён или на самом деле не является файлом WAV.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a MIDI file.</source>
        <translation>Этот файл повреждён или на самом деле не является файлом MIDI.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an AAC file.</source>
        <translation>Этот файл повреждён или на самом деле не является файлом AAC.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an audio file.</source>
        <translation>Этот файл повреждён или на самом деле не является звуковым файлом.</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>Команда выполнена.</translation>
    </message>
    <message>
        <source>No track is open. Choose a file first.</source>
        <translation>Ни одна дорожка не открыта. Сначала выберите файл.</translation>
    </message>
    <message>
        <source>This file can&apos;t be found. It may have been moved, renamed or deleted.</source>
        <translation>Этот файл не найден. Возможно, он был перемещён, переименован или удалён.</translation>
    </message>
    <message>
        <source>This is not a file that Lumvera MP3 can play: it is a folder, a pipe or a device.</source>
        <translation>Lumvera MP3 не может это воспроизвести: это папка, канал или устройство.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read this file.</source>
        <translation>У вас нет прав на чтение этого файла.</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files of this type. It plays MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.</source>
        <translation>Lumvera MP3 не может воспроизводить файлы этого типа. Он воспроизводит файлы MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A и AAC.</translation>
    </message>
    <message>
        <source>A decoder that this file needs is not installed.</source>
        <translation>Декодер, нужный для этого файла, не установлен.</translation>
    </message>
    <message>
        <source>MIDI files need a General MIDI sound font, and none is installed. Install the package timgm6mb-soundfont (or fluid-soundfont-gm).</source>
        <translation>Для файлов MIDI нужен банк звуков General MIDI, но ни один не установлен. Установите пакет timgm6mb-soundfont (или fluid-soundfont-gm).</translation>
    </message>
    <message>
        <source>There is no sound output. Check that the sound server (PulseAudio or PipeWire) is running and that speakers or headphones are connected.</source>
        <translation>Нет звукового выхода. Проверьте, что звуковой сервер (PulseAudio или PipeWire) запущен и что подключены динамики или наушники.</translation>
    </message>
    <message>
        <source>This file did not become ready to play in time. It may be damaged, or its drive may be slow or unavailable.</source>
        <translation>Этот файл не успел подготовиться к воспроизведению. Возможно, он повреждён, или его носитель медленный или недоступен.</translation>
    </message>
    <message>
        <source>The track is not paused, so it can&apos;t be resumed.</source>
        <translation>Дорожка не приостановлена, поэтому её нельзя продолжить.</translation>
    </message>
    <message>
        <source>The track could not do that. Open the file again and retry.</source>
        <translation>Не удалось выполнить это с дорожкой. Откройте файл снова и повторите попытку.</translation>
    </message>
    <message>
        <source>Playback stopped because the rest of this file could not be read. The file may be damaged.</source>
        <translation>Воспроизведение остановлено: остаток файла не удалось прочитать. Возможно, файл повреждён.</translation>
    </message>
    <message>
        <source>GStreamer, which Lumvera MP3 plays sound with, could not be started. Install the package gstreamer1.0-plugins-base.</source>
        <translation>Не удалось запустить GStreamer, через который Lumvera MP3 воспроизводит звук. Установите пакет gstreamer1.0-plugins-base.</translation>
    </message>
    <message>
        <source>This file is too large to play: Lumvera MP3 plays WAV files of up to 2 GB.</source>
        <translation>Этот файл слишком велик: Lumvera MP3 воспроизводит файлы WAV размером до 2 ГБ.</translation>
    </message>
    <message>
        <source>Sound was lost: the sound server stopped or the output went away. Press Play again once sound is back.</source>
        <translation>Звук пропал: звуковой сервер остановился или выход исчез. Когда звук вернётся, снова нажмите «Воспроизвести».</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Неизвестный код ошибки</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files whose names have no ending such as .mp3 or .wav.</source>
        <translation>Lumvera MP3 не может воспроизводить файлы, имена которых не имеют расширения вроде .mp3 или .wav.</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files ending in .%1. It plays MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.</source>
        <translation>Lumvera MP3 не может воспроизводить файлы с расширением .%1. Он воспроизводит файлы MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A и AAC.</translation>
    </message>
    <message>
        <source>Lumvera MP3 needs the GStreamer element &quot;%1&quot; for this file, and it is not installed. Install the package %2.</source>
        <translation>Для этого файла Lumvera MP3 нужен элемент GStreamer «%1», но он не установлен. Установите пакет %2.</translation>
    </message>
    <message>
        <source>The sound output does not answer: the sound server may be busy or stopped. The track goes on as soon as it answers again.</source>
        <translation>Звуковой выход не отвечает: возможно, звуковой сервер занят или остановлен. Дорожка продолжится, как только он снова ответит.</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Small, fast, skinned audio player</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Небольшой быстрый аудиопроигрыватель со сменными темами</translation>
    </message>
    <message>
        <source>music</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>музыка</translation>
    </message>
    <message>
        <source>mp3</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>mp3</translation>
    </message>
    <message>
        <source>player</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>проигрыватель</translation>
    </message>
    <message>
        <source>The player with a track open</source>
        <extracomment>The caption of the program&apos;s screenshot in the software centre.</extracomment>
        <translation>Проигрыватель с открытой дорожкой</translation>
    </message>
</context>
<context>
    <name>MissingCodecs</name>
    <message>
        <source>MPEG audio parser</source>
        <translation>анализатор аудио MPEG</translation>
    </message>
    <message>
        <source>MIDI file parser</source>
        <translation>анализатор файлов MIDI</translation>
    </message>
    <message>
        <source>MIDI synthesiser</source>
        <translation>синтезатор MIDI</translation>
    </message>
    <message>
        <source>automatic decoder</source>
        <translation>автоматический декодер</translation>
    </message>
    <message>
        <source>audio converter</source>
        <translation>аудиоконвертер</translation>
    </message>
    <message>
        <source>audio resampler</source>
        <translation>передискретизатор аудио</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>timgm6mb-soundfont (or fluid-soundfont-gm)</source>
        <translation>timgm6mb-soundfont (или fluid-soundfont-gm)</translation>
    </message>
    <message>
        <source>MIDI files need a General MIDI sound font, and none is installed.</source>
        <translation>Для файлов MIDI нужен банк звуков General MIDI, но ни один не установлен.</translation>
    </message>
    <message>
        <source>This file needs a part of GStreamer that is not installed: %1.</source>
        <translation>Для этого файла нужен компонент GStreamer, который не установлен: %1.</translation>
    </message>
    <message>
        <source>This file needs parts of GStreamer that are not installed: %1.</source>
        <translation>Для этого файла нужны компоненты GStreamer, которые не установлены: %1.</translation>
    </message>
    <message>
        <source>Choose Install to look for them with your system&apos;s software installer.</source>
        <translation>Нажмите «Установить», чтобы найти их установщиком программ вашей системы.</translation>
    </message>
    <message>
        <source>Install the package %1.</source>
        <translation>Установите пакет %1.</translation>
    </message>
    <message>
        <source>Install the packages %1.</source>
        <translation>Установите пакеты %1.</translation>
    </message>
    <message>
        <source>Install the GStreamer plugins that provide them with your distribution&apos;s package manager or software centre.</source>
        <translation>Установите модули GStreamer, которые их предоставляют, через менеджер пакетов или центр приложений вашего дистрибутива.</translation>
    </message>
    <message>
        <source>Install a General MIDI sound font (a .sf2 file) with your distribution&apos;s package manager.</source>
        <translation>Установите банк звуков General MIDI (файл .sf2) через менеджер пакетов вашего дистрибутива.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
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
        <translation>skin.ini ведёт за пределы папки темы</translation>
    </message>
    <message>
        <source>skin.ini is larger than %1 MB; a skin needs far less</source>
        <translation>skin.ini больше %1 МБ; теме нужно гораздо меньше</translation>
    </message>
    <message>
        <source>skin.ini has more than %1 sections; a skin needs far fewer</source>
        <translation>в skin.ini больше %1 разделов; теме нужно гораздо меньше</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; is an absolute path; pictures must lie in the skin&apos;s folder</source>
        <translation>имя изображения «%1» — абсолютный путь; изображения должны лежать в папке темы</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; leads out of the skin&apos;s folder</source>
        <translation>имя изображения «%1» ведёт за пределы папки темы</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: no such file</source>
        <translation>не удалось открыть изображение «%1»: файл не существует</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; leads out of the skin&apos;s folder</source>
        <translation>изображение «%1» ведёт за пределы папки темы</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: not a file</source>
        <translation>не удалось открыть изображение «%1»: это не файл</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is larger than %2 MB</source>
        <translation>изображение «%1» больше %2 МБ</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: %2</source>
        <translation>не удалось открыть изображение «%1»: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is %2 x %3 pixels; a skin&apos;s pictures may be at most %4 x %4 (%5 x %5 for an @2x copy)</source>
        <translation>изображение «%1» имеет размер %2 × %3 пикселей; изображения темы могут быть не больше %4 × %4 (%5 × %5 для копии @2x)</translation>
    </message>
    <message>
        <source>the pictures are too large together; the picture &quot;%1&quot; is one too many</source>
        <translation>изображения вместе слишком велики; изображение «%1» лишнее</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>All files (*.*)</source>
        <extracomment>The first of the five file types in the window&apos;s list; keep the pattern as it is.</extracomment>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>MP3 files(*.mp3)</source>
        <translation>Файлы MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>WMA files(*.wma)</source>
        <translation>Файлы WMA (*.wma)</translation>
    </message>
    <message>
        <source>WAV files(*.wav)</source>
        <translation>Файлы WAV (*.wav)</translation>
    </message>
    <message>
        <source>MIDI files(*.mid)</source>
        <translation>Файлы MIDI (*.mid)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <extracomment>The first of the five file types in the File &gt; Open dialog; keep the pattern as it is.</extracomment>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Mp3 files(*.mp3)</source>
        <translation>Файлы MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Tool-bar button&apos;s hint: starts the track.</extracomment>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tool-bar button&apos;s hint: pauses the track; pressed again, goes on.</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <extracomment>Tool-bar button&apos;s hint: raises the machine&apos;s master volume one step.</extracomment>
        <translation>Увеличить громкость</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>Tool-bar button&apos;s hint: lowers the machine&apos;s master volume one step.</extracomment>
        <translation>Уменьшить громкость</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tool-bar button&apos;s hint: closes the window and ends the program.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>The file list&apos;s name to a screen reader.</extracomment>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Folders</source>
        <extracomment>The folder list&apos;s name to a screen reader.</extracomment>
        <translation>Папки</translation>
    </message>
    <message>
        <source> Title    :</source>
        <extracomment>Caption before the track&apos;s title, in a place 41 pixels wide.</extracomment>
        <translation>Трек</translation>
    </message>
    <message>
        <source> Artist  :</source>
        <extracomment>Caption before the track&apos;s artist, in a place 41 pixels wide.</extracomment>
        <translation>Артист</translation>
    </message>
    <message>
        <source> Album :</source>
        <extracomment>Caption before the track&apos;s album, in a place 41 pixels wide.</extracomment>
        <translation>Альбом</translation>
    </message>
    <message>
        <source> Year   :</source>
        <extracomment>Caption before the track&apos;s year, in a place 41 pixels wide.</extracomment>
        <translation>Год</translation>
    </message>
    <message>
        <source>Comment :</source>
        <extracomment>Caption before the track&apos;s comment, in a place 57 pixels wide.</extracomment>
        <translation>Коммент.</translation>
    </message>
    <message>
        <source>  Volume :</source>
        <extracomment>Caption before the master-volume bar, in a place 57 pixels wide.</extracomment>
        <translation>Громкость</translation>
    </message>
    <message>
        <source> Time   :</source>
        <extracomment>Caption before the time left of the track, in a place 41 pixels wide.</extracomment>
        <translation>Время</translation>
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
        <translation>Название</translation>
    </message>
    <message>
        <source>Artist</source>
        <extracomment>What a screen reader says before the track&apos;s artist.</extracomment>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Album</source>
        <extracomment>What a screen reader says before the track&apos;s album.</extracomment>
        <translation>Альбом</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>What a screen reader says before the track&apos;s year.</extracomment>
        <translation>Год</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>What a screen reader says before the track&apos;s comment.</extracomment>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Genre</source>
        <extracomment>What a screen reader says before the track&apos;s genre.</extracomment>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <extracomment>The time label&apos;s name to a screen reader; the time left of the track is its text.</extracomment>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>The master-volume bar&apos;s name to a screen reader.</extracomment>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu; &amp; marks the letter that opens it with Alt.</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu: chooses a track through the open-file dialog.</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>Выход</translation>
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
        <translation>Динамики не найдены. Проигрыватель работает без регулировки громкости.</translation>
    </message>
    <message>
        <source>Drive</source>
        <extracomment>The drive box&apos;s name to a screen reader; the volume it shows follows.</extracomment>
        <translation>Диск</translation>
    </message>
    <message>
        <source>File type</source>
        <extracomment>The filter box&apos;s name to a screen reader; the file type it shows follows.</extracomment>
        <translation>Тип файлов</translation>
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
        <translation>Ни одна дорожка не открыта</translation>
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
        <translation>Lumvera MP3 — небольшой аудиопроигрыватель со сменными темами оформления. С файлами воспроизводится первый из них; уже запущенный проигрыватель принимает их.</translation>
    </message>
    <message>
        <source>Play the open track of the running player.</source>
        <translation>Воспроизвести открытую дорожку в запущенном проигрывателе.</translation>
    </message>
    <message>
        <source>Pause the running player.</source>
        <translation>Приостановить запущенный проигрыватель.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The argument&apos;s name in the usage line, &quot;[FILE...]&quot;; capitals, as a placeholder.</extracomment>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>A track to play.</source>
        <translation>Дорожка для воспроизведения.</translation>
    </message>
</context>
<context>
    <name>app::FileUri</name>
    <message>
        <source>%1 is not a valid URI</source>
        <translation>%1 — недопустимый URI</translation>
    </message>
    <message>
        <source>Lumvera MP3 opens only file:// URIs, not %1</source>
        <translation>Lumvera MP3 открывает только URI file://, а не %1</translation>
    </message>
    <message>
        <source>Lumvera MP3 opens only files of this computer, not of %1</source>
        <translation>Lumvera MP3 открывает только файлы этого компьютера, а не %1</translation>
    </message>
    <message>
        <source>The path of %1 holds a NUL character</source>
        <translation>Путь %1 содержит символ NUL</translation>
    </message>
    <message>
        <source>The path of %1 is not absolute</source>
        <translation>Путь %1 не абсолютный</translation>
    </message>
</context>
<context>
    <name>app::Launcher</name>
    <message>
        <source>lumvera-mp3: the player %1 could not be started: %2</source>
        <extracomment>On standard error when the player&apos;s program is missing from the installation; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>lumvera-mp3: не удалось запустить проигрыватель %1: %2</translation>
    </message>
</context>
<context>
    <name>app::Settings</name>
    <message>
        <source>cannot set the damaged settings file %1 aside</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>не удалось отложить повреждённый файл настроек %1</translation>
    </message>
    <message>
        <source>the settings file %1 is not a file</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>файл настроек %1 не является файлом</translation>
    </message>
    <message>
        <source>lumvera-mp3: the settings file %1 could not be read; it is kept as %2</source>
        <translation>lumvera-mp3: не удалось прочитать файл настроек %1; он сохранён как %2</translation>
    </message>
    <message>
        <source>cannot write the settings file %1</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>не удалось записать файл настроек %1</translation>
    </message>
    <message>
        <source>lumvera-mp3: %1; the folder, filter and tag encoding will not be remembered</source>
        <extracomment>Said on standard error: what went wrong with the settings file (%1), then what it means.</extracomment>
        <translation>lumvera-mp3: %1; папка, фильтр и кодировка тегов не будут сохранены</translation>
    </message>
    <message>
        <source>lumvera-mp3: the settings file %1 is not a file; it is left alone, and the folder, filter and tag encoding will not be remembered</source>
        <translation>lumvera-mp3: файл настроек %1 не является файлом; он остаётся нетронутым, а папка, фильтр и кодировка тегов не будут сохранены</translation>
    </message>
</context>
<context>
    <name>app::TagEncodingMenu</name>
    <message>
        <source>Western (ISO-8859-1)</source>
        <extracomment>Tag encoding menu: a code page, named as the desktop&apos;s character-set menus do.</extracomment>
        <translation>Западная (ISO-8859-1)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Кириллица (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Центральноевропейская (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Греческая (Windows-1253)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Балтийская (Windows-1257)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Японская (Shift-JIS)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation>Китайская упрощённая (GBK)</translation>
    </message>
    <message>
        <source>Tag encoding</source>
        <extracomment>File menu: the sub-menu choosing the code page of single-byte tag texts.</extracomment>
        <translation>Кодировка тегов</translation>
    </message>
</context>
<context>
    <name>skin::CaptionButton</name>
    <message>
        <source>Minimize</source>
        <extracomment>The caption bar&apos;s button to a screen reader: minimises the window.</extracomment>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <extracomment>The caption bar&apos;s button to a screen reader: maximises the window.</extracomment>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close window</source>
        <extracomment>The caption bar&apos;s button to a screen reader: closes the window.</extracomment>
        <translation>Закрыть окно</translation>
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
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
</TS>
