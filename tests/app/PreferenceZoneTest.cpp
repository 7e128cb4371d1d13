#include "common/TestRegistry.h"

#include "app/PreferenceZone.h"
#include "app/SettingsBits.h"
#include "report/LoggerFigures.h"

#include <QTest>
#include <QTimeZone>

namespace {

QDateTime At(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC);
}

// The offset a packed value gives: its standard part plus the daylight hour, in seconds.
int GivenOffset(int gmt)
{
    const Gmt::Offset packed = Gmt::Unpacked(gmt);
    const int part = (packed.hours * 60 + packed.minutes) * 60;
    return (packed.negative ? -part : part) + (packed.daylight ? 3600 : 0);
}

} // namespace

// The zone byte the loggers and the reports get: its standard part and its daylight hour add up
// to the zone's offset at that instant, in every zone, whatever daylight saving the zone keeps (an
// hour, half an hour, two hours, or one behind its standard time in winter, which the clocks show
// as standard time).
class PreferenceZoneTest : public QObject
{
    Q_OBJECT

private slots:
    void packedOffsetOfEveryZoneAddsUpToItsOffset()
    {
        // Winter and summer, and Ramadan (Morocco's clocks back an hour).
        const QList<QDateTime> instants = {At(2025, 1, 15), At(2025, 7, 15), At(2025, 3, 15)};
        const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        QVERIFY(ids.size() > 300);
        int daylight = 0;
        for (const QByteArray &id : ids) {
            const QTimeZone zone(id);
            for (const QDateTime &instant : instants) {
                const int gmt = PreferenceZone::PackGmt(zone, instant);
                const int offset = zone.offsetFromUtc(instant);
                QVERIFY2(GivenOffset(gmt) == offset,
                         qPrintable(id + " " + instant.toString(Qt::ISODate) + ": packed " +
                                    QString::number(gmt) + ", offset " + QString::number(offset)));
                // Daylight time is told only where the clocks are ahead of standard time.
                if (Gmt::Unpacked(gmt).daylight) {
                    QVERIFY2(offset > zone.standardTimeOffset(instant), id.constData());
                    ++daylight;
                }
            }
        }
        QVERIFY(daylight > 50);
    }

    // The byte and its text on paper, where the zone's daylight saving is not an hour ahead.
    void unusualDaylightSaving_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<int>("gmt");
        QTest::addColumn<QString>("paper");
        QTest::newRow("Dublin winter, behind its standard")
            << QByteArray("Europe/Dublin") << At(2025, 1, 15) << 0x00 << "GMT:+0 ";
        QTest::newRow("Dublin summer, its standard")
            << QByteArray("Europe/Dublin") << At(2025, 7, 15) << 0x10 << "GMT:+1 ";
        QTest::newRow("Casablanca in Ramadan")
            << QByteArray("Africa/Casablanca") << At(2025, 3, 15) << 0x00 << "GMT:+0 ";
        QTest::newRow("Casablanca after Ramadan")
            << QByteArray("Africa/Casablanca") << At(2025, 7, 15) << 0x10 << "GMT:+1 ";
        QTest::newRow("Troll, two hours ahead")
            << QByteArray("Antarctica/Troll") << At(2025, 7, 15) << 0x18 << "GMT:+1 DST ";
        QTest::newRow("Troll, standard")
            << QByteArray("Antarctica/Troll") << At(2025, 1, 15) << 0x00 << "GMT:+0 ";
        QTest::newRow("Lord Howe, half an hour ahead")
            << QByteArray("Australia/Lord_Howe") << At(2025, 1, 15) << 0xA8 << "GMT:+10 DST ";
        QTest::newRow("Lord Howe, standard")
            << QByteArray("Australia/Lord_Howe") << At(2025, 7, 15) << 0xA2 << "GMT:+1030 ";
    }
    void unusualDaylightSaving()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, instant);
        QFETCH(int, gmt);
        QFETCH(QString, paper);
        const int packed = PreferenceZone::PackGmt(QTimeZone(zone), instant);
        QCOMPARE(packed, gmt);
        QCOMPARE(TimeZoneText(quint8(packed), QStringLiteral("DST")), paper);
    }

    // A standard part west of UTC keeps its sign and its minutes, past the hour or under it.
    void westOfUtcKeepsSignAndMinutes_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("gmt");
        QTest::addColumn<QString>("paper");
        QTest::newRow("-0:30") << -1800 << 0x06 << "GMT:-030 ";
        QTest::newRow("-3:15") << -11700 << 0x35 << "GMT:-315 ";
        QTest::newRow("-3:30") << -12600 << 0x36 << "GMT:-330 ";
        QTest::newRow("-3:45") << -13500 << 0x37 << "GMT:-345 ";
        QTest::newRow("+0:45") << 2700 << 0x03 << "GMT:+045 ";
    }
    void westOfUtcKeepsSignAndMinutes()
    {
        QFETCH(int, offset);
        QFETCH(int, gmt);
        QFETCH(QString, paper);
        const QTimeZone zone(QByteArray("Lab/Fixed"), offset, "Lab", "LAB");
        const int packed = PreferenceZone::PackGmt(zone, At(2025, 1, 15));
        QCOMPARE(packed, gmt);
        QCOMPARE(TimeZoneText(quint8(packed), QStringLiteral("DST")), paper);
    }
};

TALVERIN_TEST(PreferenceZoneTest)
#include "PreferenceZoneTest.moc"
