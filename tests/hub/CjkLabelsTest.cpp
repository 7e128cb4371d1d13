/*
 * Checks the table of CJK labels that the application loads at start for the configured language,
 * in which each row pairs a label with that label's bytes in the language's code page. Each test
 * builds a fresh main window from a cleared settings store through StartWithLanguage. Labels are
 * then looked up with CjkLabelToHex, which returns the matched row's bytes as upper-case hex or
 * ">NoStr<", and with FindCjkLabel, which returns the matched label and copies its bytes,
 * zero-terminated, into a buffer of CjkLabel::kSize. Language 0 loads the Chinese table, 9 the
 * Japanese one, and 3 loads none. AddCjkLabel and StrLen128 are tested directly.
 */
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"

#include <QTest>
#include <QTextCodec>

#include <memory>

namespace {

std::unique_ptr<MainWindow> StartWithLanguage(int language)
{
    // The store is cleared so that no setting from an earlier test leaks in; the language must be
    // stored before the window is built, because the table follows the language at start.
    TestSupport::ClearSettingsStore();
    TestSupport::StoreSetting("appVersion", "1.20.10");
    TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
    TestSupport::StoreSetting("language", language);
    return std::make_unique<MainWindow>();
}

QByteArray RowBytes(const CjkLabel &row)
{
    // QByteArray(const char *) stops at the first zero byte, so this yields the row's bytes up to
    // the terminator.
    return QByteArray(row.bytes.data());
}

} // namespace

class CjkLabelsTest : public QObject
{
    Q_OBJECT

private slots:
    void otherLanguagesHaveNoTable()
    {
        const auto window = StartWithLanguage(3);
        CMainApp *app = PartsOf(*window).mainApp;
        QVERIFY(app->cjkLabels.isEmpty());
        QCOMPARE(app->CjkLabelToHex(QString::fromUtf8("濕度 ％R.H. 45")), QString(">NoStr<"));
        char buffer[CjkLabel::kSize];
        // The buffer is filled with 'x' so that an unchanged first byte proves FindCjkLabel wrote
        // nothing.
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        QVERIFY(app->FindCjkLabel("EH", buffer).isEmpty());
        QCOMPARE(buffer[0], 'x');
    }

