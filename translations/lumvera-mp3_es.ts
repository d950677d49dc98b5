<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Audio Player</source>
        <extracomment>The desktop entry&apos;s generic name, shown under or beside the program&apos;s name in menus.</extracomment>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>Browse, play and tag-view MP3, WMA, WAV, MIDI and other audio files</source>
        <extracomment>The desktop entry&apos;s comment, the menu&apos;s tooltip for the program.</extracomment>
        <translation>Explore y reproduzca archivos MP3, WMA, WAV, MIDI y otros archivos de audio, y vea sus etiquetas</translation>
    </message>
    <message>
        <source>music;audio;player;mp3;id3;tag;</source>
        <extracomment>Words a menu&apos;s search finds the program by: separated by semicolons and ending in one. Keep the English words that people of your language search with too.</extracomment>
        <translation>música;audio;reproductor;mp3;id3;etiqueta;music;player;</translation>
    </message>
</context>
<context>
    <name>MediaErrors</name>
    <message>
        <source>Install the packages gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <translation>Instale los paquetes gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly y gstreamer1.0-libav.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an MP3 file.</source>
        <translation>Este archivo está dañado o no es realmente un archivo MP3.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a WMA file.</source>
        <translation>Este archivo está dañado o no es realmente un archivo WMA.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a WAV file.</source>
        <translation>Este archivo está dañado o no es realmente un archivo WAV.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really a MIDI file.</source>
        <translation>Este archivo está dañado o no es realmente un archivo MIDI.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an AAC file.</source>
        <translation>Este archivo está dañado o no es realmente un archivo AAC.</translation>
    </message>
    <message>
        <source>This file is damaged or is not really an audio file.</source>
        <translation>Este archivo está dañado o no es realmente un archivo de audio.</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>La orden se ejecutó.</translation>
    </message>
    <message>
        <source>No track is open. Choose a file first.</source>
        <translation>No hay ninguna pista abierta. Elija primero un archivo.</translation>
    </message>
    <message>
        <source>This file can&apos;t be found. It may have been moved, renamed or deleted.</source>
        <translation>No se encuentra este archivo. Puede que se haya movido, renombrado o eliminado.</translation>
    </message>
    <message>
        <source>This is not a file that Lumvera MP3 can play: it is a folder, a pipe or a device.</source>
        <translation>Lumvera MP3 no puede reproducir esto: es una carpeta, una tubería o un dispositivo.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read this file.</source>
        <translation>No tiene permiso para leer este archivo.</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files of this type. It plays MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.</source>
        <translation>Lumvera MP3 no puede reproducir archivos de este tipo. Reproduce archivos MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A y AAC.</translation>
    </message>
    <message>
        <source>A decoder that this file needs is not installed.</source>
        <translation>No está instalado un decodificador que necesita este archivo.</translation>
    </message>
    <message>
        <source>MIDI files need a General MIDI sound font, and none is installed. Install the package timgm6mb-soundfont (or fluid-soundfont-gm).</source>
        <translation>Los archivos MIDI necesitan un banco de sonidos General MIDI y no hay ninguno instalado. Instale el paquete timgm6mb-soundfont (o fluid-soundfont-gm).</translation>
    </message>
    <message>
        <source>There is no sound output. Check that the sound server (PulseAudio or PipeWire) is running and that speakers or headphones are connected.</source>
        <translation>No hay ninguna salida de sonido. Compruebe que el servidor de sonido (PulseAudio o PipeWire) está en ejecución y que hay altavoces o auriculares conectados.</translation>
    </message>
    <message>
        <source>This file did not become ready to play in time. It may be damaged, or its drive may be slow or unavailable.</source>
        <translation>Este archivo no estuvo listo a tiempo para reproducirse. Puede que esté dañado o que su unidad sea lenta o no esté disponible.</translation>
    </message>
    <message>
        <source>The track is not paused, so it can&apos;t be resumed.</source>
        <translation>La pista no está en pausa, así que no se puede reanudar.</translation>
    </message>
    <message>
        <source>The track could not do that. Open the file again and retry.</source>
        <translation>La pista no pudo hacer eso. Abra de nuevo el archivo e inténtelo otra vez.</translation>
    </message>
    <message>
        <source>Playback stopped because the rest of this file could not be read. The file may be damaged.</source>
        <translation>La reproducción se detuvo porque no se pudo leer el resto de este archivo. Puede que el archivo esté dañado.</translation>
    </message>
    <message>
        <source>GStreamer, which Lumvera MP3 plays sound with, could not be started. Install the package gstreamer1.0-plugins-base.</source>
        <translation>No se pudo iniciar GStreamer, con el que Lumvera MP3 reproduce el sonido. Instale el paquete gstreamer1.0-plugins-base.</translation>
    </message>
    <message>
        <source>This file is too large to play: Lumvera MP3 plays WAV files of up to 2 GB.</source>
        <translation>Este archivo es demasiado grande: Lumvera MP3 reproduce archivos WAV de hasta 2 GB.</translation>
    </message>
    <message>
        <source>Sound was lost: the sound server stopped or the output went away. Press Play again once sound is back.</source>
        <translation>Se perdió el sonido: el servidor de sonido se detuvo o la salida desapareció. Pulse Reproducir de nuevo cuando vuelva el sonido.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de error desconocido</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files whose names have no ending such as .mp3 or .wav.</source>
        <translation>Lumvera MP3 no puede reproducir archivos cuyo nombre no tiene una extensión como .mp3 o .wav.</translation>
    </message>
    <message>
        <source>Lumvera MP3 can&apos;t play files ending in .%1. It plays MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.</source>
        <translation>Lumvera MP3 no puede reproducir archivos con la extensión .%1. Reproduce archivos MP3, MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A y AAC.</translation>
    </message>
    <message>
        <source>Lumvera MP3 needs the GStreamer element &quot;%1&quot; for this file, and it is not installed. Install the package %2.</source>
        <translation>Lumvera MP3 necesita el elemento de GStreamer «%1» para este archivo y no está instalado. Instale el paquete %2.</translation>
    </message>
    <message>
        <source>The sound output does not answer: the sound server may be busy or stopped. The track goes on as soon as it answers again.</source>
        <translation>La salida de sonido no responde: puede que el servidor de sonido esté ocupado o detenido. La pista continuará en cuanto vuelva a responder.</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Small, fast, skinned audio player</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Reproductor de audio pequeño, rápido y con temas</translation>
    </message>
    <message>
        <source>music</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>música</translation>
    </message>
    <message>
        <source>mp3</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>mp3</translation>
    </message>
    <message>
        <source>player</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>reproductor</translation>
    </message>
    <message>
        <source>The player with a track open</source>
        <extracomment>The caption of the program&apos;s screenshot in the software centre.</extracomment>
        <translation>El reproductor con una pista abierta</translation>
    </message>
