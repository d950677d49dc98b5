// Shows the skins in a window laid out like the player's: skinpreview [SKINS_FOLDER]
// (the folder that holds skin1/ and skin2/; by default the one installed beside this program).
#include "PreviewWindow.h"
#include "WindowLayout.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/../share/lumvera-mp3/skins");
    PreviewWindow window;
    try {
        window.LoadSkins(QDir::cleanPath(folder));
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Skin preview"), QString::fromUtf8(e.what()));
    }
    window.move(layout::kWindowPosition);
    window.show();
    return app.exec();
}
