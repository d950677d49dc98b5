#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unistd.h>

#ifndef LUMVERA_VERSION
#define LUMVERA_VERSION "unknown"
#endif

namespace app {

namespace {

const QString kProgram = QStringLiteral("lumvera-mp3");

// The parser's usage line begins with the running program's name as it was called (or nothing
// before an application object exists); ours is always lumvera-mp3. Its words before the name
// are Qt's, in the user's language when Qt's catalogue is loaded.
QString helpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    // Qt's own text, in Qt's catalogue: named through a variable, it stays out of ours.
    static constexpr const char* kParser = "QCommandLineParser";
    const QString usage = QCoreApplication::translate(kParser, "Usage: %1");
    const QString before = usage.left(usage.indexOf(QStringLiteral("%1")));
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    const qsizetype options = text.indexOf(QStringLiteral(" ["), before.size());
    if (!before.isEmpty() && text.startsWith(before) && options >= before.size() && options < end)
        text.replace(before.size(), options - before.size(), kProgram);
    return text;
}

// The positional arguments, taken from the raw bytes: names that are not valid in the
// locale's encoding must still reach the player unchanged. Our options take no values, so
// every argument that does not begin with "-" is a file, and so is everything after "--".
std::vector<std::string> fileArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (!optionsEnded && a == "--")
            optionsEnded = true;
        else if (optionsEnded || a.size() < 2 || a[0] != '-')
            files.push_back(a);
    }
    return files;
}

// Qt's own options (-platform NAME, -style NAME, -reverse, ...) are the application object's
// business: it takes them out of argv itself. They are left out here, with their values.
std::vector<std::string> withoutQtOptions(const std::vector<std::string>& arguments) {
    static constexpr std::string_view kWithValue[] = {"platform",
                                                      "platformpluginpath",
                                                      "platformtheme",
                                                      "plugin",
                                                      "qwindowgeometry",
                                                      "qwindowicon",
                                                      "qwindowtitle",
                                                      "display",
                                                      "geometry",
                                                      "title",
                                                      "name",
                                                      "style",
                                                      "stylesheet",
                                                      "session"};
    static constexpr std::string_view kAlone[] = {"reverse", "nograb", "dograb", "sync",
                                                  "widgetcount"};
    std::vector<std::string> kept;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (i == 0 || a.size() < 2 || a[0] != '-') {
            kept.push_back(a);
            continue;
        }
        if (a == "--") {
            kept.insert(kept.end(), arguments.begin() + std::ptrdiff_t(i), arguments.end());
            break;
        }
        std::string_view name(a);
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const size_t equals = name.find('=');
        const std::string_view bare = name.substr(0, equals);
        const auto among = [bare](const auto& names) {
            return std::find(std::begin(names), std::end(names), bare) != std::end(names);
        };
        if (among(kWithValue)) {
            if (equals == std::string_view::npos)
                ++i; // the value follows
        } else if (!among(kAlone)) {
            kept.push_back(a);
        }
    }
    return kept;
}

// "scheme://" in front: a URI, not a relative path.
bool isOtherUri(const std::string& file) {
    const size_t colon = file.find("://");
    if (colon == std::string::npos || colon == 0 || !std::isalpha(uint8_t(file[0])))
        return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = file[i];
        if (!std::isalnum(uint8_t(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "app::CommandLine", "Lumvera MP3, a small skinned audio player. With files, the "
                            "first one plays; a player already running takes them over."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption play(
        QStringLiteral("play"),
        QCoreApplication::translate("app::CommandLine",
                                    "Play the open track of the running player."));
    const QCommandLineOption pause(
        QStringLiteral("pause"),
        QCoreApplication::translate("app::CommandLine", "Pause the running player."));
    parser.addOption(play);
    parser.addOption(pause);
    //: The argument's name in the usage line, "[FILE...]"; capitals, as a placeholder.
    const QString file = QCoreApplication::translate("app::CommandLine", "FILE");
    parser.addPositionalArgument(
        file, QCoreApplication::translate("app::CommandLine", "A track to play."),
        QStringLiteral("[%1...]").arg(file));

    const std::vector<std::string> ours = withoutQtOptions(arguments);
    QStringList list;
    for (const std::string& a : ours)
        list << QString::fromLocal8Bit(a.data(), qsizetype(a.size()));
    if (list.isEmpty())
        list << kProgram;

    CommandLine result;
    if (!parser.parse(list)) {
        result.exitNow = true;
        result.exitCode = 2;
        result.errors = kProgram + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') +
                        helpText(parser);
        return result;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.exitNow = true;
        result.output = helpText(parser);
        return result;
    }
    if (parser.isSet(version)) {
        result.exitNow = true;
        result.output =
            kProgram + QStringLiteral(" ") + QStringLiteral(LUMVERA_VERSION) + QLatin1Char('\n');
        return result;
    }
    result.files = fileArguments(ours);
    if (parser.isSet(play))
        result.action = QStringLiteral("play");
    else if (parser.isSet(pause))
        result.action = QStringLiteral("pause");
    return result;
}

std::string currentFolder() {
    std::unique_ptr<char, decltype(&free)> here(::getcwd(nullptr, 0), &free);
    return here ? std::string(here.get()) : QFile::encodeName(QDir::currentPath()).toStdString();
}

std::string absolutePath(const std::string& file, const std::string& folder) {
    std::string path = file;
    if (file.rfind("file:", 0) == 0) {
        const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(file), QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile())
            return file;
        // The URI's bytes, percent-decoded, are the path's bytes.
        path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    } else if (isOtherUri(file)) {
        return file;
    }
    if (path.empty())
        return path;
    if (path[0] != '/')
        path = folder + "/" + path;
    // Made plain by its bytes ("." and empty parts dropped, ".." taking one back), so that
    // names that are not valid text keep every byte.
    std::vector<std::string> parts;
    size_t begin = 0;
    while (begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(begin, end - begin);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        begin = end + 1;
    }
    std::string clean;
    for (const std::string& part : parts)
        clean += "/" + part;
    return clean.empty() ? std::string("/") : clean;
}

} // namespace app