</context>
<context>
    <name>MissingCodecs</name>
    <message>
        <source>MPEG audio parser</source>
        <translation>analizador de audio MPEG</translation>
    </message>
    <message>
        <source>MIDI file parser</source>
        <translation>analizador de archivos MIDI</translation>
    </message>
    <message>
        <source>MIDI synthesiser</source>
        <translation>sintetizador MIDI</translation>
    </message>
    <message>
        <source>automatic decoder</source>
        <translation>decodificador automático</translation>
    </message>
    <message>
        <source>audio converter</source>
        <translation>conversor de audio</translation>
    </message>
    <message>
        <source>audio resampler</source>
        <translation>remuestreador de audio</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>timgm6mb-soundfont (or fluid-soundfont-gm)</source>
        <translation>timgm6mb-soundfont (o fluid-soundfont-gm)</translation>
    </message>
    <message>
        <source>MIDI files need a General MIDI sound font, and none is installed.</source>
        <translation>Los archivos MIDI necesitan un banco de sonidos General MIDI y no hay ninguno instalado.</translation>
    </message>
    <message>
        <source>This file needs a part of GStreamer that is not installed: %1.</source>
        <translation>Este archivo necesita un componente de GStreamer que no está instalado: %1.</translation>
    </message>
    <message>
        <source>This file needs parts of GStreamer that are not installed: %1.</source>
        <translation>Este archivo necesita componentes de GStreamer que no están instalados: %1.</translation>
    </message>
    <message>
        <source>Choose Install to look for them with your system&apos;s software installer.</source>
        <translation>Elija «Instalar» para buscarlos con el instalador de software de su sistema.</translation>
    </message>
    <message>
        <source>Install the package %1.</source>
        <translation>Instale el paquete %1.</translation>
    </message>
    <message>
        <source>Install the packages %1.</source>
        <translation>Instale los paquetes %1.</translation>
    </message>
    <message>
        <source>Install the GStreamer plugins that provide them with your distribution&apos;s package manager or software centre.</source>
        <translation>Instale los complementos de GStreamer que los proporcionan con el gestor de paquetes o el centro de software de su distribución.</translation>
    </message>
    <message>
        <source>Install a General MIDI sound font (a .sf2 file) with your distribution&apos;s package manager.</source>
        <translation>Instale un banco de sonidos General MIDI (un archivo .sf2) con el gestor de paquetes de su distribución.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>SkinLoader</name>
    <message>
        <source>Skin %1: %2</source>
        <extracomment>An error box&apos;s line about a refused skin: the skin.ini&apos;s path (%1), then what is wrong with it (%2, one of the texts beginning in lower case).</extracomment>
        <translation>Tema %1: %2</translation>
    </message>
    <message>
        <source>skin.ini leads out of the skin&apos;s folder</source>
        <translation>skin.ini lleva fuera de la carpeta del tema</translation>
    </message>
    <message>
        <source>skin.ini is larger than %1 MB; a skin needs far less</source>
        <translation>skin.ini ocupa más de %1 MB; un tema necesita mucho menos</translation>
    </message>
    <message>
        <source>skin.ini has more than %1 sections; a skin needs far fewer</source>
        <translation>skin.ini tiene más de %1 secciones; un tema necesita muchas menos</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; is an absolute path; pictures must lie in the skin&apos;s folder</source>
        <translation>el nombre de imagen «%1» es una ruta absoluta; las imágenes deben estar en la carpeta del tema</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; leads out of the skin&apos;s folder</source>
        <translation>el nombre de imagen «%1» lleva fuera de la carpeta del tema</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: no such file</source>
        <translation>no se puede abrir la imagen «%1»: no existe el archivo</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; leads out of the skin&apos;s folder</source>
        <translation>la imagen «%1» lleva fuera de la carpeta del tema</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: not a file</source>
        <translation>no se puede abrir la imagen «%1»: no es un archivo</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is larger than %2 MB</source>
        <translation>la imagen «%1» ocupa más de %2 MB</translation>
    </message>
    <message>
        <source>cannot open the picture &quot;%1&quot;: %2</source>
        <translation>no se puede abrir la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is %2 x %3 pixels; a skin&apos;s pictures may be at most %4 x %4 (%5 x %5 for an @2x copy)</source>
        <translation>la imagen «%1» mide %2 × %3 píxeles; las imágenes de un tema pueden medir como mucho %4 × %4 (%5 × %5 para una copia @2x)</translation>
    </message>
    <message>
        <source>the pictures are too large together; the picture &quot;%1&quot; is one too many</source>
        <translation>las imágenes son demasiado grandes en conjunto; la imagen «%1» es una de más</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>All files (*.*)</source>
        <extracomment>The first of the five file types in the window&apos;s list; keep the pattern as it is.</extracomment>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>MP3 files(*.mp3)</source>
        <translation>Archivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>WMA files(*.wma)</source>
        <translation>Archivos WMA (*.wma)</translation>
    </message>
    <message>
        <source>WAV files(*.wav)</source>
        <translation>Archivos WAV (*.wav)</translation>
    </message>
    <message>
        <source>MIDI files(*.mid)</source>
        <translation>Archivos MIDI (*.mid)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <extracomment>The first of the five file types in the File &gt; Open dialog; keep the pattern as it is.</extracomment>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Mp3 files(*.mp3)</source>
        <translation>Archivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Tool-bar button&apos;s hint: starts the track.</extracomment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tool-bar button&apos;s hint: pauses the track; pressed again, goes on.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <extracomment>Tool-bar button&apos;s hint: raises the machine&apos;s master volume one step.</extracomment>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>Tool-bar button&apos;s hint: lowers the machine&apos;s master volume one step.</extracomment>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tool-bar button&apos;s hint: closes the window and ends the program.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>The file list&apos;s name to a screen reader.</extracomment>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <extracomment>The folder list&apos;s name to a screen reader.</extracomment>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source> Title    :</source>
        <extracomment>Caption before the track&apos;s title, in a place 41 pixels wide.</extracomment>
        <translation>Título:</translation>
    </message>
    <message>
        <source> Artist  :</source>
        <extracomment>Caption before the track&apos;s artist, in a place 41 pixels wide.</extracomment>
        <translation>Artista:</translation>
    </message>
    <message>
        <source> Album :</source>
        <extracomment>Caption before the track&apos;s album, in a place 41 pixels wide.</extracomment>
        <translation>Álbum:</translation>
    </message>
    <message>
        <source> Year   :</source>
        <extracomment>Caption before the track&apos;s year, in a place 41 pixels wide.</extracomment>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Comment :</source>
        <extracomment>Caption before the track&apos;s comment, in a place 57 pixels wide.</extracomment>
        <translation>Coment.:</translation>
    </message>
    <message>
        <source>  Volume :</source>
        <extracomment>Caption before the master-volume bar, in a place 57 pixels wide.</extracomment>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source> Time   :</source>
        <extracomment>Caption before the time left of the track, in a place 41 pixels wide.</extracomment>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Lumvera MP3 page :</source>
        <extracomment>The home-page link&apos;s text; the address follows it directly.</extracomment>
        <translation>Sitio web: </translation>
    </message>
    <message>
        <source>Genre  :</source>
        <extracomment>Caption before the track&apos;s genre, in a place 41 pixels wide.</extracomment>
        <translation>Género:</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>What a screen reader says before the track&apos;s title, as &quot;Title: &lt;title&gt;&quot;.</extracomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <extracomment>What a screen reader says before the track&apos;s artist.</extracomment>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <extracomment>What a screen reader says before the track&apos;s album.</extracomment>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>What a screen reader says before the track&apos;s year.</extracomment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>What a screen reader says before the track&apos;s comment.</extracomment>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Genre</source>
        <extracomment>What a screen reader says before the track&apos;s genre.</extracomment>
        <translation>Género</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <extracomment>The time label&apos;s name to a screen reader; the time left of the track is its text.</extracomment>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>The master-volume bar&apos;s name to a screen reader.</extracomment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu; &amp; marks the letter that opens it with Alt.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu: chooses a track through the open-file dialog.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>Salir</translation>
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
        <translation>No se encontraron altavoces. El reproductor funciona sin control de volumen.</translation>
    </message>
    <message>
        <source>Drive</source>
        <extracomment>The drive box&apos;s name to a screen reader; the volume it shows follows.</extracomment>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>File type</source>
        <extracomment>The filter box&apos;s name to a screen reader; the file type it shows follows.</extracomment>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1, de %2</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <extracomment>The error box when Play or Pause is pressed and no track is open.</extracomment>
        <translation>No hay ninguna pista abierta</translation>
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
        <translation>Lumvera MP3, un pequeño reproductor de audio con temas. Con archivos, se reproduce el primero; un reproductor que ya esté en ejecución se hace cargo de ellos.</translation>
    </message>
    <message>
        <source>Play the open track of the running player.</source>
        <translation>Reproduce la pista abierta en el reproductor en ejecución.</translation>
    </message>
    <message>
        <source>Pause the running player.</source>
        <translation>Pausa el reproductor en ejecución.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The argument&apos;s name in the usage line, &quot;[FILE...]&quot;; capitals, as a placeholder.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A track to play.</source>
        <translation>Una pista que reproducir.</translation>
    </message>
