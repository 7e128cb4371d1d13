/*
 * Checks how CFile keeps a sensor's calibration in an INI file. SaveCalibration writes the
 * record's cal data under CalHomePath, into a file named from the sensor id. ReadCalibration fills
 * a SettingsRecord from such a file and returns whether it accepted it. FilledRecord gives every
 * calibration array distinct values, so a round trip shows any key that was dropped or written
 * under the wrong name. The other slots check which keys are written, how a [calTable] section is
 * read, which files are refused without touching the record, and how a sensor id becomes a file
 * name.
 */
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/CFile.h"
#include "app/SettingsRecord.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class CFileCalibrationTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QString WriteIni(const QString &name, const QByteArray &content)
    {
        return WriteFileIn(folder, name, content);
    }

    // Each array index gets its own value: index 2 gives calRef 2.25, calLogg 1.5 and calCoeff
    // 3e-6. calNbPoint 3 and calNbPointHum 2 are below the seven slots, yet roundTrip still
    // compares all seven.
    static SettingsRecord FilledRecord()
    {
        SettingsRecord settings;
        CalibrationRecord &cal = settings.cal;
        cal.sensorId = "AB123456";
        cal.calDate = QDate(2024, 3, 9);
        cal.calDue = QDate(2025, 3, 9);
        cal.calNbPoint = 3;
        for (int i = 0; i < 7; ++i) {
            cal.calRef[i] = i + 0.25;
            cal.calLogg[i] = i - 0.5;
            cal.calCoeff[i] = 1e-6 * (i + 1);
            cal.calAdj[i] = -i;
            cal.calNewErr[i] = 0.01 * i;
            cal.calNewVal[i] = 10.0 * i;
            cal.calRefHum[i] = 30.0 + i;
            cal.calLoggHum[i] = 31.0 + i;
            cal.calAdjHum[i] = 0.5 * i;
            cal.calNewErrHum[i] = 0.1 * i;
            cal.calNewValHum[i] = 40.0 + i;
        }
        cal.calNbPointHum = 2;
        cal.calCoeffHumC0 = 1.5;
        cal.calCoeffHumC1 = 0.98;
        settings.appVersion = "1.20.10";
        return settings;
    }

