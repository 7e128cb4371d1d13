/*
 * Checks CFile::ExportText by writing small row lists and a filled report table into temporary
 * files and comparing the bytes read back. The layout follows the file's own suffix whatever its
 * case or folder: .txt pads heading cells with extra tabs, .csv takes its separator and decimal
 * mark from the two indices, and other suffixes give plain tab-separated text. A failed export
 * must return false without touching an earlier file or the target of a symbolic link under the
 * name. A translated heading is written as Latin-1 when it fits, and otherwise as UTF-8 after a
 * byte-order mark.
 */
#include "common/FakeVolumes.h"
#include "common/FileSizeLimit.h"
#include "common/TestRegistry.h"
#include "views/TableFixture.h"

#include "app/CFile.h"
#include "app/LanguageSetting.h"
#include "views/CTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

const QDateTime kStart(QDate(2020, 5, 19), QTime(14, 0));
// Elapsed values are date-times from a UTC base, which has no daylight-saving shifts. Index 2 adds
// 600 s, printed as 000 00:10:00 and 14:10:00.
const QDateTime kElapsedBase(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);

// texts and texts2 hold each logger's already formatted first and second values, so the export
// prints them as given, leading space included.
DataRow Row(int index, const QStringList &texts, const QStringList &texts2 = {})
{
    DataRow row;
    row.time = kStart.addSecs(index * 300);
    row.elapsed = kElapsedBase.addSecs(index * 300);
    row.texts = texts;
    row.texts2 = texts2;
    return row;
}

// Two rows of one logger whose value labels are given.
QList<DataRow> OneLogger()
{
    QList<DataRow> rows{Row(0, {" 5.25"}), Row(2, {"-3.50"})};
    // Only the first row carries the heading labels. The export numbers rows by position, so
    // Row(0) and Row(2) print as 1 and 2.
    rows.first().labels = QStringList{"#", "Elapsed", "Time", "Internal T.°C"};
    return rows;
}

// Two humidity loggers, each with its temperature and humidity column.
QList<DataRow> TwoHumidityLoggers()
{
    // In this single row B has no values ("  -  "). The heading lists temperature then humidity
    // for each logger, and the export interleaves texts and texts2 in that order: 5.25, 50.00,
    // then B's two dashes.
    QList<DataRow> rows{Row(0, {" 5.25", "  -  "}, {"50.00", "  -  "})};
    rows.first().labels =
        QStringList{"#", "Elapsed", "Time", "A T.°C", "A R.H.%", "B T.°C", "B R.H.%"};
    return rows;
}