</context>
<context>
    <name>app::FileUri</name>
    <message>
        <source>%1 is not a valid URI</source>
        <translation>%1 no es un URI válido</translation>
    </message>
    <message>
        <source>Lumvera MP3 opens only file:// URIs, not %1</source>
        <translation>Lumvera MP3 solo abre URI file://, no %1</translation>
    </message>
    <message>
        <source>Lumvera MP3 opens only files of this computer, not of %1</source>
        <translation>Lumvera MP3 solo abre archivos de este equipo, no de %1</translation>
    </message>
    <message>
        <source>The path of %1 holds a NUL character</source>
        <translation>La ruta de %1 contiene un carácter NUL</translation>
    </message>
    <message>
        <source>The path of %1 is not absolute</source>
        <translation>La ruta de %1 no es absoluta</translation>
    </message>
</context>
<context>
    <name>app::Launcher</name>
    <message>
        <source>lumvera-mp3: the player %1 could not be started: %2</source>
        <extracomment>On standard error when the player&apos;s program is missing from the installation; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>lumvera-mp3: no se pudo iniciar el reproductor %1: %2</translation>
    </message>
</context>
<context>
    <name>app::Settings</name>
    <message>
        <source>cannot set the damaged settings file %1 aside</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>no se puede apartar el archivo de configuración dañado %1</translation>
    </message>
    <message>
        <source>the settings file %1 is not a file</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>el archivo de configuración %1 no es un archivo</translation>
    </message>
    <message>
        <source>lumvera-mp3: the settings file %1 could not be read; it is kept as %2</source>
        <translation>lumvera-mp3: no se pudo leer el archivo de configuración %1; se conserva como %2</translation>
    </message>
    <message>
        <source>cannot write the settings file %1</source>
        <extracomment>Said on standard error; the rest of the line follows it.</extracomment>
        <translation>no se puede escribir el archivo de configuración %1</translation>
    </message>
    <message>
        <source>lumvera-mp3: %1; the folder, filter and tag encoding will not be remembered</source>
        <extracomment>Said on standard error: what went wrong with the settings file (%1), then what it means.</extracomment>
        <translation>lumvera-mp3: %1; la carpeta, el filtro y la codificación de etiquetas no se recordarán</translation>
    </message>
    <message>
        <source>lumvera-mp3: the settings file %1 is not a file; it is left alone, and the folder, filter and tag encoding will not be remembered</source>
        <translation>lumvera-mp3: el archivo de configuración %1 no es un archivo; se deja como está, y la carpeta, el filtro y la codificación de etiquetas no se recordarán</translation>
    </message>
</context>
<context>
    <name>app::TagEncodingMenu</name>
    <message>
        <source>Western (ISO-8859-1)</source>
        <extracomment>Tag encoding menu: a code page, named as the desktop&apos;s character-set menus do.</extracomment>
        <translation>Occidental (ISO-8859-1)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Centroeuropeo (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griego (Windows-1253)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Báltico (Windows-1257)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japonés (Shift-JIS)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation>Chino simplificado (GBK)</translation>
    </message>
    <message>
        <source>Tag encoding</source>
        <extracomment>File menu: the sub-menu choosing the code page of single-byte tag texts.</extracomment>
        <translation>Codificación de etiquetas</translation>
    </message>
</context>
<context>
    <name>skin::CaptionButton</name>
    <message>
        <source>Minimize</source>
        <extracomment>The caption bar&apos;s button to a screen reader: minimises the window.</extracomment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <extracomment>The caption bar&apos;s button to a screen reader: maximises the window.</extracomment>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close window</source>
        <extracomment>The caption bar&apos;s button to a screen reader: closes the window.</extracomment>
        <translation>Cerrar la ventana</translation>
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
        <translation>Error desconocido</translation>
    </message>
</context>
</TS>