    void tableFollowsTheLanguageAtStart_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("Chinese") << 0 << 78 << QString::fromUtf8("參數 & 配置")
                                 << QString::fromUtf8("正在記錄");
        QTest::newRow("Japanese") << 9 << 79 << QString::fromUtf8("仕様及び設定")
                                  << QString::fromUtf8("サマータイム");
    }
    void tableFollowsTheLanguageAtStart()
    {
        QFETCH(int, language);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const auto window = StartWithLanguage(language);
        CMainApp *app = PartsOf(*window).mainApp;
        QCOMPARE(app->cjkLabels.size(), rows);
        QCOMPARE(app->cjkLabels.first().label, first);
        QCOMPARE(app->cjkLabels.last().label, last);
        // The language setting is switched after start, and the loaded table must stay as it was.
        app->settings.language = language == 0 ? 9 : 0;
        QCOMPARE(app->cjkLabels.first().label, first);
    }

    // Every row is its label in the code page, apart from the Chinese rows that
    // write a degree sign or a full-width colon.
    void rowsAreTheLabelsInTheirCodePage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("codec");
        QTest::newRow("Chinese GBK") << 0 << QByteArray("GBK");
        QTest::newRow("Japanese Shift-JIS") << 9 << QByteArray("Shift-JIS");
    }
    void rowsAreTheLabelsInTheirCodePage()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, codec);
        QTextCodec *textCodec = QTextCodec::codecForName(codec);
        QVERIFY(textCodec);
        // Each key is a Chinese row label, and each value is the text whose code-page bytes that
        // row actually holds.
        const QHash<QString, QString> exceptions = {
            {QString::fromUtf8("華氏度 °F"), "Fahrenheit °F"},
            {QString::fromUtf8("温度 \\C"), QString::fromUtf8("温度 °C")},
            {QString::fromUtf8("温度 \\F"), QString::fromUtf8("温度 °F")},
            {QString::fromUtf8("描述:"), QString::fromUtf8("描述：")},
            {QString::fromUtf8("備註:"), QString::fromUtf8("備註：")},
        };
        const auto window = StartWithLanguage(language);
        for (const CjkLabel &row : PartsOf(*window).mainApp->cjkLabels) {
            // Japanese rows are compared against their labels unchanged.
            const QString text = language == 0 ? exceptions.value(row.label, row.label) : row.label;
            QCOMPARE(RowBytes(row), textCodec->fromUnicode(text));
            QVERIFY(RowBytes(row).size() <= 62);
        }
    }

    void documentedRows_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hex");
        QTest::newRow("humidity with value")
            << 0 << QString::fromUtf8("濕度 ％R.H. 45.5") << QString::fromUtf8("濕度 ％R.H.")
            << "9DF1B6C820A3A5522E482E";
        QTest::newRow("very high with colon")
            << 0 << QString::fromUtf8("很高: 3") << QString::fromUtf8("很高:") << "BADCB8DF3A";
        QTest::newRow("very high")
            << 0 << QString::fromUtf8("很高") << QString::fromUtf8("很高") << "BADCB8DF";
        QTest::newRow("Fahrenheit")
            << 0 << QString::fromUtf8("華氏度 °F") << QString::fromUtf8("華氏度 °F")
            << "46616872656E6865697420A1E346";
        QTest::newRow("degrees Celsius") << 0 << QString::fromUtf8("温度 \\C 21.0")
                                         << QString::fromUtf8("温度 \\C") << "CEC2B6C820A1E343";
        QTest::newRow("description") << 0 << QString::fromUtf8("描述: Truck")
                                     << QString::fromUtf8("描述:") << "C3E8CAF6A3BA";
        QTest::newRow("remark") << 0 << QString::fromUtf8("備註:") << QString::fromUtf8("備註:")
                                << "82E4D45DA3BA";
        QTest::newRow("start time") << 9 << QString::fromUtf8("開始時間: 12:00")
                                    << QString::fromUtf8("開始時間:") << "8A4A8E6E8E9E8AD43A";
        QTest::newRow("EH with colon") << 9 << "EH: 40.0"
                                       << "EH:"
                                       << "45483A";
        QTest::newRow("EH") << 9 << "EH"
                            << "EH"
                            << "4548";
        QTest::newRow("H") << 9 << "H 2"
                           << "H"
                           << "48";
        QTest::newRow("Celsius") << 9 << QString::fromUtf8("温度(°C)")
                                 << QString::fromUtf8("温度(°C)") << "89B7937828818B4329";
    }
    void documentedRows()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, hex);
        const auto window = StartWithLanguage(language);
        CMainApp *app = PartsOf(*window).mainApp;
        QCOMPARE(app->CjkLabelToHex(text), hex);
        char buffer[CjkLabel::kSize];
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        QCOMPARE(app->FindCjkLabel(text, buffer), label);
        const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
        // One byte past the row's bytes is compared as well, to check the terminating zero.
        QCOMPARE(QByteArray(buffer, bytes.size() + 1), bytes + '\0');
        // StrLen128 counts up to that zero, so it must equal the number of row bytes.
        QCOMPARE(CMainApp::StrLen128(buffer), bytes.size());
    }

    void textWithoutLabelMatchesNothing()
    {
        const auto window = StartWithLanguage(9);
        QCOMPARE(PartsOf(*window).mainApp->CjkLabelToHex("Temperature"), QString(">NoStr<"));
        // Only the first byte is 'x' and the rest are zero, which is enough to see whether
        // anything was written.
        char buffer[CjkLabel::kSize] = {'x'};
        QVERIFY(PartsOf(*window).mainApp->FindCjkLabel("Temperature", buffer).isEmpty());
        QCOMPARE(buffer[0], 'x');
    }

    void addedRowsKeepTheirBytesUpToTheFirstZero()
    {
        const auto window = StartWithLanguage(3);
        CMainApp *app = PartsOf(*window).mainApp;
        // AddCjkLabel returns the new row count, here 1 and then 2 on the empty table of language
        // 3; the hex is read in pairs separated by blanks.
        QCOMPARE(app->AddCjkLabel("ab", "41 4a"), 1);
        QCOMPARE(app->AddCjkLabel("a", "41  42"), 2);
        // "abc" matches the row "ab" and gives 414A, while "a" gives only 41 because the row's hex
        // stops at its first zero.
        QCOMPARE(app->CjkLabelToHex("abc"), QString("414A"));
        QCOMPARE(app->CjkLabelToHex("a"), QString("41"));
        // The doubled blank leaves a zero byte at index 1, so the row reads as "A" even though 'B'
        // is stored at index 2.
        QCOMPARE(RowBytes(app->cjkLabels.at(1)), QByteArray("A"));
        QCOMPARE(app->cjkLabels.at(1).bytes[2], 'B');
    }

    void strLenStopsAt128()
    {
        const QByteArray full(200, 'x');
        // A 200-byte run with no zero within reach is counted as 128, while a shorter string such
        // as "abc" is counted to its terminator.
        QCOMPARE(CMainApp::StrLen128(full.constData()), 128);
        QCOMPARE(CMainApp::StrLen128("abc"), 3);
    }
};

TALVERIN_TEST(CjkLabelsTest)
#include "CjkLabelsTest.moc"