QByteArray Export(const QString &name, const QList<int> &selection, const QList<DataRow> &rows,
                  int separator, int decimal)
{
    // The folder and its file are removed on return, so the bytes are read back before then.
    // mkpath creates subfolders such as report.CSV.d named in the file name.
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A false result becomes the text "failed", which matches no expected content.
    if (!CFile::ExportText(path, selection, rows, separator, decimal))
        return "failed";
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class ExportTest : public QObject
{
    Q_OBJECT

private slots:
    void exportOneLogger_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("decimal");
        QTest::addColumn<QByteArray>("expected");
        // The .txt heading has a second tab after Elapsed, Date and Time, and rows do not. The
        // decimal index is ignored, so 5.25 keeps its point, and every line ends with a separator
        // before CRLF.
        QTest::newRow("text") << "r.txt" << 1 << 1
                              << QByteArray("#\tElapsed\t\tDate\t\tTime\t\tInternal T.\xB0"
                                            "C\t\r\n"
                                            "1\t000 00:00:00\t19/05/2020\t14:00:00\t 5.25\t\r\n"
                                            "2\t000 00:10:00\t19/05/2020\t14:10:00\t-3.50\t\r\n");
        QTest::newRow("text upper-case name")
            << "REPORT.TXT" << 1 << 1
            << QByteArray("#\tElapsed\t\tDate\t\tTime\t\tInternal T.\xB0"
                          "C\t\r\n"
                          "1\t000 00:00:00\t19/05/2020\t14:00:00\t 5.25\t\r\n"
                          "2\t000 00:10:00\t19/05/2020\t14:10:00\t-3.50\t\r\n");
        // Any other suffix, here .dat, gives single tabs throughout.
        QTest::newRow("plain, tab")
            << "r.dat" << 1 << 1
            << QByteArray("#\tElapsed\tDate\tTime\tInternal T.\xB0"
                          "C\t\r\n"
                          "1\t000 00:00:00\t19/05/2020\t14:00:00\t 5.25\t\r\n"
                          "2\t000 00:10:00\t19/05/2020\t14:10:00\t-3.50\t\r\n");
        // Only the file's own suffix counts; a folder named like a CSV or text file changes
        // nothing.
        QTest::newRow("text in a folder named like a CSV")
            << "report.CSV.d/r.txt" << 1 << 1
            << QByteArray("#\tElapsed\t\tDate\t\tTime\t\tInternal T.\xB0"
                          "C\t\r\n"
                          "1\t000 00:00:00\t19/05/2020\t14:00:00\t 5.25\t\r\n"
                          "2\t000 00:10:00\t19/05/2020\t14:10:00\t-3.50\t\r\n");
        QTest::newRow("plain in a folder named like a text")
            << "notes.txt.d/r.dat" << 1 << 1
            << QByteArray("#\tElapsed\tDate\tTime\tInternal T.\xB0"
                          "C\t\r\n"
                          "1\t000 00:00:00\t19/05/2020\t14:00:00\t 5.25\t\r\n"
                          "2\t000 00:10:00\t19/05/2020\t14:10:00\t-3.50\t\r\n");
        // Separator index 1 is ';'. Decimal index 0 keeps '.', while index 1 gives ',', as in the
        // upper-case row below, where the heading label is changed too.
        QTest::newRow("csv ; .") << "r.csv" << 1 << 0
                                 << QByteArray("#;Elapsed;Date;Time;Internal T.\xB0"
                                               "C;\r\n"
                                               "1;000 00:00:00;19/05/2020;14:00:00; 5.25;\r\n"
                                               "2;000 00:10:00;19/05/2020;14:10:00;-3.50;\r\n");
        // Index 2 separates with ',', so every field that holds the ',' decimal mark is put in
        // double quotes, the heading's Internal T,°C included.
        QTest::newRow("csv , , quoted")
            << "r.csv" << 2 << 1
            << QByteArray("#,Elapsed,Date,Time,\"Internal T,\xB0"
                          "C\",\r\n"
                          "1,000 00:00:00,19/05/2020,14:00:00,\" 5,25\",\r\n"
                          "2,000 00:10:00,19/05/2020,14:10:00,\"-3,50\",\r\n");
        QTest::newRow("csv upper-case name")
            << "REPORT.CSV" << 1 << 1
            << QByteArray("#;Elapsed;Date;Time;Internal T,\xB0"
                          "C;\r\n"
                          "1;000 00:00:00;19/05/2020;14:00:00; 5,25;\r\n"
                          "2;000 00:10:00;19/05/2020;14:10:00;-3,50;\r\n");
        // An index outside the known ones falls back to ';'.
        QTest::newRow("unknown separator index")
            << "r.csv" << 7 << 0
            << QByteArray("#;Elapsed;Date;Time;Internal T.\xB0"
                          "C;\r\n"
                          "1;000 00:00:00;19/05/2020;14:00:00; 5.25;\r\n"
                          "2;000 00:10:00;19/05/2020;14:10:00;-3.50;\r\n");
    }
    void exportOneLogger()
    {
        QFETCH(QString, name);
        QFETCH(int, separator);
        QFETCH(int, decimal);
        QFETCH(QByteArray, expected);
        QCOMPARE(Export(name, {0}, OneLogger(), separator, decimal), expected);
    }

    void humidityLoggers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("text") << "r.txt"
                              << QByteArray(
                                     "#\tElapsed\t\tDate\t\tTime\t\tA T.\xB0"
                                     "C\tA R.H.%\tB T.\xB0"
                                     "C\tB R.H.%\t\r\n"
                                     "1\t000 00:00:00\t19/05/2020\t14:00:00\t 5.25\t\t\t50.00"
                                     "\t\t  -  \t\t\t  -  \t\t\r\n");
        QTest::newRow("csv") << "r.csv"
                             << QByteArray("#;Elapsed;Date;Time;A T.\xB0"
                                           "C;A R.H.%;B T.\xB0"
                                           "C;B R.H.%;\r\n"
                                           "1;000 00:00:00;19/05/2020;14:00:00; 5.25;50.00;  -  ;"
                                           "  -  ;\r\n");
    }
    void humidityLoggers()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        // Selection {0, 1} exports both loggers, and separator 1 with decimal 0 gives ';' and '.'.
        QCOMPARE(Export(name, {0, 1}, TwoHumidityLoggers(), 1, 0), expected);
    }

    void noRows()
    {
        // With no rows only a placeholder line is written, and its shape depends on the suffix.
        QCOMPARE(Export("r.txt", {0}, {}, 1, 0), QByteArray("No data...\r\n"));
        QCOMPARE(Export("r.csv", {0}, {}, 1, 1), QByteArray("No data,,,\r\n"));
    }

    void unwritablePath()
    {
        QVERIFY(!CFile::ExportText("/nonexistent-folder/r.csv", {0}, OneLogger(), 1, 0));
    }

    void failedWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("text") << "r.txt";
        QTest::newRow("csv") << "r.csv";
    }
    void failedWriteKeepsTheEarlierFile()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QByteArray earlier("an earlier export\r\n");
        // An earlier export sits under the name before the failing write.
        const QString path = WriteFileIn(folder, name, earlier);
        QVERIFY(!path.isEmpty());
        {
            // While fullDisk is in scope, files cannot grow past 64 bytes, fewer than the export
            // needs. active confirms the limit took effect, and the block ends the limit before
            // the file is read back.
            const FileSizeLimit fullDisk(64);
            QVERIFY(fullDisk.active);
            QVERIFY(!CFile::ExportText(path, {0}, OneLogger(), 1, 0));
        }
        QCOMPARE(ReadWholeFile(path), earlier);
        // Listing hidden files too shows that no temporary or partial file was left beside the
        // kept one.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void linkUnderTheNameIsNotFollowed_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to a file") << true;
        QTest::newRow("dangling link") << false;
    }
    void linkUnderTheNameIsNotFollowed()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir folder;
        const QString target = folder.filePath("target.txt");
        // When targetExists is false the link dangles, the case where following it would create
        // the target.
        if (targetExists)
            QVERIFY(!WriteFileIn(folder, "target.txt", "kept").isEmpty());
        const QString link = folder.filePath("r.csv");
        QVERIFY(QFile::link(target, link));
        // Exporting through a symbolic link must fail; the target keeps its content or stays
        // absent, and the link stays a link.
        QVERIFY(!CFile::ExportText(link, {0}, OneLogger(), 1, 0));
        QCOMPARE(QFileInfo::exists(target), targetExists);
        if (targetExists)
            QCOMPARE(ReadWholeFile(target), QByteArray("kept"));
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void exportsTheReportTable()
    {
        TableFixture fixture;
        // One model-17 logger with two readings, whose second row reads 000 00:10:00 and 14:10:00.
        // The header is filled before the report, and dataRows is what the export receives.
        fixture.Add(17, {5.25, 6.5}, {}, 600, kStart);
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        table.FillReport(&fixture.table, {0});
        QCOMPARE(Export("r.csv", {0}, table.dataRows, 1, 0),
                 QByteArray("#;Elapsed;Date;Time;Internal T.\xB0"
                            "C;\r\n"
                            "1;000 00:00:00;19/05/2020;14:00:00; 5.25;\r\n"
                            "2;000 00:10:00;19/05/2020;14:10:00; 6.50;\r\n"));
    }

    // A heading that Latin-1 holds keeps the Latin-1 bytes; one that needs more characters is
    // UTF-8 after a byte-order mark and reads back as the interface's column names.
    void headingInTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("English") << kLanguageEnglish << false;
        QTest::newRow("German") << kLanguageGerman << false;
        QTest::newRow("Chinese") << kLanguageChinese << true;
        QTest::newRow("Japanese") << kLanguageJapanese << true;
        QTest::newRow("Vietnamese") << kLanguageVietnamese << true;
    }
    void headingInTheInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, utf8);
        // The translator is installed before the table is filled, so headings come from that
        // language. It is removed right after the export, before any check can return and before
        // catalogue is destroyed.
        QTranslator catalogue;
        if (language != kLanguageEnglish) {
            QVERIFY(catalogue.load(TranslationResource(language)));
            QCoreApplication::installTranslator(&catalogue);
        }
        TableFixture fixture;
        fixture.Add(17, {5.25, 6.5}, {}, 600, kStart);
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        table.FillReport(&fixture.table, {0});
        const QByteArray bytes = Export("r.csv", {0}, table.dataRows, 1, 0);
        QCoreApplication::removeTranslator(&catalogue);

        // QTranslator::translate returns an empty string for text it does not translate, so the
        // source text is used in that case.
        auto translated = [&](const char *context, const char *source) {
            const QString translation = catalogue.translate(context, source);
            return translation.isEmpty() ? QString(source) : translation;
        };
        const QString heading = "#;" + translated("CTable", "Elapsed") + ";" +
                                translated("CFile", "Date") + ";" + translated("CTable", "Time") +
                                ";" + translated("CTable", "Internal T.") + "°C;\r\n";
        const QString rows = "1;000 00:00:00;19/05/2020;14:00:00; 5.25;\r\n"
                             "2;000 00:10:00;19/05/2020;14:10:00; 6.50;\r\n";
        // For English the bytes are also checked literally, so a wrong heading cannot pass through
        // matching translate calls.
        if (language == kLanguageEnglish)
            QCOMPARE(bytes, QByteArray("#;Elapsed;Date;Time;Internal T.\xB0"
                                       "C;\r\n"
                                       "1;000 00:00:00;19/05/2020;14:00:00; 5.25;\r\n"
                                       "2;000 00:10:00;19/05/2020;14:10:00; 6.50;\r\n"));
        // A heading that Latin-1 can hold is written without a byte-order mark and compared as
        // Latin-1 bytes.
        if (!utf8) {
            QCOMPARE(bytes, (heading + rows).toLatin1());
            return;
        }
        // UTF-8 output starts with the byte-order mark EF BB BF, and the rest decodes to the
        // heading and rows.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(bytes.mid(3)), heading + rows);
        QVERIFY2(!heading.contains('?'), qPrintable(heading));
    }
};

TALVERIN_TEST(ExportTest)
#include "ExportTest.moc"
