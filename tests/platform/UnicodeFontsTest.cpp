/*
 * Checks that UnicodeFonts::Find builds font sets from the files under the given folders and their
 * sub-folders, keeps only the sets whose IsComplete holds, and returns them Liberation first, then
 * DejaVu; and that Holds reports whether a font file maps a letter. Touch makes empty files in a
 * temporary folder, so these rows show that finding and completeness go by file names alone. The
 * letter rows use the sets of Installed by index, in that same order.
 */
#include "common/TestRegistry.h"

#include "platform/UnicodeFonts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes the parent folders first, since the rows place files in sub-folders such as "a/" and "c/".
void Touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// The Unicode TrueType fonts of the reports, found among the system's font folders.
class UnicodeFontsTest : public QObject
{
    Q_OBJECT

private slots:
    // regulars lists the regular file of each complete set, relative to the folder, in the order
    // Find must return them.
    void completeSetsInOrder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("regulars");
        // Liberation's regular, bold and italic lie in two sub-folders and two styles of name, yet
        // make one set.
        QTest::newRow("Liberation in sub-folders, then DejaVu")
            << QStringList{"a/LiberationMono-Regular.ttf", "a/LiberationMono-Bold.ttf",
                           "b/LiberationSerif-Italic.ttf", "c/DejaVuSans.ttf",
                           "c/DejaVuSans-Bold.ttf",        "c/DejaVuSerif.ttf"}
            << QStringList{"a/LiberationMono-Regular.ttf", "c/DejaVuSans.ttf"};
        // Without an italic Liberation is incomplete and left out, though DejaVu still counts.
        QTest::newRow("Liberation without italic")
            << QStringList{"a/LiberationMono-Regular.ttf", "a/LiberationMono-Bold.ttf",
                           "c/DejaVuSans.ttf", "c/DejaVuSans-Bold.ttf", "c/DejaVuSerif.ttf"}
            << QStringList{"c/DejaVuSans.ttf"};
        QTest::newRow("no complete set")
            << QStringList{"a/LiberationMono-Regular.ttf", "c/DejaVuSans-Bold.ttf"}
            << QStringList();
    }

    void completeSetsInOrder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, regulars);
        QTemporaryDir folder;
        for (const QString &file : files)
            Touch(folder.filePath(file));
        const QList<UnicodeFonts> sets = UnicodeFonts::Find({folder.path()});
        QStringList found;
        for (const UnicodeFonts &set : sets) {
            QVERIFY(set.IsComplete());
            // Drops the folder path and its separator, turning
            // "<folder>/a/LiberationMono-Regular.ttf" into "a/LiberationMono-Regular.ttf".
            found << set.regular.mid(folder.path().size() + 1);
        }
        QCOMPARE(found, regulars);
    }

    // build.sh installs Liberation and DejaVu: the reports find them both.
    void installedFontsFound() { QCOMPARE(UnicodeFonts::Installed().size(), 2); }

    // A letter is held where the file maps it to a glyph of its own; nothing is held beyond the
    // Basic Multilingual Plane, nor by a file that is no font.
    void lettersHeld_data()
    {
        // set indexes the list Installed returns: 0 is Liberation, 1 is DejaVu.
        QTest::addColumn<int>("set");
        QTest::addColumn<uint>("letter");
        QTest::addColumn<bool>("held");
        QTest::newRow("Latin in Liberation") << 0 << uint('A') << true;
        QTest::newRow("Hebrew in Liberation") << 0 << 0x05D0u << true;
        QTest::newRow("Arabic not in Liberation") << 0 << 0x0628u << false;
        QTest::newRow("Arabic in DejaVu") << 1 << 0x0628u << true;
        QTest::newRow("Thai not in DejaVu") << 1 << 0x0E01u << false;
        // 0x1F600 lies above 0xFFFF, so it is outside the plane whatever the font maps.
        QTest::newRow("emoji beyond the plane") << 1 << 0x1F600u << false;
    }
    void lettersHeld()
    {
        QFETCH(int, set);
        QFETCH(uint, letter);
        QFETCH(bool, held);
        QCOMPARE(UnicodeFonts::Holds(UnicodeFonts::Installed().value(set).regular, letter), held);
    }
    // An empty file with a font's name and a path that does not exist both give false rather than
    // failing.
    void noFontHoldsNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("DejaVuSans.ttf");
        Touch(path);
        QVERIFY(!UnicodeFonts::Holds(path, 'A'));
        QVERIFY(!UnicodeFonts::Holds(folder.filePath("missing.ttf"), 'A'));
    }
};

TALVERIN_TEST(UnicodeFontsTest)
#include "UnicodeFontsTest.moc"
