/*
 * Checks that CFile::SaveSettings and LoadSettings carry a SettingsRecord through the settings
 * store, which TestSupport and SettingsStore read and write directly. Three member lists sort the
 * record into members stored plainly, members stored under a rule of their own, and members never
 * stored. DistinctRecord gives each member a value of its own, so a round trip shows any key that
 * was swapped or lost. init empties the store before every slot. The slots cover fixing up
 * out-of-range values on load, remapping legacy languages, hashing and enciphering passwords, and
 * damaged stores: bad values are dropped, named in the report LoadSettings returns and removed;
 * unparseable stores are moved to .damaged; stores that cannot be moved are never opened.
 */
#include "common/AsAnyUser.h"
#include "common/Entries.h"
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/CCipher.h"
#include "app/CFile.h"
#include "app/LanguageSetting.h"
#include "app/PasswordHash.h"
#include "app/SettingsRecord.h"
#include "platform/ServerAddress.h"
#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <sys/stat.h>

// clang-format off
// Members kept under their own name with no rule of their own.
#define PLAIN_STORED_MEMBERS(X) \
    X(HomePath) X(language) X(modeCelsius) X(timeZone) X(GMT) X(subFolder) X(automtion) \
    X(autoSetTab) X(curveWidth) X(curveWidth2) X(curveColor) X(curveColor2) X(alarmHHColor) \
    X(alarmHColor) X(alarmLColor) X(alarmLLColor) X(alarmWidthHH) X(alarmWidthH) X(alarmWidthL) \
    X(alarmWidthLL) X(alarmStyle) X(backgroundColor) X(zoomFitToScreen) X(showStatistics) \
    X(showLegends) X(showStatisticsTable) X(showLegendSerial) X(showLegendDescription) \
    X(textColor) X(textSize) X(gridColor) X(gridWidth) X(currentGraphTheme) \
    X(curveLogPdfColor) X(curveLog2PdfColor) X(curveLogPdfWidth) X(curveLog2PdfWidth) \
    X(logPdfAlarmColorHH) X(logPdfAlarmColorH) X(logPdfAlarmColorL) X(logPdfAlarmColorLL) \
    X(logPdfAlarmWidthHH) X(logPdfAlarmWidthH) X(logPdfAlarmWidthL) X(logPdfAlarmWidthLL) \
    X(prodPath) X(prodFirmwarePath) X(prodDeviceName) X(prodVersion) X(prodTempMin) \
    X(prodTempMax) X(prodHumMin) X(prodHumMax) X(prodTemplate) X(pdfstatus) X(csvSepIndex) \
    X(csvDecIndex) X(mktActivationEvergy) X(CalHomePath) X(calRepLoggerPath) X(calRepPdfPath) \
    X(calRepRefFile) X(calRepRefFileHum) X(calRepStability) X(calRepNbPoints) X(calRepAccuracy) \
    X(calRepStabilityHum) X(calRepNbPointsHum) X(calRepAccuracyHum) X(calRepAutoSync) \
    X(calMergePathTemp) X(calMergePathHum) X(calMergePathFinal) X(flagSoundEnable) \
    X(calCertServerAddress) X(calCertFtpUser) X(calCertFtpPass) X(flagAutoUpgradeDisable) \
    X(modeCalUpdateEnable) X(modeCalDateUpdateEnable) X(UserAdminLogoutTime) \
    X(latestProdSerial1S) X(latestProdSerial1M) X(latestProdSerialLS) X(latestProdSerialLM) \
    X(latestProdSerial2L) X(latestProdSerialUJ)

// Members whose load or save has a rule that a slot below tests, such as a range fix-up, a hash or
// the version the save sets.
#define SPECIAL_STORED_MEMBERS(X) \
    X(appVersion) X(prodStatus) X(dataStatus) X(startButtonDelay) X(modeTemplateEnable) \
    X(templateButtonPass) X(modeUAEnable) X(plotLegendPosition) X(cipherKey)

// Members that LoadSettings must leave at their FreshRecord values; DistinctRecord changes them so
// that fullRoundTrip can see it.
#define NOT_STORED_MEMBERS(X) \
    X(prodSerial) X(rawData) X(extBrute) X(forceLcdOn) X(calFileName) X(userMaintenance) \
    X(plotLegendApplied)
// clang-format on

