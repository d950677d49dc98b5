// The tag of every container as the window's labels and the desktop's media controls show it,
// on files encoded and tagged at test time (tests/tagformats/fixtures.py: mutagen, metaflac,
// vorbiscomment), against what mutagen reads from them; and the covers the media controls get.
#include "Cover.h"
#include "CoverCache.h"
#include "FormTestSupport.h"
#include "LumveraMP3.h"
#include "MprisHost.h"
#include "MprisPlayer.h"

#include <QDBusObjectPath>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <map>

using testsupport::bytes;
using testsupport::tagLabels;

namespace {

// Runs one Python script in two roles: "make" fills a temporary folder with tagged files once per
// run, and "read" later reports the tags of one of them as the expected values. Each test gets a
// new form with a player on its own host, selects a file through the form's tracks and then
// compares the labels and the player's metadata. Covers arrive after the selection returns, so the
// tests poll or wait for them. The last test calls the cover store directly, on a folder of its
// own.
QString python() {
    return QStringLiteral("/usr/bin/python3");
}

// Parses one Name=value pair a line. A timeout or a non-zero exit gives an empty map, which the
// caller notices by its empty Title.
std::map<QString, QString> mutagenReads(const QString& file) {
    QProcess p;
    p.start(python(), {QStringLiteral(LUMVERA_FIXTURES), QStringLiteral("read"), file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    std::map<QString, QString> fields;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        // Only the first '=' divides, so "Comment=a=b" gives "a=b" under Comment. Lines without a
        // name, such as the empty one after the last newline, are skipped.
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            fields[line.left(eq)] = line.mid(eq + 1);
    }
    return fields;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestAppTags : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_cache;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<mpris::MprisHost> m_host;
    mpris::MprisPlayer* m_player = nullptr;

    QString fixture(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QString coverFolder() const { return m_cache + QStringLiteral("/lumvera-mp3"); }

    void open(const QString& path) {
        try {
            m_form->tracks().select(bytes(path));
        } catch (const std::exception& e) {
            // QFAIL marks the test as failed but returns only from this helper, so the caller goes
            // on to its next statement.
            QFAIL(e.what());
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_cache = m_dir.filePath(QStringLiteral("cache"));
        // Has to be set before init builds the first form, so that covers land under m_dir, where
        // coverFolder() expects them.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache));
        QProcess make;
        make.start(python(),
                   {QStringLiteral(LUMVERA_FIXTURES), QStringLiteral("make"), m_dir.path()});
        QVERIFY(make.waitForFinished(120000));
        QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());
        QVERIFY(testsupport::MakeMp3(fixture("plain.mp3"), 1.0));
    }

    void init() {
        m_form = std::make_unique<TForm1>();
        m_host = std::make_unique<mpris::MprisHost>(nullptr);
        m_player = new mpris::MprisPlayer(m_host.get(), m_form->tracks(), m_form->masterVolume());
    }
    // The host goes before the form, the reverse of init, because the player made on the host was
    // given the form's tracks and master volume.
    void cleanup() {
        m_host.reset();
        m_form.reset();
    }

    void labelsAndMediaControlsShowWhatMutagenReads_data() {
        QTest::addColumn<QString>("file");
        for (const char* name :
             {"mutagen.flac", "mutagen.ogg", "mutagen.opus", "mutagen.m4a", "mutagen.wma",
              "mutagen.mp3", "mutagen_id3.mp3", "metaflac.flac", "vorbiscomment.ogg"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void labelsAndMediaControlsShowWhatMutagenReads() {
        QFETCH(QString, file);
        const QString path = fixture(file.toLatin1().constData());
        auto expected = mutagenReads(path);
        // Stops here when the read failed; otherwise empty labels could match empty expectations.
        // operator[] yields an empty string for a missing key.
        QVERIFY2(!expected["Title"].isEmpty(), "mutagen read nothing");

        open(path);
        QCOMPARE(tagLabels(*m_form),
                 (QStringList{expected["Title"], expected["Artist"], expected["Album"],
                              expected["Year"], expected["Comment"], expected["Genre"]}));

        const QVariantMap meta = m_player->metadata();
        QCOMPARE(meta.value("xesam:title").toString(), expected["Title"]);
        QCOMPARE(meta.value("xesam:artist").toStringList(), QStringList{expected["Artist"]});
        QCOMPARE(meta.value("xesam:album").toString(), expected["Album"]);
        QCOMPARE(meta.value("xesam:genre").toStringList(), QStringList{expected["Genre"]});
        QCOMPARE(meta.value("xesam:comment").toStringList(), QStringList{expected["Comment"]});
        // Only the year is compared, widened to a full date: 1999 becomes 1999-01-01T00:00:00Z.
        QCOMPARE(meta.value("xesam:contentCreated").toString(),
                 expected["Year"] + "-01-01T00:00:00Z");
        // A missing track number counts as 0 on both sides.
        QCOMPARE(meta.value("xesam:trackNumber").toInt(), expected["Track"].toInt());

        // The cover comes a moment later, as a file of the cache folder.
        QTRY_VERIFY_WITH_TIMEOUT(m_player->metadata().contains("mpris:artUrl"), 10000);
        const QUrl art(m_player->metadata().value("mpris:artUrl").toString());
        QVERIFY(art.isLocalFile());
        QCOMPARE(QFileInfo(art.toLocalFile()).absolutePath(), coverFolder());
        QCOMPARE(contents(art.toLocalFile()), contents(path + ".cover"));
        // Masks out all but the group and other read bits: mode 0600 leaves none and passes, 0644
        // leaves both and fails.
        QCOMPARE(QFile::permissions(art.toLocalFile()) & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
    }

    // A track without a cover has no art, also when the one before it had one and its cover
    // comes late; the same picture is written once.
    void noCoverNoArt() {
        const QString covered = fixture("mutagen.flac");
        open(covered);
        open(fixture("plain.mp3"));
        // Absence cannot be polled for, so this runs the event loop for a fixed time in which the
        // first track's late cover could still turn up.
        QTest::qWait(1500);
        QVERIFY(!m_player->metadata().contains("mpris:artUrl"));
        QVERIFY(!m_player->metadata().contains("xesam:genre"));
        QVERIFY(!m_player->metadata().contains("xesam:contentCreated"));
        QVERIFY(!m_player->metadata().contains("xesam:trackNumber"));

        open(covered);
        QTRY_VERIFY_WITH_TIMEOUT(m_player->metadata().contains("mpris:artUrl"), 10000);
        const QString first = m_player->metadata().value("mpris:artUrl").toString();
        open(fixture("mutagen.ogg")); // the same front cover
        QTRY_VERIFY_WITH_TIMEOUT(m_player->metadata().contains("mpris:artUrl"), 10000);
        // A FLAC and an Ogg file give the same URL, so the name follows the picture and not the
        // track.
        QCOMPARE(m_player->metadata().value("mpris:artUrl").toString(), first);
    }

    // The folder keeps the newest covers and no more.
    void coverFolderIsBounded() {
        QTemporaryDir folder;
        QStringList urls;
        // Three more than the limit, so pictures 0, 1 and 2 have to go.
        for (int i = 0; i < mpris::CoverCache::kKept + 3; ++i) {
            // The number at the end makes each picture's bytes different, so each needs its own
            // file.
            tagformats::Cover c{"\x89PNG\r\n\x1A\n" + std::to_string(i), "png"};
            urls << mpris::CoverCache::store(c, folder.path());
            QVERIFY(!urls.last().isEmpty());
            QTest::qWait(20); // modification times a step apart
        }
        const QStringList left = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(left.size(), mpris::CoverCache::kKept);
        QVERIFY(left.contains(QFileInfo(QUrl(urls.last()).toLocalFile()).fileName()));
        QVERIFY(!left.contains(QFileInfo(QUrl(urls.first()).toLocalFile()).fileName()));
        // The same picture again is the same file.
        tagformats::Cover again{"\x89PNG\r\n\x1A\n" + std::to_string(3), "png"};
        // Picture 3 is the oldest one expected to remain, so storing it again must return its
        // earlier URL.
        QCOMPARE(mpris::CoverCache::store(again, folder.path()), urls[3]);
        // Storing a picture already there neither adds a file nor pushes one out.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), mpris::CoverCache::kKept);
    }
};

QTEST_MAIN(TestAppTags)
#include "test_app_tags.moc"
