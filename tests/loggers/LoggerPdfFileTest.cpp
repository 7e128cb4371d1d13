/*
 * Checks how a logger's PDF report is found, copied, dated, saved and compared with a reference.
 * Each test plugs a data file, and often a report beside it, into its own FakeVolumes. It then
 * calls LoggerPdfFile's static functions with the data file's path, never the report's, so every
 * call goes through the same lookup of the report. The comparison rows show which differences
 * between the logger's report and a reference the check lets pass: text inside strings, some
 * digits of numbers, blanked colours and text positions a point apart.
 */
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"

#include "loggers/LoggerPdfFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class LoggerPdfFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    // Writes content under name in the temporary folder and returns its path, for use as the
    // source or reference a call reads.
    QString WriteFile(const QString &name, const QByteArray &content)
    {
        return WriteFileIn(folder, name, content);
    }

private slots:
    // One rule finds the logger's report beside its data file for every use of it: the copy of
    // a configuration, the creation time (Check Time), the saved copy and the double check. The
    // data file's name as the finder takes it, ".VXL" or the twin line's ".WYL"; no other name
    // has a report, even where a file of its name ending in ".PDF" lies beside it.
    void everyUseFindsTheReportBesideTheDataFile_data()
    {
        QTest::addColumn<QString>("dataFile");
        QTest::addColumn<QString>("report");
        QTest::newRow("VXL") << "LOG.VXL"
                             << "LOG.PDF";
        QTest::newRow("WYL") << "LOG.WYL"
                             << "LOG.PDF";
        // Only upper-case suffixes make a data file: both lower-case rows plant a report beside
        // the file and still expect none to be found.
        QTest::newRow("lower-case vxl") << "log.vxl" << QString();
        QTest::newRow("lower-case wyl") << "LOG.wyl" << QString();
        QTest::newRow("no suffix") << "LOG" << QString();
        // A name that is only the suffix has no base name to put '.PDF' after, so no report is
        // found.
        QTest::newRow("suffix alone") << ".VXL" << QString();
    }
    void everyUseFindsTheReportBesideTheDataFile()
    {
        QFETCH(QString, dataFile);
        QFETCH(QString, report);
        FakeVolumes volumes;
        const QString data = volumes.Plug("TakLcdMu", dataFile, "data");
        // The planted report is the data file's name with its last suffix replaced by '.PDF',
        // planted whether or not the row expects it to be found.
        const QString beside = volumes.Root("TakLcdMu") + QFileInfo(dataFile).completeBaseName();
        volumes.Plug("TakLcdMu", QFileInfo(beside).fileName() + ".PDF", "%PDF-1.4 beside");
        // The prepared report prints its creation time as day/month/two-digit year, so after the
        // copy CreatedAt reads 31/12/20 23:59:58 as 31 December 2020 at 23:59:58.
        const QByteArray prepared = "%PDF-1.4 (File Created at: 31/12/20 23:59:58)";
        const QString source = WriteFile("temp.pdf", prepared);
        const bool found = !report.isEmpty();
        QCOMPARE(LoggerPdfFile::ReportPath(data),
                 found ? volumes.Root("TakLcdMu") + report : QString());

        // Copy writes the source over the report beside the data file and leaves the data file's
        // bytes as they were; where no report path is found it fails.
        QCOMPARE(LoggerPdfFile::Copy(source, data), found);
        QCOMPARE(ReadWholeFile(data), QByteArray("data"));
        if (found)
            QCOMPARE(ReadWholeFile(volumes.Root("TakLcdMu") + report), prepared);
        QCOMPARE(LoggerPdfFile::CreatedAt(data, "File Created at:"),
                 found ? QDateTime(QDate(2020, 12, 31), QTime(23, 59, 58)) : QDateTime());
        const QString copy = folder.filePath("copy.pdf");
        // Removed first so a copy left by an earlier row cannot satisfy the comparison; with no
        // report, reading the copy must give empty bytes.
        QFile::remove(copy);
        QCOMPARE(LoggerPdfFile::SaveCopy(data, copy), found);
        QCOMPARE(ReadWholeFile(copy), found ? prepared : QByteArray());
        // Check compares the report now beside the data file with the source just copied there, so
        // it matches exactly when a report was found.
        QCOMPARE(LoggerPdfFile::Check(data, source), found);
    }

    void createdAt_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("printed time") << QByteArray("BT (File Created at: 31/12/20 23:59:58) Tj ET")
                                      << QDateTime(QDate(2020, 12, 31), QTime(23, 59, 58));
        // The time may sit in the label's own string or, when that string holds only blanks, in a
        // later string. Without the label, without the closing parenthesis, or with text that is
        // no time, the result is an invalid QDateTime.
        QTest::newRow("time in a string of its own")
            << QByteArray(
                   "BT (File Created at:   ) Tj ET BT 100 Tz 700 500 Td (31/12/20 23:59:58) Tj ET")
            << QDateTime(QDate(2020, 12, 31), QTime(23, 59, 58));
        QTest::newRow("no label") << QByteArray("BT (Created 31/12/20 23:59:58) Tj ET")
                                  << QDateTime();
        QTest::newRow("no closing parenthesis")
            << QByteArray("(File Created at: 31/12/20 23:59:58") << QDateTime();
        QTest::newRow("garbage value") << QByteArray("(File Created at: soon)") << QDateTime();
    }
    void createdAt()
    {
        QFETCH(QByteArray, content);
        QFETCH(QDateTime, expected);
        FakeVolumes volumes;
        const QString data = volumes.Plug("TakLcd", "LOG.VXL", "data");
        volumes.Plug("TakLcd", "LOG.PDF", content);
        QCOMPARE(LoggerPdfFile::CreatedAt(data, "File Created at:"), expected);
    }

    void checksAgainstReference_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<bool>("matches");
        const QByteArray page = "q 10 20 m\n 123 456 l\nBT (Serial AB) Tj ET";
        QTest::newRow("identical") << page << page << true;
        // Report and reference must be the same length: one trailing blank fails though the rest
        // is identical.
        QTest::newRow("one byte longer") << page + " " << page << false;
        QTest::newRow("string text differs")
            << page << QByteArray(page).replace("(Serial AB)", "(Serial ZZ)") << true;
        // In this number the first digit may differ but the second may not: 123 against 923
        // passes, 123 against 193 fails.
        QTest::newRow("curve coordinate, first digit")
            << QByteArray(" 123 l\n") << QByteArray(" 923 l\n") << true;
        QTest::newRow("curve coordinate, second digit")
            << QByteArray(" 123 l\n") << QByteArray(" 193 l\n") << false;
        // A negative number, and the number after 'rg', pass with every digit shown differing.
        QTest::newRow("negative number") << QByteArray(" -12 x") << QByteArray(" -98 x") << true;
        QTest::newRow("colour rg 1") << QByteArray("rg 1234") << QByteArray("rg 1999") << true;
        QTest::newRow("other difference") << QByteArray("abc") << QByteArray("abd") << false;
        // The reference may hold blanks where the logger wrote its colour values: 18 blanks here,
        // the length of '0.90 0.00 0.000 rg'.
        QTest::newRow("logger colour blanked")
            << QByteArray("q 0.90 0.00 0.000 rg Q") << QByteArray("q " + QByteArray(18, ' ') + " Q")
            << true;
        // The logger writes two text positions one point left of the reference's; a report
        // whose text stands right of the reference's differs.
        QTest::newRow("text at 370 moved to 371") << QByteArray("BT 370 521 Td (a) Tj ET")
                                                  << QByteArray("BT 371 521 Td (a) Tj ET") << true;
        QTest::newRow("text at 380 moved to 381") << QByteArray("BT 380 521 Td (a) Tj ET")
                                                  << QByteArray("BT 381 521 Td (a) Tj ET") << true;
        QTest::newRow("text at 381 where the reference has 380")
            << QByteArray("BT 381 521 Td (a) Tj ET") << QByteArray("BT 380 521 Td (a) Tj ET")
            << false;
        // A box in the report passes against a different box of the same length in the reference.
        QTest::newRow("box replaced in reference")
            << QByteArray("100 100  0  0 re") << QByteArray("130 399 10 10 re") << true;
        // Parentheses pair by order, not by nesting: the first '(' pairs with the first ')', so
        // 'b' lies inside the string opened at the start and its difference passes. In the next
        // row 'b' lies between two strings and fails.
        QTest::newRow("n-th open pairs with n-th close")
            << QByteArray("((a)b)") << QByteArray("((x)y)") << true;
        QTest::newRow("difference outside every string")
            << QByteArray("(a)b(c)") << QByteArray("(a)x(c)") << false;
        // Damaged report: every string opened before the first one closes.
        const int nested = 30000;
        const QByteArray closes(nested, ')');
        // Both sides are 60000 bytes, and the first ')' of each stands at byte 30000. Everything
        // before it is therefore string text, so 29999 'x' against 29999 '(' pass.
        QTest::newRow("strings nested deep") << QByteArray(nested, '(') + closes
                                             << "(" + QByteArray(nested - 1, 'x') + closes << true;
    }
    void checksAgainstReference()
    {
        QFETCH(QByteArray, report);
        QFETCH(QByteArray, reference);
        QFETCH(bool, matches);
        FakeVolumes volumes;
        const QString data = volumes.Plug("TakLcd", "LOG.VXL", "data");
        volumes.Plug("TakLcd", "LOG.PDF", report);
        QCOMPARE(LoggerPdfFile::Check(data, WriteFile("reference.pdf", reference)), matches);
        // A reference that does not exist never matches.
        QVERIFY(!LoggerPdfFile::Check(data, folder.filePath("missing.pdf")));
    }
};

TALVERIN_TEST(LoggerPdfFileTest)
#include "LoggerPdfFileTest.moc"