private slots:
    void roundTrip()
    {
        SettingsRecord saved = FilledRecord();
        saved.CalHomePath = folder.path();
        // false asks for the plain name, the sensor id plus .ini, with no time stamp;
        // timeStampedName covers the other case.
        QVERIFY(CFile::SaveCalibration(&saved, false));
        const QString path = folder.filePath("AB123456.ini");
        QVERIFY(QFileInfo::exists(path));

        SettingsRecord read;
        QVERIFY(CFile::ReadCalibration(path, &read));
        const CalibrationRecord &a = saved.cal;
        const CalibrationRecord &b = read.cal;
        QCOMPARE(b.sensorId, a.sensorId);
        QCOMPARE(b.calDate, a.calDate);
        QCOMPARE(b.calDue, a.calDue);
        QCOMPARE(b.calNbPoint, 3);
        QCOMPARE(b.calNbPointHum, 2);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(b.calRef[i], a.calRef[i]);
            QCOMPARE(b.calLogg[i], a.calLogg[i]);
            QCOMPARE(b.calCoeff[i], a.calCoeff[i]);
            QCOMPARE(b.calAdj[i], a.calAdj[i]);
            QCOMPARE(b.calNewErr[i], a.calNewErr[i]);
            QCOMPARE(b.calNewVal[i], a.calNewVal[i]);
            QCOMPARE(b.calRefHum[i], a.calRefHum[i]);
            QCOMPARE(b.calLoggHum[i], a.calLoggHum[i]);
            QCOMPARE(b.calAdjHum[i], a.calAdjHum[i]);
            QCOMPARE(b.calNewErrHum[i], a.calNewErrHum[i]);
            QCOMPARE(b.calNewValHum[i], a.calNewValHum[i]);
        }
        QCOMPARE(b.calCoeffHumC0, 1.5);
        QCOMPARE(b.calCoeffHumC1, 0.98);
        // The save writes no [calTable] section, so the table count read back stays at its default
        // of 0.
        QCOMPARE(b.calTableNbPoint, 0);

        QSettings file(path, QSettings::IniFormat);
        // The date is written as month/day/year text: 9 March 2024 becomes 03/09/2024.
        QCOMPARE(file.value("Settings/calDate").toString(), QString("03/09/2024"));
        QCOMPARE(file.value("Settings/appVersion").toString(), QString("1.20.10"));
        // Only indices 0 to 6 are written, and the humidity coefficients stop at C1.
        QVERIFY(!file.contains("Settings/calRef7"));
        QVERIFY(!file.contains("Settings/calCoeffHumC2"));
    }

    void humidityBlockOnlyWithHumidityPoints()
    {
        SettingsRecord saved = FilledRecord();
        saved.CalHomePath = folder.path();
        saved.cal.sensorId = "NOHUM001";
        // With no humidity points, the humidity arrays are left out of the file, although their
        // count, 0, is still written. An invalid date is written as an empty value.
        saved.cal.calNbPointHum = 0;
        saved.cal.calDate = QDate();
        QVERIFY(CFile::SaveCalibration(&saved, false));
        const QString path = folder.filePath("NOHUM001.ini");
        QSettings file(path, QSettings::IniFormat);
        QVERIFY(!file.contains("Settings/calRefHum0"));
        QCOMPARE(file.value("Settings/calNbPointHum").toInt(), 0);
        QVERIFY(file.contains("Settings/calDate"));
        QCOMPARE(file.value("Settings/calDate").toString(), QString());

        // Starting from a filled record shows that a file without humidity arrays leaves those
        // members as they were: 77.0 and C0 1.5 survive. The empty date still overwrites the 2024
        // date with an invalid one.
        SettingsRecord read = FilledRecord();
        read.cal.calRefHum[0] = 77.0;
        QVERIFY(CFile::ReadCalibration(path, &read));
        QCOMPARE(read.cal.calRefHum[0], 77.0);
        QCOMPARE(read.cal.calCoeffHumC0, 1.5);
        QVERIFY(!read.cal.calDate.isValid());
    }

    void calTableSection()
    {
        // Both sections give sensorId, and the [calTable] one, NEW, must win; calDate and calRef0
        // come from [Settings]. calNbPoint 40 is taken as stored, even though only points 0 and 31
        // are given.
        const QString path = WriteIni("table.ini", "[Settings]\nsensorId=OLD\ncalDate=01/02/2020\n"
                                                   "calNbPoint=1\ncalRef0=5\n"
                                                   "[calTable]\nsensorId=NEW\ncalNbPoint=40\n"
                                                   "calRef0=1.5\ncalLogg0=1.25\n"
                                                   "calRef31=9\ncalLogg31=8\n");
        SettingsRecord read;
        QVERIFY(CFile::ReadCalibration(path, &read));
        QCOMPARE(read.cal.sensorId, QString("NEW"));
        QCOMPARE(read.cal.calDate, QDate(2020, 1, 2));
        QCOMPARE(read.cal.calRef[0], 5.0);
        QCOMPARE(read.cal.calTableNbPoint, 40);
        QCOMPARE(read.cal.calTableRef[0], 1.5);
        QCOMPARE(read.cal.calTableLogg[0], 1.25);
        QCOMPARE(read.cal.calTableRef[31], 9.0);
        QCOMPARE(read.cal.calTableLogg[31], 8.0);
    }

    // Each row is file text that ReadCalibration must refuse.
    void refusesFilesWithoutSettingsOrSensorId_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no Settings section") << QByteArray("[calTable]\nsensorId=X\n");
        QTest::newRow("no sensor id") << QByteArray("[Settings]\ncalNbPoint=3\ncalRef0=1\n");
        QTest::newRow("garbage") << QByteArray("\x01\x02garbage\xFF");
        // A damaged serialized value makes QSettings allocate without bound and abort.
        QTest::newRow("serialized variant")
            << (QByteArray("[Settings]\nsensorId=X\ncalRef0=@Variant(") +
                TestSupport::kDamagedVariant + "\n");
        QTest::newRow("serialized variant, marker spelt with an escape")
            << (QByteArray("[Settings]\nsensorId=X\ncalRef0=@Varian\\xt(") +
                TestSupport::kDamagedVariant + "\n");
        // An unquoted comma makes QSettings read the value as a list, not a number.
        QTest::newRow("list") << QByteArray("[Settings]\nsensorId=X\ncalRef0=1, 2\n");
        // A double, 0.5, as QDataStream writes it behind its type number 6: a number of ours is
        // text, never a serialised object.
        QTest::newRow("serialised number") << QByteArray(
            "[Settings]\nsensorId=X\ncalRef1=@Variant(\\0\\0\\0\\x6?\\xe0\\0\\0\\0\\0\\0\\0)\n");
    }
    void refusesFilesWithoutSettingsOrSensorId()
    {
        QFETCH(QByteArray, text);
        // A refused read must leave a filled record untouched: sensorId stays AB123456 and
        // calRef[1] stays 1 + 0.25 = 1.25.
        SettingsRecord read = FilledRecord();
        QVERIFY(!CFile::ReadCalibration(WriteIni("bad.ini", text), &read));
        // A path with no file behind it is refused in the same way.
        QVERIFY(!CFile::ReadCalibration(folder.filePath("missing.ini"), &read));
        QCOMPARE(read.cal.sensorId, QString("AB123456"));
        QCOMPARE(read.cal.calRef[1], 1.25);
    }

    void sensorIdBecomesOneNameComponent_data()
    {
        QTest::addColumn<QString>("sensorId");
        QTest::addColumn<QString>("stem");
        // The rows expect separators and blanks to become underscores and leading dots to be
        // dropped. So ../../etc/x becomes .._.._etc_x and then _.._etc_x, and .. leaves an empty
        // stem.
        QTest::newRow("plain") << "AB123456"
                               << "AB123456";
        QTest::newRow("path") << "../../etc/x"
                              << "_.._etc_x";
        QTest::newRow("dots only") << ".."
                                   << "";
        QTest::newRow("blank and slash") << "A B\\C"
                                         << "A_B_C";
    }
    void sensorIdBecomesOneNameComponent()
    {
        QFETCH(QString, sensorId);
        QFETCH(QString, stem);
        QCOMPARE(CFile::CalibrationFileStem(sensorId), stem);
    }

    void timeStampedName()
    {
        // A folder of its own, so the single file it holds can only come from this save.
        QTemporaryDir calFolder;
        SettingsRecord saved = FilledRecord();
        saved.CalHomePath = calFolder.path();
        saved.cal.sensorId = "../ESCAPE";
        // true adds a time stamp to the name. The id ../ESCAPE becomes the stem _ESCAPE, so the
        // file has to land inside calFolder.
        QVERIFY(CFile::SaveCalibration(&saved, true));
        const QStringList names = QDir(calFolder.path()).entryList(QDir::Files);
        QCOMPARE(names.size(), 1);
        // The name must be the stem, an underscore, eight digits, an underscore, six digits and
        // .ini.
        QVERIFY2(QRegExp("_ESCAPE_\\d{8}_\\d{6}\\.ini").exactMatch(names.first()),
                 qPrintable(names.first()));
    }
};

TALVERIN_TEST(CFileCalibrationTest)
#include "CFileCalibrationTest.moc"
