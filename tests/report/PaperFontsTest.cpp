/*
 * Checks which font kind PaperFonts::Of assigns a code point, with or without Japanese preferred.
 * For TrueType kinds it also checks which installed set is assigned, by the file name of that
 * set's regular font. It checks that PaperFonts::Drawable is true exactly when the kind is not
 * None. Finally it checks that FirstUndrawable returns the first letter of a string that no font
 * draws, as a whole character.
 */
#include "common/TestRegistry.h"

#include "platform/UnicodeFonts.h"
#include "report/PaperFonts.h"

#include <QFileInfo>
#include <QTest>

namespace {

using PaperFonts::Kind;

// The family of the installed TrueType set of the index.
QString SetFamily(int set)
{
    // An index outside the installed list yields an empty name, which fails any non-empty family
    // check.
    const QList<UnicodeFonts> &sets = UnicodeFonts::Installed();
    return set >= 0 && set < sets.size() ? QFileInfo(sets.at(set).regular).fileName() : QString();
}

} // namespace

// Which font a user's letter is drawn in, with the fonts build.sh installs.
class PaperFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void fontOfEachScript_data()
    {
        QTest::addColumn<uint>("letter");
        QTest::addColumn<bool>("japaneseFirst");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("family"); // the TrueType file's name begins with it
        // An empty family skips the set check, as for the non-TrueType kinds.
        auto row = [](const char *name, uint letter, Kind kind, const QString &family = {},
                      bool japaneseFirst = false) {
            QTest::newRow(name) << letter << japaneseFirst << int(kind) << family;
        };
        row("Latin-1", 0xDF, Kind::Latin1);
        row("Vietnamese", 0x1ED1, Kind::TrueType, "Liberation");
        row("Greek", 0x03B1, Kind::TrueType, "Liberation");
        row("Cyrillic", 0x0416, Kind::TrueType, "Liberation");
        row("Hebrew", 0x05D0, Kind::TrueType, "Liberation");
        row("combining mark", 0x0301, Kind::TrueType, "Liberation");
        row("Arabic", 0x0628, Kind::TrueType, "DejaVu");
        row("Arabic joined form", 0xFE91, Kind::TrueType, "DejaVu");
        row("Armenian", 0x0531, Kind::TrueType, "DejaVu");
        row("Georgian", 0x10D0, Kind::TrueType, "DejaVu");
        row("Hangul", 0xD55C, Kind::Korean);
        row("kana", 0x3042, Kind::Japanese);
        row("Han", 0x51B7, Kind::Chinese);
        // The same Han letter moves from Chinese to Japanese when Japanese is preferred.
        row("Han in a Japanese interface", 0x51B7, Kind::Japanese, QString(), true);
        row("full-width Latin", 0xFF21, Kind::Chinese);
        row("Thai", 0x0E01, Kind::None);
        row("Devanagari", 0x0915, Kind::None);
        // Planes past the first get no font.
        row("beyond the plane", 0x20000, Kind::None);
        row("emoji", 0x1F600, Kind::None);
        row("control", 0x0085, Kind::None);
        row("tab", 0x09, Kind::None);
    }
    void fontOfEachScript()
    {
        QFETCH(uint, letter);
        QFETCH(bool, japaneseFirst);
        QFETCH(int, kind);
        QFETCH(QString, family);
        const PaperFonts::Holder holder = PaperFonts::Of(letter, japaneseFirst);
        QCOMPARE(int(holder.kind), kind);
        // Drawable must agree with Of on every row.
        QCOMPARE(PaperFonts::Drawable(letter), holder.kind != Kind::None);
        if (!family.isEmpty())
            QVERIFY2(SetFamily(holder.set).startsWith(family), qPrintable(SetFamily(holder.set)));
    }

    void firstUndrawableLetter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("undrawable");
        // Vietnamese, Hangul, Hebrew and Arabic all have fonts, so nothing is returned.
        QTest::newRow("every letter drawn")
            << QString::fromUtf8(u8"Kho số 2 한국 שלום مرحبا") << QString();
        // The Thai consonant is returned alone, without the marks that follow it.
        QTest::newRow("Thai after Latin")
            << QString::fromUtf8(u8"Kho ก้า") << QString::fromUtf8(u8"ก");
        // The emoji is a surrogate pair in QString; both halves are expected together.
        QTest::newRow("emoji whole") << QString::fromUtf8(u8"ok 😀") << QString::fromUtf8(u8"😀");
    }
    void firstUndrawableLetter()
    {
        QFETCH(QString, text);
        QFETCH(QString, undrawable);
        QCOMPARE(PaperFonts::FirstUndrawable(text), undrawable);
    }
};

TALVERIN_TEST(PaperFontsTest)
#include "PaperFontsTest.moc"
