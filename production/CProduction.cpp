/*
 * Sets up the production sequencer and keeps each family's serial counter. GenerateSerial chooses
 * the next logger's serial from the family's stored serial and today's year-month. NextSerial
 * advances prodSerial after each issue, writes it back as the family's stored serial and saves the
 * settings. The constructor starts the chain's clock and connects it to logger reads and record
 * renames.
 */
#include "production/CProduction.h"

#include "app/CFile.h"
#include "configtab/ConfigTab.h"
#include "hub/CMainApp.h"
#include "production/ProductionOptions.h"
#include "production/ProductionSerial.h"
#include "production/ProductionWindow.h"

#include <QTimer>
#include <limits>

namespace {

// Milliseconds between Timer calls; with kWaitTicks at 600, a waiting step gives up after about 60
// seconds.
constexpr int kStepInterval = 100;

} // namespace

// Production never resumes by itself: the run switch is cleared at every start. A logger the
// poll reads while production runs enters the chain.
CProduction::CProduction(CMainApp *owner, ProductionWindow *window, const ProductionParts &parts)
    : QObject(owner), owner(owner), window(window), parts(parts), settings(&owner->settings),
      lastTemperature(std::numeric_limits<double>::quiet_NaN()),
      lastHumidity(std::numeric_limits<double>::quiet_NaN())
{
    // The run switch lives in prodStatus, so a switch left on in the saved settings would
    // otherwise arm production at once.
    ProductionOption::Set(settings->prodStatus, ProductionOption::StressTestEnable, false);
    if (window != nullptr)
        window->ShowProdStatus(QString(), ProdStatusTone::Plain);
    if (parts.config != nullptr)
        connect(parts.config, &ConfigTab::RecordRekeyed, this, &CProduction::Rekeyed);
    // Reads that arrive while the run switch is off start nothing; Step itself decides whether the
    // new logger waits behind the one in hand.
    connect(owner, &CMainApp::LoggerRead, this, [this] {
        if (Option(ProductionOption::StressTestEnable))
            Step(ProductionState::Start);
    });
    // The timer is parented to this object, so it stops and is deleted with the sequencer.
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CProduction::Timer);
    timer->start(kStepInterval);
}

QString CProduction::NormalisedDeviceName(const QString &deviceName)
{
    // replace changes the string in place, so the argument is copied first; every occurrence of
    // either word is replaced.
    QString name = deviceName;
    return name.replace("Rul", "Tak").replace("Vosk", "Tor");
}

// The stored serial is the family's next one: it is used while it lies in the current
// month (or later) and has gone past the first counter.
QString CProduction::GenerateSerial(SettingsRecord *settings, const QDate &today)
{
    const QString prefix = ProductionSerial::Prefix(NormalisedDeviceName(settings->prodDeviceName));
    const QString yearMonth = ProductionSerial::YearMonth(today);
    if (yearMonth.isEmpty())
        return QString();
    const QString fresh = prefix + yearMonth + "0001";
    const QString *stored = ProductionSerial::StoredSerial(settings, prefix);
    if (stored == nullptr || stored->size() < 8)
        return fresh;
    // The two characters after the prefix hold the stored year-month. For example, "ABC50007"
    // gives "C5", read as year 12 in base 36 and month 5 in base 16.
    const QString storedYearMonth = stored->mid(2, 2);
    bool yearOk = false;
    bool monthOk = false;
    const int storedYear = storedYearMonth.left(1).toInt(&yearOk, 36);
    const int storedMonth = storedYearMonth.right(1).toInt(&monthOk, 16);
    const int counter = ProductionSerial::Counter(*stored);
    // A stored serial that cannot be read falls back to the month's first serial rather than
    // failing.
    if (!yearOk || !monthOk || counter < 0)
        return fresh;
    const int year = yearMonth.left(1).toInt(nullptr, 36);
    const int month = today.month();
    // later is true when the stored year-month lies after today's, so a serial stored for a future
    // month is kept as it is.
    const bool later = year < storedYear || (year == storedYear && month < storedMonth);
    const bool sameMonth = year == storedYear && month == storedMonth;
    // A same-month counter past kLastCounter is the exhausted mark that NextSerial stores, so no
    // serial is issued for the rest of that month.
    if (sameMonth && counter > ProductionSerial::kLastCounter)
        return QString();
    // A stored serial from an earlier month, or a same-month counter of 0 or 1, restarts at 0001.
    if (later || (sameMonth && counter >= 2))
        return *stored;
    return fresh;
}

bool CProduction::NextSerial()
{
    QString &serial = settings->prodSerial;
    const int headLength = qMax(0, serial.size() - 4);
    bool ok = false;
    // For example, "ABC50041" gives the head "ABC5" and the counter 41, so prodSerial becomes
    // "ABC50042". A tail that cannot be read counts as 0 and issues 0001.
    int counter = serial.mid(headLength).toInt(&ok, 10);
    if (!ok || counter < 0)
        counter = 0;
    const QString head = serial.left(headLength);
    QString *stored = ProductionSerial::StoredSerial(settings, serial.left(2));
    bool issued = counter < ProductionSerial::kLastCounter;
    if (issued)
        serial = head + QString("%1").arg(counter + 1, 4, 10, QChar('0'));
    if (stored != nullptr)
        *stored = issued ? serial : head + QString::number(ProductionSerial::kLastCounter + 1);
    if (!issued)
        serial.clear();
    CFile::SaveSettings(settings);
    return issued;
}
