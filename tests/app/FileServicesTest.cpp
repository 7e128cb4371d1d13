/*
 * Calls the file helpers of CFile and AppState directly on small files in a temporary folder:
 * appending text, probing a recording's model byte, copying a recording under a new serial and
 * device name, and merging two recordings or two tables. Each test writes its inputs through
 * Write, runs one helper and compares the bytes with offsets worked out in the test, covering
 * stale outputs, short or missing inputs and an output that would overwrite its input.
 */
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"

#include "app/AppState.h"
#include "app/CFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class FileServicesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QString Write(const QString &name, const QByteArray &content)
    {
        return WriteFileIn(folder, name, content);
    }

    // Each byte is fill plus its index modulo 7, so 'a' gives "abcdefgab…", and a byte taken from
    // the wrong offset shows as a mismatch.
    static QByteArray Recording(int size, char fill)
    {
        QByteArray bytes(size, fill);
        for (int i = 0; i < size; ++i)
            bytes[i] = char(fill + i % 7);
        return bytes;
    }

private slots:
    void appendText()
    {
        const QString path = folder.filePath("audit.txt");
        CFile::AppendText(path, "one\r\n");
        // The second text has no line end and none is added: appends are joined exactly as given.
        CFile::AppendText(path, "two");
        QCOMPARE(ReadWholeFile(path), QByteArray("one\r\ntwo"));
    }

    void modelProbes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("model");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("one byte") << QByteArray("\x01") << 0;
        QTest::newRow("TakLcdMu") << QByteArray("\x00\x12\x01\x14", 4) << 18;
        // 0xF0 coming back as 240 shows the model byte is read unsigned; files shorter than two
        // bytes and a missing file give 0.
        QTest::newRow("high byte") << QByteArray("\x00\xF0", 2) << 0xF0;
    }
    void modelProbes()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, model);
        const QString path = Write("probe.vxl", content);
        QCOMPARE(CFile::ReadVxlModel(path), model);
        QCOMPARE(CFile::ReadVxlModel(folder.filePath("missing.vxl")), 0);
    }

    void renameWritesSerialAndDeviceName()
    {
        QByteArray source = Recording(2048, 'a');
        source.replace(181, 9, "AB1234567");
        const QString sourcePath = Write("AB1234567_0004.vxl", source);
        QTemporaryDir output;
        // The serial goes into the 17-byte field at 181 and the device name into the one at 164,
        // both zero-padded; the rest is copied unchanged, the name keeps the source's _0004, and
        // the source stays as it was.
        QVERIFY(CFile::RenameVxl(sourcePath, output.path(), "XY000123", "TakLcdMu"));
        const QByteArray written = ReadWholeFile(output.filePath("XY000123_0004.vxl"));
        QCOMPARE(written.size(), source.size());
        QCOMPARE(written.mid(181, 17), QByteArray("XY000123").leftJustified(17, '\0'));
        QCOMPARE(written.mid(164, 17), QByteArray("TakLcdMu").leftJustified(17, '\0'));
        QCOMPARE(written.left(164), source.left(164));
        QCOMPARE(written.mid(198), source.mid(198));
        QCOMPARE(ReadWholeFile(sourcePath), source);
    }

    void renameRefusesBadTexts_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("deviceName");
        QTest::newRow("serial too long") << "XY0001234567890123"
                                         << "TakLcd";
        // 17 characters are refused although the field holds 17 bytes.
        QTest::newRow("device name too long") << "XY000123"
                                              << "TakLcdMuTakLcdMuX";
        QTest::newRow("serial with path") << "../XY"
                                          << "TakLcd";
        QTest::newRow("empty serial") << ""
                                      << "TakLcd";
    }
    void renameRefusesBadTexts()
    {
        QFETCH(QString, serial);
        QFETCH(QString, deviceName);
        QTemporaryDir output;
        const QString sourcePath = Write("AB1_0001.vxl", Recording(1024, 'a'));
        QVERIFY(!CFile::RenameVxl(sourcePath, output.path(), serial, deviceName));
        QVERIFY(QDir(output.path()).isEmpty());
    }

    void renameShortSourceAndTruncation()
    {
        QTemporaryDir output;
        const QString target = output.filePath("XY000123_0001.vxl");
        QFile stale(target);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(5000, 'z'));
        stale.close();
        const QString sourcePath = Write("AB1_0001.vxl", QByteArray("\x00\x11short", 7));
        QVERIFY(CFile::RenameVxl(sourcePath, output.path(), "XY000123", "TakLcd"));
        const QByteArray written = ReadWholeFile(target);
        // 198 is the end of the serial field (164 + 17 + 17): a shorter source is zero-padded to
        // it, and the 5000-byte stale target is cut down, not partly overwritten.
        QCOMPARE(written.size(), 198);
        QCOMPARE(written.left(7), QByteArray("\x00\x11short", 7));
        QCOMPARE(written.mid(7, 157), QByteArray(157, '\0'));
    }

    void mergeVxl()
    {
        QByteArray first = Recording(1024 + 4 * 3, 'a');
        QByteArray second = Recording(1024 + 4 * 2, 'A');
        const QString firstPath = Write("AB1_T.vxl", first);
        const QString secondPath = Write("AB1_H.vxl", second);
        QTemporaryDir output;
        const QString stale = output.filePath("AB1_merge.vxl");
        QFile file(stale);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(9000, 'z'));
        file.close();

        // The output keeps the first name up to its underscore, so AB1_T.vxl gives AB1_merge.vxl,
        // and the stale 9000-byte file becomes exactly the first recording's size.
        QCOMPARE(AppState::MergeVxl(firstPath, secondPath, output.path()), stale);
        const QByteArray merged = ReadWholeFile(stale);
        QCOMPARE(merged.size(), first.size());
        QCOMPARE(merged.left(1024), first.left(1024));
        // After the 1024-byte head each 4-byte record takes two bytes from the first recording and
        // two from the second; the third record has no partner and gets zeros.
        for (int s = 1024; s < 1024 + 8; s += 4) {
            QCOMPARE(merged.mid(s, 2), first.mid(s, 2));
            QCOMPARE(merged.mid(s + 2, 2), second.mid(s + 2, 2));
        }
        QCOMPARE(merged.mid(1032), first.mid(1032, 2) + QByteArray(2, '\0'));
    }

    void mergeVxlShortFirstAndSafety()
    {
        const QString firstPath = Write("CD2.vxl", QByteArray("\x00\x12", 2));
        const QString secondPath = Write("CD2_H.vxl", "xyz");
        QTemporaryDir output;
        const QString path = AppState::MergeVxl(firstPath, secondPath, output.path());
        // Without an underscore the whole name comes before _merge.vxl, and a 2-byte first file is
        // zero-padded to the 1024-byte head.
        QCOMPARE(path, output.filePath("CD2.vxl_merge.vxl"));
        QCOMPARE(ReadWholeFile(path), QByteArray("\x00\x12", 2) + QByteArray(1022, '\0'));
        QVERIFY(
            AppState::MergeVxl(firstPath, folder.filePath("missing.vxl"), output.path()).isEmpty());
        const QString input = Write("EF3_merge.vxl", "keep");
        // The output name would be the input itself, so the merge is refused and the input keeps
        // its bytes.
        QVERIFY(AppState::MergeVxl(input, input, folder.path()).isEmpty());
        QCOMPARE(ReadWholeFile(input), QByteArray("keep"));
    }

    void mergeDbf()
    {
        const QString first = Write("ref_temp.dbf", "A\t1\r\n-------\r\n--------------B\r\nC\r\nD");
        const QString second =
            Write("ref_hum.dbf", "x\ty\tz\t45.5\r\nx\ty\tz\t46\t\r\nshort\tline\r\n");
        QTemporaryDir output;
        QVERIFY(AppState::MergeDbf(first, second, output.path()));
        QCOMPARE(ReadWholeFile(output.filePath("ref_temp_merge.dbf")),
                 QByteArray("A\t145.5\r\n46\r\nB0\r\nC0\r\nD0\r\n"));
        QVERIFY(!AppState::MergeDbf(first, folder.filePath("missing.dbf"), output.path()));
        const QString noSuffix = Write("reference", "R");
        QVERIFY(AppState::MergeDbf(noSuffix, second, folder.path()));
        QCOMPARE(ReadWholeFile(noSuffix), QByteArray("R"));
        // The suffix goes before the extension, or at the end without one, and the input is not
        // touched.
        QCOMPARE(ReadWholeFile(folder.filePath("reference_merge")), QByteArray("R45.5\r\n"));
    }
};

TALVERIN_TEST(FileServicesTest)
#include "FileServicesTest.moc"
