// The icon compiled into the program: every drawn size is there, from the same pictures the
// icon theme installs, so the window shows our icon also where the theme has no copy of it.
#include "AppIcon.h"

#include <QImage>
#include <QTest>

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeIsTheInstalledPicture_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d px", size) << size;
    }

    void everySizeIsTheInstalledPicture() {
        QFETCH(int, size);
        const QIcon icon = app::AppIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage shown =
            icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage installed =
            QImage(QStringLiteral(LUMVERA_ICON_DIR "/hicolor/%1x%1/apps/lumvera-mp3.png").arg(size))
                .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!installed.isNull());
        QCOMPARE(shown.size(), QSize(size, size));
        QCOMPARE(shown, installed);
    }
};

QTEST_MAIN(AppIconTest)
#include "test_packaging_appicon.moc"