namespace {

// Each overload derives a value from seed, so no two members of one type hold the same value. The
// text holds quotes, a comma, a slash, a semicolon and non-ASCII letters, so INI escaping must
// keep it one plain string.
void Distinct(QString &member, int seed)
{
    member = QString("value %1, \"quoted\" ü/é;x").arg(seed);
}
// A flag has only one value other than its default, so every bool member is set to true.
void Distinct(bool &member, int)
{
    member = true;
}
void Distinct(qint32 &member, int seed)
{
    member = 1000 + seed;
}
void Distinct(double &member, int seed)
{
    member = 0.5 + 1.25 * seed;
}
// 0x80 + seed puts values above 127, so a signed read would not give them back; seed 1 gives 0x81.
void Distinct(quint8 &member, int seed)
{
    member = quint8(0x80 + seed);
}
void Distinct(quint16 &member, int seed)
{
    member = quint16(0x8100 + seed);
}
// Each channel is taken modulo 256; seed 1 gives (7, 63, 131).
void Distinct(QColor &member, int seed)
{
    member = QColor((seed * 7) % 256, (seed * 13 + 50) % 256, (seed * 31 + 100) % 256);
}

// A record as the application object prepares it before loading.
SettingsRecord FreshRecord()
{
    // startButtonDelay 12 and this legend rectangle are the values the load fix-ups fall back to,
    // as the delay and legend rows of loadFixUps expect.
    SettingsRecord record;
    record.startButtonDelay = 12;
    record.plotLegendPosition = QRectF(0.8, 0.0, 1.2, 0.4);
    record.plotLegendCurrent = record.plotLegendPosition;
    record.cipherKey = CCipher::DefaultKey;
    // Thirty buttons: the save writes keys 0 to 29 and none for 30.
    for (int i = 0; i < 30; ++i)
        record.templateButtons.append(TemplateButtonRecord());
    return record;
}

SettingsRecord DistinctRecord()
{
    SettingsRecord record = FreshRecord();
    int seed = 0;
// seed rises by one for each plain member, in list order.
#define FILL(member) Distinct(record.member, ++seed);
    PLAIN_STORED_MEMBERS(FILL)
#undef FILL
    // Distinct values inside the ranges the preferences dialog offers.
    int width = 0;
    // These thirteen width members get 41 to 53, inside the range the load keeps. The 1000 + seed
    // values from Distinct would be cut down, as curve width 5000 becomes 99.
    for (qint32 *member :
         {&record.curveWidth, &record.curveWidth2, &record.curveLogPdfWidth,
          &record.curveLog2PdfWidth, &record.gridWidth, &record.alarmWidthHH, &record.alarmWidthH,
          &record.alarmWidthL, &record.alarmWidthLL, &record.logPdfAlarmWidthHH,
          &record.logPdfAlarmWidthH, &record.logPdfAlarmWidthL, &record.logPdfAlarmWidthLL})
        *member = 40 + ++width;
    // Values inside the ranges the fix-ups keep, for example textSize between 8 and 20 and a theme
    // no greater than 3, replace the out-of-range ones Distinct gave.
    record.textSize = 17;
    record.currentGraphTheme = 2;
    record.alarmStyle = 2;
    record.autoSetTab = 2;
    record.csvSepIndex = 3;
    record.csvDecIndex = 1;
    // A negative value is stored so that its round trip through the unsigned form, as in the row
    // 4294967291 to -5, is checked.
    record.prodStatus = -5;
    record.dataStatus = 0x1264;
    record.startButtonDelay = 7;
    record.modeTemplateEnable = 1;
    // Static, so every DistinctRecord call returns the same hash and two records built by it
    // compare equal, whatever Make returns on each call.
    static const QString adminHash = PasswordHash::Make("admin");
    record.templateButtonPass = adminHash;
    record.modeUAEnable = 1;
    record.plotLegendPosition = QRectF(0.125, 0.25, 0.5, 0.375);
    // A key other than DefaultKey shows that the key itself is stored and loaded.
    record.cipherKey = 0x1122334455667788ULL;
    // enable cycles through 0, 1 and 2, so button i differs from its neighbours in every field.
    for (int i = 0; i < record.templateButtons.size(); ++i)
        record.templateButtons[i] = {quint32(i % 3), QString("Button %1").arg(i),
                                     QString("/pict/%1.png").arg(i), QString("/tpl/%1.vxl").arg(i)};
    // Non-default values for the members that are never stored.
    record.prodSerial = "LS120042";
    record.rawData = record.extBrute = record.forceLcdOn = true;
    record.calFileName = "sensor";
    record.userMaintenance = 1;
    record.plotLegendApplied = true;
    return record;
}

// The four-byte, big-endian form QDataStream uses for a type number or a count.
QByteArray BigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Bytes as an INI value writes them: each one as a hex escape.
QByteArray Escaped(const QByteArray &bytes)
{
    QByteArray text;
    // The quint8 cast keeps bytes above 0x7F from widening to a negative number; number(…, 16)
    // writes no leading zero, so 0x05 becomes \x5.
    for (const char byte : bytes)
        text += "\\x" + QByteArray::number(quint8(byte), 16);
    return text;
}

// Replaces the store's file by text, with a later time so that QSettings reads it anew.
void WriteStore(const QString &path, const QByteArray &text)
{
    // Taking the later of the file's own time and now, then adding ten seconds, gives a newer time
    // even when the file's time lies ahead of the clock.
    const QDateTime later =
        std::max(QFileInfo(path).lastModified(), QDateTime::currentDateTime()).addSecs(10);
    QFile file(path);
    // On failure QVERIFY returns from this void helper and marks the test failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.setFileTime(later, QFileDevice::FileModificationTime);
}

SettingsRecord Load()
{
    SettingsRecord record = FreshRecord();
    // Loads into a fresh record from a temporary CFile and discards the report.
    CFile().LoadSettings(&record);
    return record;
}

// Compares the plain and the special members, then the four fields of every template button.
void CompareStoredMembers(const SettingsRecord &actual, const SettingsRecord &expected)
{
#define COMPARE(member) QCOMPARE(actual.member, expected.member);
    PLAIN_STORED_MEMBERS(COMPARE)
    SPECIAL_STORED_MEMBERS(COMPARE)
#undef COMPARE
    QCOMPARE(actual.templateButtons.size(), expected.templateButtons.size());
    for (int i = 0; i < actual.templateButtons.size(); ++i) {
        QCOMPARE(actual.templateButtons.at(i).enable, expected.templateButtons.at(i).enable);
        QCOMPARE(actual.templateButtons.at(i).text, expected.templateButtons.at(i).text);
        QCOMPARE(actual.templateButtons.at(i).picture, expected.templateButtons.at(i).picture);
        QCOMPARE(actual.templateButtons.at(i).file, expected.templateButtons.at(i).file);
    }
}

// Reads one member by its store key as a QVariant, so data rows can name the member to compare.
// dataStatus, subFolder and automtion are widened to int so that they compare equal to the int
// values the rows give.
QVariant Member(const SettingsRecord &s, const QString &name)
{
    static const QMap<QString, std::function<QVariant(const SettingsRecord &)>> members = {
        {"startButtonDelay", [](const SettingsRecord &r) { return QVariant(r.startButtonDelay); }},
        {"mktActivationEvergy",
         [](const SettingsRecord &r) { return QVariant(r.mktActivationEvergy); }},
        {"dataStatus", [](const SettingsRecord &r) { return QVariant(int(r.dataStatus)); }},
        {"subFolder", [](const SettingsRecord &r) { return QVariant(int(r.subFolder)); }},
        {"automtion", [](const SettingsRecord &r) { return QVariant(int(r.automtion)); }},
        {"prodStatus", [](const SettingsRecord &r) { return QVariant(r.prodStatus); }},
        {"modeUAEnable", [](const SettingsRecord &r) { return QVariant(r.modeUAEnable); }},
        {"modeTemplateEnable",
         [](const SettingsRecord &r) { return QVariant(r.modeTemplateEnable); }},
        {"modeCalUpdateEnable",
         [](const SettingsRecord &r) { return QVariant(r.modeCalUpdateEnable); }},
        {"language", [](const SettingsRecord &r) { return QVariant(r.language); }},
        {"GMT", [](const SettingsRecord &r) { return QVariant(r.GMT); }},
        {"curveWidth", [](const SettingsRecord &r) { return QVariant(r.curveWidth); }},
        {"gridWidth", [](const SettingsRecord &r) { return QVariant(r.gridWidth); }},
        {"logPdfAlarmWidthLL",
         [](const SettingsRecord &r) { return QVariant(r.logPdfAlarmWidthLL); }},
        {"textSize", [](const SettingsRecord &r) { return QVariant(r.textSize); }},
        {"currentGraphTheme",
         [](const SettingsRecord &r) { return QVariant(r.currentGraphTheme); }},
        {"alarmStyle", [](const SettingsRecord &r) { return QVariant(r.alarmStyle); }},
        {"autoSetTab", [](const SettingsRecord &r) { return QVariant(r.autoSetTab); }},
        {"csvSepIndex", [](const SettingsRecord &r) { return QVariant(r.csvSepIndex); }},
        {"curveColor", [](const SettingsRecord &r) { return QVariant(r.curveColor); }},
        {"showLegends", [](const SettingsRecord &r) { return QVariant(r.showLegends); }},
        {"showLegendSerial", [](const SettingsRecord &r) { return QVariant(r.showLegendSerial); }},
        {"showLegendDescription",
         [](const SettingsRecord &r) { return QVariant(r.showLegendDescription); }},
        {"modeCelsius", [](const SettingsRecord &r) { return QVariant(r.modeCelsius); }},
        {"calRepStability", [](const SettingsRecord &r) { return QVariant(r.calRepStability); }},
        {"UserAdminLogoutTime",
         [](const SettingsRecord &r) { return QVariant(r.UserAdminLogoutTime); }},
        {"plotLegendPosition",
         [](const SettingsRecord &r) { return QVariant(r.plotLegendPosition); }},
        {"cipherKey", [](const SettingsRecord &r) { return QVariant(r.cipherKey); }},
        {"HomePath", [](const SettingsRecord &r) { return QVariant(r.HomePath); }},
    };
    // A name missing from the map gives an empty std::function, whose call throws
    // std::bad_function_call, so every row must name a key listed here.
    return members.value(name)(s);
}

} // namespace

class CFileSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Every slot starts from an empty store.
    void init() { TestSupport::ClearSettingsStore(); }

    void fullRoundTrip()
    {
        SettingsRecord saved = DistinctRecord();
        CFile::SaveSettings(&saved);
        // The save also stamps the record with the current version.
        QCOMPARE(saved.appVersion, QString("1.20.10"));

        const SettingsRecord loaded = Load();
        CompareStoredMembers(loaded, saved);
        // Loading copies the stored legend position into plotLegendCurrent.
        QCOMPARE(loaded.plotLegendCurrent, saved.plotLegendPosition);
        const SettingsRecord fresh = FreshRecord();
#define UNCHANGED(member) QCOMPARE(loaded.member, fresh.member);
        NOT_STORED_MEMBERS(UNCHANGED)
#undef UNCHANGED
    }

    // The store here has no appVersion, unlike loadFixUps where appVersion is stored. So a missing
    // dataStatus stays 0 rather than becoming 128, showLegendSerial is not forced on, and loading
    // writes no version.
    void emptyStoreLoadsNothing()
    {
        const SettingsRecord loaded = Load();
        const SettingsRecord fresh = FreshRecord();
        CompareStoredMembers(loaded, fresh);
        QCOMPARE(loaded.dataStatus, quint16(0));
        QVERIFY(!loaded.showLegendSerial);
        QVERIFY(!TestSupport::HasStoredSetting("appVersion"));
    }

    void loadFixUps_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("member");
        // member defaults to key; a row names another member only when the stored key affects a
        // different one.
        const auto row = [](const char *name, const char *key, const QVariant &stored,
                            const QVariant &expected, const char *member = nullptr) {
            QTest::newRow(name) << QString(key) << stored << expected
                                << QString(member ? member : key);
        };
        row("delay -1", "startButtonDelay", -1, 12);
        row("delay 13", "startButtonDelay", 13, 12);
        row("delay missing", "startButtonDelay", QVariant(), 12);
        row("delay 0 kept", "startButtonDelay", 0, 0);
        row("delay 5 kept", "startButtonDelay", 5, 5);
        row("delay garbage", "startButtonDelay", "soon", 12);
        row("energy 0", "mktActivationEvergy", 0.0, 83.1447);
        row("energy negative", "mktActivationEvergy", -4.5, 83.1447);
        row("energy missing", "mktActivationEvergy", QVariant(), 83.1447);
        row("energy nan", "mktActivationEvergy", "nan", 83.1447);
        row("energy infinite", "mktActivationEvergy", "inf", 83.1447);
        row("energy kept", "mktActivationEvergy", 90.25, 90.25);
        row("dataStatus 15", "dataStatus", 15, 143);
        row("dataStatus 47 kept", "dataStatus", 47, 47);
        row("dataStatus missing", "dataStatus", QVariant(), 128);
        // With serial false and no description stored, both legend flags would be off, so serial
        // is switched on.
        row("legend flags both false", "showLegendSerial", false, true);
        // Storing description true leaves serial at its fresh value, false.
        row("legend description kept", "showLegendDescription", true, false, "showLegendSerial");
        // A colour stored with alpha 0 loads as opaque: 0x00FF0000 gives red.
        row("colour alpha 0 opaque", "curveColor", 0x00FF0000u, QColor(255, 0, 0));
        // -1 is all bits set when read as unsigned 32 bits, so it gives opaque white.
        row("colour signed form", "curveColor", -1, QColor(255, 255, 255));
        row("colour garbage", "curveColor", "red", QColor(0, 0, 0));
        row("colour missing", "curveColor", QVariant(), QColor(0, 0, 0));
        row("UA mode 2", "modeUAEnable", 2, 0);
        row("UA mode 1", "modeUAEnable", 1, 1);
        row("template mode 2", "modeTemplateEnable", 2, 0);
        row("template mode -1", "modeTemplateEnable", -1, 0);
        row("subFolder low 8 bits", "subFolder", 0x1FF, 0xFF);
        row("automtion low 16 bits", "automtion", 0x1FFFF, 0xFFFF);
        // 4294967291 is 2^32 − 5, so read as signed it gives -5.
        row("prodStatus unsigned", "prodStatus", 4294967291u, -5);
        // Under the current version no language remap applies, so 9 stays 9.
        row("language 1.20.10 kept", "language", 9, 9);
        row("int garbage", "GMT", "half past", 0);
        row("int out of range", "GMT", "99999999999", 0);
        row("int from float text", "GMT", "1.5", 0);
        row("bool garbage", "modeCelsius", "maybe", false);
        row("bool numeric", "modeCelsius", 1, true);
        row("double garbage", "calRepStability", "abc", 0.0);
        row("logout missing unchanged", "UserAdminLogoutTime", QVariant(), 0);
        row("logout garbage unchanged", "UserAdminLogoutTime", "never", 0);
        row("logout kept", "UserAdminLogoutTime", -5, -5);
        row("legend garbage unchanged", "plotLegendPosition", "top right",
            QRectF(0.8, 0.0, 1.2, 0.4));
        row("legend stored", "plotLegendPosition", QRectF(0.1, 0.2, 0.3, 0.4),
            QRectF(0.1, 0.2, 0.3, 0.4));
        // The cipher key is read as text in C notation, so 0x10 gives 16.
        row("cipher key hex", "cipherKey", "0x10", quint64(16));
        row("cipher key garbage", "cipherKey", "secret", quint64(CCipher::DefaultKey));
        row("text from list", "HomePath", QStringList({"a", "b"}), QString());
        // Curve widths are held to 1..99, the grid width to no less than 0.
        row("curve width 0", "curveWidth", 0, 1);
        row("curve width huge", "curveWidth", 5000, 99);
        row("grid width negative", "gridWidth", -3, 0);
        row("report alarm width huge", "logPdfAlarmWidthLL", 100, 99);
        row("text size 2", "textSize", 2, 8);
        row("text size 400", "textSize", 400, 20);
        row("text size kept", "textSize", 14, 14);
        row("theme 9", "currentGraphTheme", 9, 3);
        row("alarm style 7", "alarmStyle", 7, 1);
        row("alarm style filled kept", "alarmStyle", 2, 2);
        row("tab -1", "autoSetTab", -1, 0);
        row("separator 12", "csvSepIndex", 12, 3);
    }
    void loadFixUps()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, expected);
        QFETCH(QString, member);
        // A current version is stored first, so the rows load without a legacy language remap.
        TestSupport::StoreSetting("appVersion", "1.20.10");
        // An invalid stored value stands for a missing key.
        if (stored.isValid())
            TestSupport::StoreSetting(key, stored);
        const QVariant actual = Member(Load(), member);
        // QCOMPARE on doubles compares fuzzily, while a QVariant comparison of a double would not.
        if (expected.type() == QVariant::Double)
            QCOMPARE(actual.toDouble(), expected.toDouble());
        else
            QCOMPARE(actual, expected);
    }

    // The fix-up of dataStatus, 15 to 143, applies in memory only; the store keeps 15.
    void fixUpsAreNotSaved()
    {
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("dataStatus", 15);
        Load();
        QCOMPARE(TestSupport::StoredSetting("dataStatus").toInt(), 15);
    }

    void legacyLanguageIsRemappedAndSavedOnce_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("Japanese index 9 -> Chinese") << 9 << 0;
        QTest::newRow("0 -> English") << 0 << 3;
        QTest::newRow("4 -> Danish") << 4 << 1;
        QTest::newRow("Spanish kept") << 10 << 10;
        QTest::newRow("Vietnamese kept") << 11 << 11;
    }
    void legacyLanguageIsRemappedAndSavedOnce()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        // An older version triggers the language remap, after which the version is written as
        // current.
        TestSupport::StoreSetting("appVersion", "1.04.79");
        TestSupport::StoreSetting("language", stored);
        TestSupport::StoreSetting("dataStatus", 15);
        const SettingsRecord first = Load();
        QCOMPARE(first.language, expected);
        QCOMPARE(first.appVersion, QString("1.20.10"));
        QCOMPARE(TestSupport::StoredSetting("appVersion").toString(), QString("1.20.10"));
        // Only the remap and the version are saved; the dataStatus fix-up is not.
        QCOMPARE(TestSupport::StoredSetting("dataStatus").toInt(), 15);
        // The second load sees the current version, so it must not remap again. In the first row
        // the remapped 0 stays 0 instead of becoming 3, which also shows the remapped language was
        // saved.
        QCOMPARE(Load().language, expected);
    }

    // Mode 0 turns the template module off but still loads its password and buttons.
    void templateModeOffStillReadsPasswordAndButtons()
    {
        SettingsRecord saved = DistinctRecord();
        CFile::SaveSettings(&saved);
        TestSupport::StoreSetting("modeTemplateEnable", 0);
        const SettingsRecord loaded = Load();
        QCOMPARE(loaded.modeTemplateEnable, 0);
        QCOMPARE(loaded.templateButtonPass, saved.templateButtonPass);
        QCOMPARE(loaded.templateButtons.at(29).file, QString("/tpl/29.vxl"));
    }

    // Mode 2 is out of range: it becomes 0, and the password and buttons are not read.
    void invalidTemplateModeSkipsPasswordAndButtons()
    {
        SettingsRecord saved = DistinctRecord();
        CFile::SaveSettings(&saved);
        TestSupport::StoreSetting("modeTemplateEnable", 2);
        const SettingsRecord loaded = Load();
        QCOMPARE(loaded.modeTemplateEnable, 0);
        QVERIFY(loaded.templateButtonPass.isEmpty());
        QVERIFY(loaded.templateButtons.at(5).text.isEmpty());
    }

    // With mode 0 the save writes the password but no button keys.
    void savingWithTemplateModeOffWritesNoButtonKeys()
    {
        SettingsRecord record = DistinctRecord();
        record.modeTemplateEnable = 0;
        CFile::SaveSettings(&record);
        QCOMPARE(TestSupport::StoredSetting("templateButtonPass").toString(),
                 record.templateButtonPass);
        QVERIFY(!TestSupport::HasStoredSetting("templateButtonText0"));
        QVERIFY(!TestSupport::HasStoredSetting("templateButtonEnable29"));

        // With mode 1 the save writes button keys 0 to 29.
        record.modeTemplateEnable = 1;
        CFile::SaveSettings(&record);
        QCOMPARE(TestSupport::StoredSetting("templateButtonText0").toString(), QString("Button 0"));
        QCOMPARE(TestSupport::StoredSetting("templateButtonPict29").toString(),
                 QString("/pict/29.png"));
        QVERIFY(!TestSupport::HasStoredSetting("templateButtonText30"));
    }

    // A password enciphered with the default key is turned into a hash on load and written back to
    // the store.
    void legacyTemplatePasswordBecomesHash()
    {
        CCipher cipher(CCipher::DefaultKey);
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("modeTemplateEnable", 1);
        TestSupport::StoreSetting("templateButtonPass", cipher.EncryptToString("s3cret"));
        const SettingsRecord loaded = Load();
        QVERIFY(PasswordHash::IsHash(loaded.templateButtonPass));
        QVERIFY(PasswordHash::Verify(loaded.templateButtonPass, "s3cret"));
        QVERIFY(!PasswordHash::Verify(loaded.templateButtonPass, "other"));
        // The store now holds the hash, not the cipher text.
        QCOMPARE(TestSupport::StoredSetting("templateButtonPass").toString(),
                 loaded.templateButtonPass);
    }

    // The server password goes to the store enciphered with the record's cipherKey and comes back
    // as plain text on load.
    void serverPasswordIsStoredEnciphered()
    {
        SettingsRecord record = FreshRecord();
        record.calCertFtpPass = "ftp-pass";
        CFile::SaveSettings(&record);
        const QString stored = TestSupport::StoredSetting("calCertFtpPass").toString();
        QVERIFY(!stored.contains("ftp-pass"));
        QCOMPARE(CCipher(record.cipherKey).DecryptToString(stored), QString("ftp-pass"));
        QCOMPARE(Load().calCertFtpPass, QString("ftp-pass"));
    }

    // A password stored as plain text loads unchanged; the next save enciphers it.
    void plainServerPasswordIsEncipheredAtNextSave()
    {
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("calCertFtpPass", "older plain text");
        SettingsRecord loaded = Load();
        QCOMPARE(loaded.calCertFtpPass, QString("older plain text"));
        CFile::SaveSettings(&loaded);
        QVERIFY(TestSupport::StoredSetting("calCertFtpPass").toString() != "older plain text");
        QCOMPARE(Load().calCertFtpPass, QString("older plain text"));
    }

    // Every key but appVersion is overwritten with text that parses as nothing, so the load falls
    // back to defaults: delay 12, energy 83.1447, template mode 0, the default cipher key and
    // black.
    void damagedStoreLoadsAndNextSaveIsSound()
    {
        SettingsRecord reference = DistinctRecord();
        CFile::SaveSettings(&reference);
        for (const QString &key : SettingsStore::Read()->keys()) {
            if (key != "appVersion")
                TestSupport::StoreSetting(key, "\x01garbage, \"x");
        }
        SettingsRecord damaged = Load();
        QCOMPARE(damaged.startButtonDelay, 12);
        QCOMPARE(damaged.mktActivationEvergy, 83.1447);
        QCOMPARE(damaged.modeTemplateEnable, 0);
        QCOMPARE(damaged.cipherKey, quint64(CCipher::DefaultKey));
        QCOMPARE(damaged.curveColor, QColor(0, 0, 0));

        // Saving the defaults writes sound values: black becomes the opaque 0xFF000000 and a flag
        // becomes the text false.
        CFile::SaveSettings(&damaged);
        QCOMPARE(TestSupport::StoredSetting("startButtonDelay").toInt(), 12);
        QCOMPARE(TestSupport::StoredSetting("curveColor").toUInt(), 0xFF000000u);
        QCOMPARE(TestSupport::StoredSetting("modeCelsius").toString(), QString("false"));
        QCOMPARE(TestSupport::StoredSetting("plotLegendPosition").toRectF(),
                 QRectF(0.8, 0.0, 1.2, 0.4));
        // With the template module off, button keys are left as they were.
        SettingsRecord reloaded = Load();
        // With template mode 0 the save writes no button keys, so the damaged ones stay in the
        // store and a button loads with enable 0.
        QCOMPARE(reloaded.templateButtons.at(3).enable, 0u);
        // The buttons are copied over so that the remaining members can be compared.
        reloaded.templateButtons = damaged.templateButtons;
        CompareStoredMembers(reloaded, damaged);
    }

    // Serialised values (QDataStream, version 4.0: the type as a big-endian 32-bit number, the
    // null flag, then the value) that QSettings must never decode: a list claiming more items
    // than memory holds, and a polygon (type 71, a Gui type) whose decoding crashed the program.
    void serialisedValueIsDroppedWithItsDefault_data()
    {
        // A list type whose count claims 0x7FFFFFFF items, written as hex escapes and closed with
        // a bracket.
        const QByteArray tooManyItems =
            Escaped(BigEndian32(QMetaType::QVariantList) + BigEndian32(0x7FFFFFFF)) + ")";
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("keys");
        // The rows spell the @Variant( marker in different ways: plain, with one letter escaped,
        // with its first bytes as hex escapes, and inside a quoted list item.
        QTest::newRow("plain marker")
            << "HomePath=@Variant(" + tooManyItems << QStringList{"HomePath"};
        QTest::newRow("marker spelt with an escape")
            << "HomePath=@Varian\\xt(" + tooManyItems << QStringList{"HomePath"};
        QTest::newRow("marker of hex escapes")
            << "HomePath=\\x40\\x56\\x61riant(" + tooManyItems << QStringList{"HomePath"};
        QTest::newRow("in a list")
            << "HomePath=a, \"@Variant(" + tooManyItems + "\"" << QStringList{"HomePath"};
        QTest::newRow("Gui type") << QByteArray("plotLegendPosition=@Variant(\\0\\0\\0GMT=\\x14?)")
                                  << QStringList{"plotLegendPosition"};
        QTest::newRow("two Gui types")
            << QByteArray("plotLegendPosition=@Variant(\\0\\0\\0GMT=\\x14?)\n"
                          "curveLegendPosition=@Variant(\\0\\0\\0GMT=\\x14?)")
            << QStringList{"plotLegendPosition", "curveLegendPosition"};
    }
    void serialisedValueIsDroppedWithItsDefault()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, keys);
        SettingsRecord reference = DistinctRecord();
        CFile::SaveSettings(&reference);
        const QString path = SettingsStore::FileName();
        QByteArray text = ReadWholeFile(path);
        // The saved HomePath and plotLegendPosition lines are renamed by a leading x, so the
        // appended damaged line is the only one for that key.
        for (const char *key : {"\nHomePath=", "\nplotLegendPosition="})
            text.replace(key, QByteArray(key).replace("\n", "\nx"));
        WriteStore(path, text + lines + "\n");

        // The language reader, which reads the store apart from LoadSettings, must still read the
        // language despite the damaged line.
        QCOMPARE(ReadLanguageSetting(), reference.language);
        SettingsRecord loaded = FreshRecord();
        const QString report = CFile().LoadSettings(&loaded);
        QVERIFY(loaded.HomePath.isEmpty());
        QCOMPARE(loaded.plotLegendPosition, FreshRecord().plotLegendPosition);
        QCOMPARE(loaded.timeZone, reference.timeZone);
        QCOMPARE(loaded.startButtonDelay, reference.startButtonDelay);
        for (const QString &key : keys)
            QVERIFY2(report.contains(key), qPrintable(report));
        // A damaged value does not set the whole store aside.
        QVERIFY(!QFile::exists(path + ".damaged"));
        // Each damaged line must be gone from the store file.
        for (const QByteArray &line : lines.split('\n'))
            QVERIFY(!ReadWholeFile(path).contains(line));

        // After the damage, saving and loading work as before.
        CFile::SaveSettings(&reference);
        CompareStoredMembers(Load(), reference);
    }

    // A serialised value is damaged in the group QSettings reads it in: one of another group
    // takes nothing of group "Settings" with it, and its line alone leaves the store.
    void damagedSerialisedValueIsNamedByItsGroup_data()
    {
        // A group is reported by name as group/key, while a key of group Settings is reported by
        // its bare name. The rows expect escaped letters in group and key names to be decoded and
        // blanks around them to be ignored.
        const QByteArray value = "@Variant(" + TestSupport::kDamagedVariant;
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inSettings");
        QTest::newRow("another group") << "[Other]\nHomePath=" + value << "Other/HomePath" << false;
        QTest::newRow("outside any group")
            << "[General]\nHomePath=" + value << "General/HomePath" << false;
        QTest::newRow("another group, spelt with escapes")
            << "[Oth%65r]\nHome%50ath=" + value << "Other/HomePath" << false;
        QTest::newRow("group Settings spelt with an escape")
            << "[ Sett%69ngs ]\nHomePath  =" + value << "HomePath" << true;
        QTest::newRow("a key of group Settings written outside it")
            << "[General]\nSettings\\HomePath=" + value << "HomePath" << true;
    }
    void damagedSerialisedValueIsNamedByItsGroup()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, name);
        QFETCH(bool, inSettings);
        SettingsRecord reference = DistinctRecord();
        CFile::SaveSettings(&reference);
        const QString path = SettingsStore::FileName();
        QByteArray text = ReadWholeFile(path);
        // Only a damaged key of group Settings needs the real HomePath line moved out of the way.
        if (inSettings)
            text.replace("\nHomePath=", "\nxHomePath=");
        const QByteArray written = text + lines + "\n";
        WriteStore(path, written);

        QStringList dropped;
        SettingsRecord loaded = FreshRecord();
        const QString report = CFile().LoadSettings(&loaded, &dropped);
        QCOMPARE(dropped, QStringList(name));
        QVERIFY2(report.contains(name), qPrintable(report));
        QCOMPARE(loaded.HomePath, inSettings ? QString() : reference.HomePath);
        QCOMPARE(loaded.timeZone, reference.timeZone);
        QByteArray expected = written;
        // The expected file is the written text without the last line of lines, the damaged value;
        // the group header line stays.
        expected.replace(lines.mid(lines.lastIndexOf('\n') + 1), "");
        QCOMPARE(ReadWholeFile(path), expected);
    }

    // A value that does not parse as the number or flag its preference holds is damaged: it is
    // named, takes the value of a missing one, and leaves the store; the others stay.
    void valueThatDoesNotParseIsDamaged_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("language in words") << "language"
                                           << "Chinese";
        QTest::newRow("language beyond a whole number's range") << "language"
                                                                << "99999999999";
        QTest::newRow("a fraction for a whole number") << "textSize"
                                                       << "12.5";
        QTest::newRow("nothing for a whole number") << "gridWidth"
                                                    << "";
        QTest::newRow("a colour in words") << "curveColor"
                                           << "red";
        QTest::newRow("a flag in words") << "showLegends"
                                         << "yes";
        QTest::newRow("not a number") << "mktActivationEvergy"
                                      << "nan";
        QTest::newRow("a number beyond range") << "calRepStability"
                                               << "1e999";
        QTest::newRow("a cipher key in words") << "cipherKey"
                                               << "secret";
    }
    void valueThatDoesNotParseIsDamaged()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Each row stores text that cannot be read as the type of its key.
        SettingsRecord reference = DistinctRecord();
        CFile::SaveSettings(&reference);
        TestSupport::StoreSetting(key, value);

        QStringList dropped;
        SettingsRecord loaded = FreshRecord();
        const QString report = CFile().LoadSettings(&loaded, &dropped);
        QCOMPARE(dropped, QStringList(key));
        QVERIFY2(report.contains(key), qPrintable(report));
        // Load() runs after the key has left the store, so it gives the value that a missing key
        // loads as.
        QCOMPARE(Member(loaded, key), Member(Load(), key));
        QVERIFY(!TestSupport::HasStoredSetting(key));
        QCOMPARE(loaded.HomePath, reference.HomePath);
        QCOMPARE(loaded.timeZone, reference.timeZone);
        QCOMPARE(loaded.startButtonDelay, reference.startButtonDelay);
    }

    // Every value of a number or a flag given a word: each one is named and leaves the store,
    // every text stays.
    void everyNumberGivenAWordIsDamaged()
    {
        // Every number and flag key is given the word many; text keys keep their saved values.
        SettingsRecord reference = DistinctRecord();
        CFile::SaveSettings(&reference);
        for (const QString &key : TestSupport::kNumberKeys)
            TestSupport::StoreSetting(key, "many");

        QStringList dropped;
        SettingsRecord loaded = FreshRecord();
        const QString report = CFile().LoadSettings(&loaded, &dropped);
        QStringList expected = TestSupport::kNumberKeys;
        expected.sort();
        dropped.sort();
        QCOMPARE(dropped, expected);
        for (const QString &key : TestSupport::kNumberKeys) {
            QVERIFY2(report.contains(key), qPrintable(key));
            QVERIFY2(!TestSupport::HasStoredSetting(key), qPrintable(key));
        }
        QCOMPARE(loaded.HomePath, reference.HomePath);
        QCOMPARE(loaded.timeZone, reference.timeZone);
        QCOMPARE(loaded.prodPath, reference.prodPath);
        QCOMPARE(loaded.latestProdSerialUJ, reference.latestProdSerialUJ);
        // Text keys are loaded and also stay in the store.
        QCOMPARE(TestSupport::StoredSetting("HomePath").toString(), reference.HomePath);
    }

    // A store whose text is no INI text, or that is no regular file at all (a FIFO kept the
    // start waiting for ever), is set aside whole and the defaults apply.
    void storeThatCannotBeParsedIsSetAside_data()
    {
        // A store with no value on a line, a section header never closed, or a FIFO in place of a
        // file.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("fifo");
        QTest::newRow("line without a value") << QByteArray("[Settings]\nlanguage\n") << false;
        QTest::newRow("section never closed") << QByteArray("[Settings\nlanguage=3\n") << false;
        QTest::newRow("FIFO") << QByteArray() << true;
    }
    void storeThatCannotBeParsedIsSetAside()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, fifo);
        const QString path = SettingsStore::FileName();
        // Entries left by earlier slots, including a previous .damaged file, are removed first.
        QFile::remove(path);
        QFile::remove(path + ".damaged");
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            WriteStore(path, text);

        // A store that cannot be parsed gives English as the language.
        QCOMPARE(ReadLanguageSetting(), int(kLanguageEnglish));
        SettingsRecord loaded = FreshRecord();
        const QString report = CFile().LoadSettings(&loaded);
        CompareStoredMembers(loaded, FreshRecord());
        // The report names the path the store was moved to.
        QVERIFY2(report.contains(path + ".damaged"), qPrintable(report));
        QVERIFY(QFileInfo(path + ".damaged").exists());
        if (!fifo)
            QCOMPARE(ReadWholeFile(path + ".damaged"), text);

        // Once the store has been set aside, saving and loading work again.
        SettingsRecord reference = DistinctRecord();
        CFile::SaveSettings(&reference);
        CompareStoredMembers(Load(), reference);
    }

    // A store that cannot be moved aside (its folder may not be written) is never opened: the
    // defaults apply, the start says so, and saves write nothing rather than wait on a FIFO,
    // run out of memory or write through a link.
    void storeThatCannotBeMovedIsNeverOpened_data()
    {
        // A FIFO, a file one byte over 1 MiB holding a damaged serialised value, and a link to a
        // file elsewhere.
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "FIFO";
        QTest::newRow("oversized store with a serialised list") << "file";
        QTest::newRow("link to a store elsewhere") << "link";
    }
    void storeThatCannotBeMovedIsNeverOpened()
    {
        QFETCH(QString, kind);
        const QString path = SettingsStore::FileName();
        const QString folder = QFileInfo(path).path();
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("store");
        // A file outside the folder, mode 0644, serves as the link target, so a write through the
        // link would show.
        const QByteArray stored = "[Settings]\nappVersion=1.20.10\nlanguage=4\n";
        QVERIFY(Entries::PlaceFile(target, stored, 0644));
        QByteArray oversized = "[Settings]\nappVersion=1.20.10\nlanguage=4\nlist=@Variant(" +
                               TestSupport::kDamagedVariant + "\n";
        // Padding as a comment line fills the file to one byte over 1 MiB; the 3 is "; " plus the
        // closing line break.
        oversized += "; " + QByteArray((1 << 20) + 1 - oversized.size() - 3, 'x') + "\n";
        QCOMPARE(oversized.size(), (1 << 20) + 1);
        QVERIFY(Entries::RemoveAt(path));
        QVERIFY(Entries::RemoveAt(path + ".damaged"));
        if (kind == "FIFO")
            QVERIFY(Entries::PlaceFifo(path));
        else if (kind == "file")
            QVERIFY(Entries::PlaceFile(path, oversized));
        else
            QVERIFY(Entries::PlaceLink(target, path));
        // 0500 lets the folder be read but not written, so the store cannot be renamed aside.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0500), 0);

        QString report;
        SettingsRecord loaded = FreshRecord();
        {
            const AsAnyUser user;
            QCOMPARE(ReadLanguageSetting(), int(kLanguageEnglish));
            report = CFile().LoadSettings(&loaded);
            // The store's other reader and writer, the server's address, neither.
            ServerAddress::Set("http://127.0.0.1:8123");
            QCOMPARE(ServerAddress::Get(), QString(ServerAddress::Default));
            SettingsRecord record = DistinctRecord();
            CFile::SaveSettings(&record);
        }
        // Write access to the folder is restored so that the next slots can use the store.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);

        QVERIFY2(report.contains(path) && !report.contains(".damaged"), qPrintable(report));
        CompareStoredMembers(loaded, FreshRecord());
        // The entry at the store path keeps its kind, and no .damaged entry appears.
        QCOMPARE(Entries::KindAt(path), kind);
        QCOMPARE(Entries::KindAt(path + ".damaged"), QString("none"));
        if (kind == "file")
            QCOMPARE(ReadWholeFile(path), oversized);
        // The link target keeps both its text and its mode.
        QCOMPARE(ReadWholeFile(target), stored);
        QCOMPARE(Entries::ModeAt(target), mode_t(0644));
        // The FIFO, file or link is removed so that the next slot starts from nothing.
        QVERIFY(Entries::RemoveAt(path));
    }

    // Values QSettings decodes as other than a plain text or number are never ours.
    void valuesOfAnotherTypeAreDroppedAndReportedOnce()
    {
        SettingsRecord reference = DistinctRecord();
        CFile::SaveSettings(&reference);
        const QString path = SettingsStore::FileName();
        // An empty map in serialised form: its type number and a count of 0.
        const QByteArray emptyMap = Escaped(BigEndian32(QMetaType::QVariantMap) + BigEndian32(0));
        QByteArray text = ReadWholeFile(path);
        // The saved lines for these keys are renamed by a leading x, leaving only the values
        // appended below.
        for (const char *key : {"HomePath=", "language=", "GMT=", "curveColor=",
                                "templateButtonText3=", "plotLegendPosition="})
            text.replace("\n" + QByteArray(key), "\nx" + QByteArray(key));
        // In order: a list, a byte array, a rectangle, a serialised map, a size and a point, none
        // of them plain text or a number.
        text += "HomePath=first, second\nlanguage=@ByteArray(4)\nGMT=@Rect(1 2 3 4)\n"
                "curveColor=@Variant(" +
                emptyMap +
                ")\ntemplateButtonText3=@Size(1 2)\n"
                "plotLegendPosition=@Point(1 2)\n";
        WriteStore(path, text);

        SettingsRecord loaded = FreshRecord();
        const QString report = CFile().LoadSettings(&loaded);
        QVERIFY(loaded.HomePath.isEmpty());
        // Dropped values load as missing ones: language 0, not the reference value.
        QCOMPARE(loaded.language, 0);
        QCOMPARE(loaded.GMT, 0);
        QCOMPARE(loaded.curveColor, QColor(0, 0, 0));
        QVERIFY(loaded.templateButtons.at(3).text.isEmpty());
        QCOMPARE(loaded.plotLegendPosition, FreshRecord().plotLegendPosition);
        QCOMPARE(loaded.timeZone, reference.timeZone);
        QCOMPARE(loaded.templateButtons.at(4).text, reference.templateButtons.at(4).text);
        for (const char *key : {"HomePath", "language", "GMT", "curveColor", "templateButtonText3",
                                "plotLegendPosition"})
            QVERIFY2(report.contains(key), qPrintable(report));
        // The dropped key leaves the store, while the renamed copy keeps its text.
        QVERIFY(!TestSupport::HasStoredSetting("HomePath"));
        QCOMPARE(TestSupport::StoredSetting("xHomePath").toString(), reference.HomePath);

        // The dropped values are already gone from the store, so a second load reports nothing.
        QCOMPARE(CFile().LoadSettings(&loaded), QString());
    }

    void storeIsOwnerOnly_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new store") << false;
        QTest::newRow("older store readable by everyone") << true;
    }
    void storeIsOwnerOnly()
    {
        QFETCH(bool, existing);
        const QString path = SettingsStore::FileName();
        // With existing set, an older store that everyone may read is placed first.
        QFile::remove(path);
        if (existing) {
            WriteStore(path, "[Settings]\nappVersion=1.20.10\n");
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
        }
        SettingsRecord record = DistinctRecord();
        CFile::SaveSettings(&record);
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        // The save leaves the store readable and writable by its owner only, even when the file
        // was 0644 before.
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
        // The stored file holds the password hash key, which is why owner-only access matters
        // here.
        QVERIFY(ReadWholeFile(path).contains("templateButtonPass"));
    }
};

TALVERIN_TEST(CFileSettingsTest)
#include "CFileSettingsTest.moc"
