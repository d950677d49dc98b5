#include "Application.h"
#include "Images.h"
#include "LumveraMP3.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumvera-mp3"));
    QApplication::setDesktopFileName(QStringLiteral("lumvera-mp3"));
    QApplication::setWindowIcon(QIcon(app::ApplicationIcon()));
    vcl::setApplicationTitle(QStringLiteral("Lumvera MP3"));
    {
        TForm1 Form1;
        Form1.show();
        QApplication::exec();
    } // FormDestroy runs here, after the loop has ended
    return 0;
}
