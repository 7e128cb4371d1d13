/*
 * Edits a shared SettingsRecord in place and, when opened for a logger, that logger's report graph
 * ranges. Small tables pair each widget with a SettingsRecord member or bit. ConnectBindings uses
 * the tables to write edits into settings, and the Show methods use the same tables to write
 * settings back into widgets. UpdateUi sets the `updating` flag while it refreshes every widget.
 * Every valueChanged, currentIndexChanged and dateTimeChanged handler checks that flag, so these
 * programmatic changes never write back. Graph-affecting edits go through TellEdited, which
 * refreshes the widgets and then notifies state.news. The logger is looked up by key on each use,
 * so a logger removed while the dialog is open is noticed and reported once through goneTold.
 */
#include "dialogs/CSettings.h"

#include "app/AppState.h"
#include "app/LanguageSetting.h"
#include "app/PreferenceDefaults.h"
#include "app/PreferenceZone.h"
#include "app/SettingsBits.h"
#include "app/SettingsRecord.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/PreferencesGraph.h"
#include "dialogs/QtDialogs.h"
#include "dialogs/RangeBox.h"
#include "dialogs/WholeLabels.h"
#include "dialogs/WindowFit.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/ModelDispatch.h"
#include "platform/LocalTime.h"
#include "platform/SystemZones.h"
#include "report/LoggerName.h"
#include "report/RecordGraphInfo.h"
#include "ui_CSettings.h"

#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Timer period in milliseconds for the one-second refresh of the zone clock in Timer1Sec.
constexpr int kTimerInterval = 1000;
// Items 0..12 are added in order, so the delay combo has 13 items and its index equals the delay
// in seconds.
constexpr int kMaxStartButtonDelay = 12;
// Stored in settings->alarmStyle. ShowGraph checks a radio button only on an exact match, so any
// other stored value leaves both buttons unchecked.
constexpr int kAlarmStyleLines = 1;
constexpr int kAlarmStyleFilled = 2;
// Qt format for the zone clock label: day/month/year, then hours 00-23, minutes and seconds.
const char *const kTimeFormat = "dd/MM/yyyy hh:mm:ss";
// %1 takes ColorText of a colour, so each colour button's background shows the colour it edits.
const char *const kColorSheet = "background-color: rgb(%1);";
// A name's position here is the index stored in settings->language; the language handler maps the
// selected text back to that position.
const char *const kLanguages[kLanguageCount] = {"Chinese",   "Dansk",      "Deutsch", "English",
                                                "Francais",  "Nederlands", "Italian", "Polski",
                                                "Português", "Japanese",   "Spanish", "Vietnamese"};

// Graph 1 of an oTub covers both temperature channels.
QList<int> ChannelsOfGraph(const LoggerRecord &record, int graph)
{
    // Graph 2 reads only channel 1, whatever the family.
    if (graph == 2)
        return {1};
    return FamilyHas(record.modelCode, &LoggerFamily::secondSensor) ? QList<int>{0, 1}
                                                                    : QList<int>{0};
}

// The automatic value range of a graph: the report's own scale where the family has one, else
// the recorded extremes in whole display units (the lowest rounded down, the highest rounded
// up). False when there is nothing to take it from.
bool AutomaticRange(LoggerRecord &record, int graph, double *low, double *high)
{
    // A family report scale wins outright, and the recorded values are not read at all.
    if (const ReportGraph *scale = ReportScaleOf(record, graph)) {
        *low = scale->graphMin;
        *high = scale->graphMax;
        return true;
    }
    // `any` records whether a finite value has been seen; the first such value seeds both bounds,
    // so the caller's starting *low and *high are ignored. Example: 21.3, NaN, 19.8 gives low 19
    // and high 22.
    bool any = false;
    for (int channel : ChannelsOfGraph(record, graph)) {
        for (double value : record.channelValues.value(channel)) {
            // NaN and infinities are skipped; channels holding only such values give false and
            // leave *low and *high untouched.
            if (!std::isfinite(value))
                continue;
            *low = any ? std::min(*low, std::floor(value)) : std::floor(value);
            *high = any ? std::max(*high, std::ceil(value)) : std::ceil(value);
            any = true;
        }
    }
    return any;
}

// What the form lets a report range box take, beside the sensor's limit set on it.
constexpr int kFormLowest = 1;
// LimitsOf widens these form limits so that they include a sensor limit lying beyond them.
constexpr int kFormHighest = 99;

// Single source of the current time for ShowTimeZone and ShowZoneTime.
QDateTime LocalNow()
{
    return QDateTime::currentDateTime();
}

} // namespace

// Takes the settings, plot and app state by pointer or reference and edits them in place; the
// dialog has no parent widget.
CSettings::CSettings(AppState &state, PreferencesGraph *plot, SettingsRecord *settings,
                     const RecordKey &logger)
    : QDialog(nullptr), state(state), plot(plot), settings(settings), logger(logger),
      ui(new Ui::CSettings)
{
    // The name is captured now so SayGone and TakeRangeFromGraph can still name the logger after
    // its record has left the state.
    if (const LoggerRecord *record = Logger())
        loggerName = LoggerName(*record);
    ui->setupUi(this);
    KeepOnScreen(this);
    KeepLabelsWhole(this);
    ScrollInPlace(ui->m_tabWidgetSettings);
    // Filling and selecting combos below emits currentIndexChanged; the handlers return while this
    // is true, and the UpdateUi call at the end clears it.
    updating = true;
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(DialogTitle());
    ui->m_tabWidgetSettings->setCurrentWidget(ui->m_tabGeneral);
    // removeTab only drops the pages from the tab bar; their widgets remain, and ShowPdf keeps
    // filling the calibration and admin fields.
    ui->m_tabWidgetSettings->removeTab(ui->m_tabWidgetSettings->indexOf(ui->m_tabCalibration));
    ui->m_tabWidgetSettings->removeTab(ui->m_tabWidgetSettings->indexOf(ui->m_tabAdmin));

    // Zone ids are handled as Latin-1 bytes, both here and when ShowTimeZone reads the combo text
    // back.
    const QByteArray storedZone = settings->timeZone.toLatin1();
    const QList<QByteArray> zones = PreferenceZone::Listed(storedZone);
    for (const QByteArray &id : zones)
        ui->m_comboBoxTimeZone->addItem(QString::fromLatin1(id));
    // Selects the position of the zone PreferenceZone::Shown picks; if that zone is not in the
    // list, indexOf gives -1 and the combo selects nothing.
    ui->m_comboBoxTimeZone->setCurrentIndex(
        zones.indexOf(PreferenceZone::Shown(zones, storedZone)));
    ui->m_comboBoxStartButtonDelay->clear();
    for (int seconds = 0; seconds <= kMaxStartButtonDelay; ++seconds)
        ui->m_comboBoxStartButtonDelay->addItem(QString::number(seconds));
    // The stored delay is used directly as an index, which matches the 0-based list built above.
    ui->m_comboBoxStartButtonDelay->setCurrentIndex(settings->startButtonDelay);

    // Parented to the dialog, so the timer stops and is destroyed with it.
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CSettings::Timer1Sec);
    timer->start(kTimerInterval);

    // Combos must hold their items before UpdateUi sets their indices, and the bindings must be
    // connected before the user can touch the widgets.
    FillCombos();
    ConnectBindings();
    // These check boxes and the energy field are set only here; UpdateUi does not refresh them, so
    // SetDefaults leaves them showing the old values.
    ui->m_checkBoxPdfAddData->setChecked(PdfStatus::IsSet(settings->pdfstatus, PdfStatus::AddData));
    ui->m_checkBoxPdfOpen->setChecked(PdfStatus::IsSet(settings->pdfstatus, PdfStatus::OpenPdf));
    ui->m_checkBoxRawData->setChecked(settings->rawData);
    ui->m_checkBoxForceLcdOn->setChecked(settings->forceLcdOn);
    ui->m_checkBoxExtBrute->setChecked(settings->extBrute);
    ui->m_checkBoxSoundEnable->setChecked(settings->flagSoundEnable);
    // Six significant digits, the same format used when the energy handler rejects an entry and
    // restores the field.
    ui->m_lineEditSettingsMktActivationEnergy->setText(
        QString::number(settings->mktActivationEvergy, 'g', 6));
    // The sound box is hidden, but its clicked handler still writes flagSoundEnable.
    ui->m_checkBoxSoundEnable->hide();
    // PrepareRanges dereferences Logger(), so it may run only when the record is found.
    if (Logger() != nullptr)
        PrepareRanges();
    // First full fill of the widgets; it also clears `updating`, which enables the handlers.
    UpdateUi();
}

CSettings::~CSettings() = default;

// Each table pairs a widget with a pointer to a SettingsRecord member. ConnectBindings and
// ShowGraph both read the table, so adding a pair wires the edit in both directions.
CSettings::Bindings<QSpinBox, int> CSettings::GraphWidths() const
{
    return {{ui->m_spinBoxCurveWidth, &SettingsRecord::curveWidth},
            {ui->m_spinBoxCurveWidth2, &SettingsRecord::curveWidth2},
            {ui->m_spinBoxGridWidth, &SettingsRecord::gridWidth},
            {ui->m_spinBoxTextSize, &SettingsRecord::textSize},
            {ui->m_spinBoxAlarmWidthHH, &SettingsRecord::alarmWidthHH},
            {ui->m_spinBoxAlarmWidthH, &SettingsRecord::alarmWidthH},
            {ui->m_spinBoxAlarmWidthL, &SettingsRecord::alarmWidthL},
            {ui->m_spinBoxAlarmWidthLL, &SettingsRecord::alarmWidthLL}};
}

// PDF widths go through SetPdfWidth, which does not switch the theme to custom and does not notify
// state.news.
CSettings::Bindings<QSpinBox, int> CSettings::PdfWidths() const
{
    return {{ui->m_spinBoxPdfCurveWidth, &SettingsRecord::curveLogPdfWidth},
            {ui->m_spinBoxPdfCurve2Width, &SettingsRecord::curveLog2PdfWidth},
            {ui->m_spinBoxLogPdfAlarmWidthHH, &SettingsRecord::logPdfAlarmWidthHH},
            {ui->m_spinBoxLogPdfAlarmWidthH, &SettingsRecord::logPdfAlarmWidthH},
            {ui->m_spinBoxLogPdfAlarmWidthL, &SettingsRecord::logPdfAlarmWidthL},
            {ui->m_spinBoxLogPdfAlarmWidthLL, &SettingsRecord::logPdfAlarmWidthLL}};
}

// Nine graph colours. The picker handler switches the theme to custom even when the user cancels.
CSettings::Bindings<QPushButton, QColor> CSettings::GraphColours() const
{
    return {{ui->m_pushButtonCurveColor, &SettingsRecord::curveColor},
            {ui->m_pushButtonCurveColor2, &SettingsRecord::curveColor2},
            {ui->m_pushButtonBackgroundColor, &SettingsRecord::backgroundColor},
            {ui->m_pushButtonAlarmHHColor, &SettingsRecord::alarmHHColor},
            {ui->m_pushButtonAlarmHColor, &SettingsRecord::alarmHColor},
            {ui->m_pushButtonAlarmLColor, &SettingsRecord::alarmLColor},
            {ui->m_pushButtonAlarmLLColor, &SettingsRecord::alarmLLColor},
            {ui->m_pushButtonTextColor, &SettingsRecord::textColor},
            {ui->m_pushButtonGridColor, &SettingsRecord::gridColor}};
}

CSettings::Bindings<QPushButton, QColor> CSettings::PdfColours() const
{
    return {{ui->m_pushButtonPdfCurveColor, &SettingsRecord::curveLogPdfColor},
            {ui->m_pushButtonPdfCurve2Color, &SettingsRecord::curveLog2PdfColor},
            {ui->m_pushButtonLogPdfAlarmColorHH, &SettingsRecord::logPdfAlarmColorHH},
            {ui->m_pushButtonLogPdfAlarmColorH, &SettingsRecord::logPdfAlarmColorH},
            {ui->m_pushButtonLogPdfAlarmColorL, &SettingsRecord::logPdfAlarmColorL},
            {ui->m_pushButtonLogPdfAlarmColorLL, &SettingsRecord::logPdfAlarmColorLL}};
}

// Options bound to plain bool members; each edit goes through SetGraphOption and notifies.
CSettings::Bindings<QCheckBox, bool> CSettings::GraphOptions() const
{
    return {{ui->m_checkBoxZoomFitToScreen, &SettingsRecord::zoomFitToScreen},
            {ui->m_checkBoxShowStatistics, &SettingsRecord::showStatistics},
            {ui->m_checkBoxShowStatisticsTable, &SettingsRecord::showStatisticsTable},
            {ui->m_checkBoxShowLegends, &SettingsRecord::showLegends}};
}

// Pairs a box with a bit of settings->automtion. SelectTab is handled apart from this table
// because it also enables the tab combo.
CSettings::BitBoxes CSettings::AutomationBoxes() const
{
    return {{ui->m_checkBoxAutoVxl, Automation::SaveVxl},
            {ui->m_checkBoxAddDateTimeVxl, Automation::TimeStampInNames},
            {ui->m_checkBoxAutoTxt, Automation::SaveTxt},
            {ui->m_checkBoxAutoCsv, Automation::SaveCsv},
            {ui->m_checkBoxAutoPdf, Automation::SavePdf},
            {ui->m_checkBoxAutoOpenPdf, Automation::OpenPdf},
            {ui->m_checkBoxAutoJpg, Automation::SaveJpg}};
}

// Section bits of dataStatus. SetDataSection will not clear the last bit left set in
// DataStatus::kSections.
CSettings::BitBoxes CSettings::DataSectionBoxes() const
{
    return {{ui->m_checkBoxDataAddSpec, DataStatus::AddSpecification},
            {ui->m_checkBoxDataAddAlarms, DataStatus::AddAlarms},
            {ui->m_checkBoxDataAddStat, DataStatus::AddStatistics},
            {ui->m_checkBoxDataAddData, DataStatus::AddData}};
}

// Each bound widget writes its field the moment it changes, by the rule of its kind.
void CSettings::ConnectBindings()
{
    // qOverload picks the int signal, which makes the member pointer unambiguous for connect.
    const auto valueChanged = qOverload<int>(&QSpinBox::valueChanged);
    // The lambdas capture the member pointer by value and resolve settings->*f when the signal
    // fires, so they always write the dialog's current SettingsRecord.
    for (const auto &[spin, field] : GraphWidths())
        connect(spin, valueChanged, this,
                [this, f = field](int value) { SetGraphWidth(settings->*f, value); });
    for (const auto &[spin, field] : PdfWidths())
        connect(spin, valueChanged, this,
                [this, f = field](int value) { SetPdfWidth(settings->*f, value); });
    for (const auto &[button, field] : GraphColours())
        connect(button, &QPushButton::clicked, this,
                [this, f = field] { PickGraphColor(settings->*f); });
    for (const auto &[button, field] : PdfColours())
        connect(button, &QPushButton::clicked, this,
                [this, f = field] { PickPdfColor(settings->*f); });
    for (const auto &[box, field] : GraphOptions())
        connect(box, &QCheckBox::clicked, this,
                [this, f = field](bool on) { SetGraphOption(settings->*f, on); });
    // Automation bits write without refreshing the UI, since no other widget depends on them.
    for (const auto &[box, bit] : AutomationBoxes())
        connect(box, &QCheckBox::clicked, this, [this, b = bit](bool on) { SetAutomation(b, on); });
    for (const auto &[box, bit] : DataSectionBoxes())
        connect(box, &QCheckBox::clicked, this,
                [this, b = bit](bool on) { SetDataSection(b, on); });
}

void CSettings::FillCombos()
{
    // Item order defines what the stored autoSetTab index means.
    ui->m_comboBoxTab->clear();
    ui->m_comboBoxTab->addItems({tr("Configure"), tr("Graph"), tr("Data")});
    ui->m_comboBoxTheme->clear();
    // Index 0 is "-"; the theme index is passed to PreferenceDefaults::SetTheme unchanged.
    ui->m_comboBoxTheme->addItems({"-", tr("White"), tr("Grey"), tr("Dark")});
    ui->m_comboBoxLanguage->clear();
    for (const char *language : kLanguages)
        ui->m_comboBoxLanguage->addItem(QString::fromUtf8(language));
    ui->m_comboBoxTemperatureUnit->clear();
    // Index 0 is Celsius. ShowGeneral, ShowRanges and the unit handler all rely on this.
    ui->m_comboBoxTemperatureUnit->addItems({tr("Celsius"), tr("Fahrenheit")});
    ui->m_comboBoxExcelCsvSeparator->clear();
    // The separator and decimal indices are stored raw in csvSepIndex and csvDecIndex, so this
    // order must not change.
    ui->m_comboBoxExcelCsvSeparator->addItems({tr("Tab"), ";", ",", tr("Space")});
    ui->m_comboBoxExcelCsvDecimal->clear();
    ui->m_comboBoxExcelCsvDecimal->addItems({".", ","});
}

// An empty key means the dialog was opened without a logger. Otherwise the record is looked up on
// every call and comes back null once the state no longer holds it.
LoggerRecord *CSettings::Logger() const
{
    if (logger.IsEmpty())
        return nullptr;
    return state.FindRecord(logger);
}

// The visitor hands over the record's model, and its address is taken as the range. The result is
// null with no logger, or when the visitor does not call the lambda.
ReportGraphRange *CSettings::Range() const
{
    ReportGraphRange *range = nullptr;
    if (LoggerRecord *record = Logger())
        VisitVxlModel(*record, [&](auto &model) { range = &model; });
    return range;
}

void CSettings::SayGone()
{
    // Reports only once, only for a dialog opened with a logger, and only when that logger's
    // record can no longer be found.
    if (goneTold || logger.IsEmpty() || Logger() != nullptr)
        return;
    // Set before the modal box runs its event loop, so any call made while the box is open returns
    // early.
    goneTold = true;
    // Refreshing with the record gone disables all the range widgets in ShowRanges.
    UpdateUi();
    QMessageBox::information(
        this, DialogTitle(),
        tr("%1 was disconnected or closed: its report ranges were left as they were.")
            .arg(loggerName));
}

// Graphs without a manual range start from the recording's times and its recorded extremes; the
// humidity graph's spin boxes stop at its sensor's range.
void CSettings::PrepareRanges()
{
    // The constructor calls this only after checking Logger(), so the dereference has a record.
    LoggerRecord &record = *Logger();
    ReportGraphRange *range = Range();
    QByteArray image;
    // The image is copied out of the model so its BCD times and layout byte can be read below.
    VisitVxlModel(record, [&](auto &model) { image = model.image; });
    if (range == nullptr)
        return;
    // Both times come from BCD fields of the image, at the start and stop offsets.
    const QDateTime start = VxlFile::BcdTime(image, Vxl::startTimeOffset);
    const QDateTime stop = VxlFile::BcdTime(image, Vxl::stopTimeOffset);
    double low = 0;
    double high = 0;
    // A graph with a manual range keeps its values; only an automatic graph gets the recording's
    // times and extremes.
    if (!range->pdfRange1Set) {
        range->pdfRangeStartX1 = start;
        range->pdfRangeEndX1 = stop;
        if (AutomaticRange(record, 1, &low, &high)) {
            // Graph 1 bounds go through SetShownBound with the current unit, while graph 2 bounds
            // below are stored as found.
            range->SetShownBound(1, true, high, settings->modeCelsius);
            range->SetShownBound(1, false, low, settings->modeCelsius);
        }
    }
    const bool humidityModel = FamilyHas(record.modelCode, &LoggerFamily::humidity);
    // The humidity graph counts only when the family has humidity and the image's layout byte has
    // the humidity bit. ShowRanges and LimitsOf read this member afterwards.
    humidityGraph =
        humidityModel && (ImageBytes::U8(image, Vxl::layoutOffset) & Vxl::layoutHumidity) != 0;
    if (!humidityGraph)
        return;
    if (!range->pdfRange2Set) {
        range->pdfRangeStartX2 = start;
        range->pdfRangeEndX2 = stop;
        if (AutomaticRange(record, 2, &low, &high)) {
            range->pdfRangeMaxY2 = high;
            range->pdfRangeMinY2 = low;
        }
    }
}

// Rewrites every widget from settings and the logger's range. ShowGeneral must run before
// ShowRanges, because ShowRanges reads the unit from the temperature combo that ShowGeneral sets.
void CSettings::UpdateUi()
{
    updating = true;
    ShowGeneral();
    ShowTimeZone();
    ShowGraph();
    ShowPdf();
    ShowRanges();
    ShowIndicators();
    // `updating` is a plain bool. A call to UpdateUi made from inside it would clear the flag
    // early, so the Show methods must not trigger one.
    updating = false;
}

void CSettings::ShowGeneral()
{
    const SettingsRecord &s = *settings;
    ui->m_lineEditSettingsHomePath->setText(s.HomePath);
    // A subFolder of 0 means none; the other buttons each test one bit.
    ui->m_radioButtonSubFolderNone->setChecked(s.subFolder == 0);
    ui->m_radioButtonSubFolderDate->setChecked(SubFolder::IsSet(s.subFolder, SubFolder::Date));
    ui->m_radioButtonSubFolderDeviceName->setChecked(
        SubFolder::IsSet(s.subFolder, SubFolder::DeviceName));
    ui->m_radioButtonSubFolderSerial->setChecked(SubFolder::IsSet(s.subFolder, SubFolder::Serial));
    ui->m_radioButtonSubFolderDescription->setChecked(
        SubFolder::IsSet(s.subFolder, SubFolder::Description));
    ui->m_checkBoxAutoUpgradeDisable->setChecked(s.flagAutoUpgradeDisable);
    // An index outside the language list leaves the combo on its current item.
    if (s.language >= 0 && s.language < kLanguageCount)
        ui->m_comboBoxLanguage->setCurrentIndex(s.language);
    ui->m_comboBoxTemperatureUnit->setCurrentIndex(s.modeCelsius ? 0 : 1);
    ui->m_comboBoxExcelCsvSeparator->setCurrentIndex(s.csvSepIndex);
    ui->m_comboBoxExcelCsvDecimal->setCurrentIndex(s.csvDecIndex);

    for (const auto &[box, bit] : DataSectionBoxes())
        box->setChecked(DataStatus::IsSet(s.dataStatus, bit));
    // The colour choices matter only when data is added, so they are enabled only then.
    const bool addData = DataStatus::IsSet(s.dataStatus, DataStatus::AddData);
    const std::pair<QRadioButton *, quint16> colours[] = {
        {ui->m_radioButtonDataBlack, DataStatus::ColourBlack},
        {ui->m_radioButtonDataTextColor, DataStatus::ColourText},
        {ui->m_radioButtonDataBackgroundColor, DataStatus::ColourBackground}};
    for (const auto &[button, bit] : colours) {
        button->setChecked(DataStatus::IsSet(s.dataStatus, bit));
        button->setEnabled(addData);
    }
    // Both boxes show the one SyncFirstRecord bit, so exactly one of the two is checked.
    ui->m_checkBoxDataMultiLinkSyncFirstRec->setChecked(
        DataStatus::IsSet(s.dataStatus, DataStatus::SyncFirstRecord));
    ui->m_checkBoxDataMultiLinkSyncTime->setChecked(
        !DataStatus::IsSet(s.dataStatus, DataStatus::SyncFirstRecord));
}

void CSettings::ShowTimeZone()
{
    // The zone is resolved from the combo text each refresh. An invalid zone returns early,
    // leaving the labels and the stored zone unchanged and stopping Timer1Sec's updates.
    zone = SystemZones::Zone(ui->m_comboBoxTimeZone->currentText().toLatin1());
    if (!zone.isValid())
        return;
    const QDateTime now = LocalNow();
    ShowZoneTime();
    // Writes the zone into settings before the label is built, so the label shows the timeZone and
    // GMT just stored.
    PreferenceZone::Take(*settings, zone, now);
    const QString daylight =
        PreferenceZone::InDaylightTime(zone, now) ? tr("Daylight time") : QString();
    ui->m_labelTimeZoneDescription->setText(
        tr("Location:") + QString(" %1 %2 %3 %4")
                              .arg(settings->timeZone, QLocale::countryToString(zone.country()),
                                   "GMT:" + GmtText(settings->GMT) + " ", daylight));
}

void CSettings::ShowZoneTime()
{
    // Taking now to UTC and then into the zone gives the wall-clock time at that location.
    const QDateTime zoneTime = LocalNow().toUTC().toTimeZone(zone);
    ui->m_labelTimeZoneCurrentTime->setText(tr("Current Time at specified location: ") +
                                            zoneTime.toString(kTimeFormat));
}

// Formats a packed GMT value. Example: 5 hours, 30 minutes, not negative, with daylight set gives
// "+5:30 Daylight"; minutes always show two digits.
QString CSettings::GmtText(int gmt)
{
    const Gmt::Offset packed = Gmt::Unpacked(gmt);
    QString text =
        QString::asprintf(packed.negative ? "-%d:%02d" : "+%d:%02d", packed.hours, packed.minutes);
    if (packed.daylight)
        text += " " + tr("Daylight");
    return text;
}

void CSettings::ShowGraph()
{
    const SettingsRecord &s = *settings;
    for (const auto &[spin, field] : GraphWidths())
        spin->setValue(s.*field);
    for (const auto &[button, field] : GraphColours())
        button->setStyleSheet(QString(kColorSheet).arg(ColorText(s.*field)));
    for (const auto &[box, field] : GraphOptions())
        box->setChecked(s.*field);

    ui->m_checkBoxSetTab->setChecked(Automation::IsSet(s.automtion, Automation::SelectTab));
    // The tab combo can be used only while the SelectTab bit is checked; its handler refreshes the
    // UI to update this.
    ui->m_comboBoxTab->setEnabled(ui->m_checkBoxSetTab->isChecked());
    ui->m_comboBoxTab->setCurrentIndex(s.autoSetTab);
    for (const auto &[box, bit] : AutomationBoxes())
        box->setChecked(Automation::IsSet(s.automtion, bit));

    ui->m_radioButtonStyleLines->setChecked(s.alarmStyle == kAlarmStyleLines);
    ui->m_radioButtonStyleFilled->setChecked(s.alarmStyle == kAlarmStyleFilled);
    ui->m_radioButtonShowLegendSerial->setChecked(s.showLegendSerial);
    ui->m_radioButtonShowLegendDescription->setChecked(s.showLegendDescription);
    // The stored theme index selects the combo item directly; index 0 is "-".
    ui->m_comboBoxTheme->setCurrentIndex(s.currentGraphTheme);
}

void CSettings::ShowPdf()
{
    const SettingsRecord &s = *settings;
    for (const auto &[button, field] : PdfColours())
        button->setStyleSheet(QString(kColorSheet).arg(ColorText(s.*field)));
    for (const auto &[spin, field] : PdfWidths())
        spin->setValue(s.*field);

    // The curve labels follow the app's current record, not the dialog's logger. They are only
    // switched to internal and external names here and never switched back.
    const LoggerRecord *current = state.CurrentRecord();
    const LoggerFamily *family = FamilyOf(current);
    if (family != nullptr && family->secondSensor) {
        ui->m_labelGraphCurve->setText(tr("Internal Temperature"));
        ui->m_labelGraphCurve2->setText(tr("External Temperature"));
    }
    ui->m_lineEditSettingsCalHomePath->setText(s.CalHomePath);
    ui->m_lineEditSettingsAdminCalCertServerAddress->setText(s.calCertServerAddress);
    ui->m_lineEditSettingsAdminCalCertFtpUser->setText(s.calCertFtpUser);
    ui->m_lineEditSettingsAdminCalCertFtpPass->setText(s.calCertFtpPass);
}

void CSettings::ShowRanges()
{
    ui->m_tabWidgetPdfRange->setCurrentWidget(ui->m_tabPdfRange1);
    const QList<QWidget *> rangeWidgets = {
        ui->m_dateTimeEditPdfRangeStartX1, ui->m_dateTimeEditPdfRangeEndX1,
        ui->m_spinBoxPdfRangeMaxY1,        ui->m_spinBoxPdfRangeMinY1,
        ui->m_dateTimeEditPdfRangeStartX2, ui->m_dateTimeEditPdfRangeEndX2,
        ui->m_spinBoxPdfRangeMaxY2,        ui->m_spinBoxPdfRangeMinY2,
        ui->m_checkBoxManualRange1,        ui->m_checkBoxManualRange2};
    const LoggerRecord *record = Logger();
    // With no logger record, every range widget is disabled.
    for (QWidget *widget : rangeWidgets)
        widget->setEnabled(record != nullptr);
    // The unit is read from the combo, which ShowGeneral has just set from settings->modeCelsius.
    const bool celsius = ui->m_comboBoxTemperatureUnit->currentIndex() == 0;
    if (const ReportGraphRange *range = Range()) {
        ui->m_checkBoxManualRange1->setChecked(range->pdfRange1Set);
        ui->m_checkBoxManualRange2->setChecked(range->pdfRange2Set);
        ui->m_dateTimeEditPdfRangeStartX1->setDateTime(LocalTime::Figures(range->pdfRangeStartX1));
        ui->m_dateTimeEditPdfRangeEndX1->setDateTime(LocalTime::Figures(range->pdfRangeEndX1));
        ui->m_dateTimeEditPdfRangeStartX2->setDateTime(LocalTime::Figures(range->pdfRangeStartX2));
        ui->m_dateTimeEditPdfRangeEndX2->setDateTime(LocalTime::Figures(range->pdfRangeEndX2));
        // Each box shows the bound the report takes, automatic or manual, in the dialog's unit,
        // even where it lies beyond what the box takes; a box of a graph the report does not draw
        // (a logger's humidity graph where it records none) shows it within.
        for (const int graph : {1, 2}) {
            for (const bool max : {true, false}) {
                // Shows each box within the limits for its graph, side and unit, and shows the
                // bound the report takes.
                const BoxLimits limits = LimitsOf(*record, graph, max, celsius);
                const int bound = range->ShownBound(graph, max, celsius);
                // Example: with no humidity graph and a stored bound of 150, graph 2's box takes
                // 1..99 and shows 99.
                const bool drawn = graph == 1 || humidityGraph;
                BoxOf(graph, max)
                    ->Show(limits.low, limits.high,
                           drawn ? bound : std::clamp(bound, limits.low, limits.high));
            }
        }
    }
    // The unit letters in the four bound labels are swapped to match the unit shown in the combo.
    for (QLabel *label : {ui->m_labelPdfRangeMaxY1, ui->m_labelPdfRangeMaxY2,
                          ui->m_labelPdfRangeMinY1, ui->m_labelPdfRangeMinY2}) {
        QString text = label->text();
        label->setText(celsius ? text.replace("F", "C") : text.replace("C", "F"));
    }
}

void CSettings::ShowIndicators()
{
    const SettingsRecord &s = *settings;
    // Each indicator label is shown only while its mode flag in settings is non-zero.
    ui->m_labelSettingCodeTemplate->setVisible(s.modeTemplateEnable != 0);
    ui->m_labelSettingCodeCalUpdate->setVisible(s.modeCalUpdateEnable != 0);
    ui->m_labelSettingCodeCalDateUpdate->setVisible(s.modeCalDateUpdateEnable != 0);
    ui->m_labelSettingUserMaintenance->setVisible(s.userMaintenance != 0);
    ui->m_labelSettingFDA->setVisible(s.modeUAEnable != 0);
}

void CSettings::Timer1Sec()
{
    // Only the clock label is refreshed each second, and only when ShowTimeZone found a valid
    // zone.
    if (zone.isValid())
        ShowZoneTime();
}

void CSettings::SetDefaults()
{
    // Replaces the settings with defaults and refreshes, but does not notify state.news.
    PreferenceDefaults::SetDefaults(settings);
    UpdateUi();
}

void CSettings::SetTheme(int theme)
{
    // Does not refresh; the theme handler calls TellEdited afterwards.
    PreferenceDefaults::SetTheme(settings, theme);
}

QString CSettings::ColorText(const QColor &color)
{
    return PreferenceDefaults::ColorText(color);
}

void CSettings::on_m_pushButtonLogPdfDefault_clicked()
{
    PreferenceDefaults::SetLogPdfDefaults(settings);
    UpdateUi();
}

void CSettings::TellEdited()
{
    // The widgets are refreshed before the news goes out.
    UpdateUi();
    state.news.TellSettingsEdited();
}

void CSettings::SetAutomation(quint16 bit, bool on)
{
    if (!updating)
        Automation::Set(settings->automtion, bit, on);
}

// Refreshes so the tab combo's enabled state follows the new SelectTab bit.
void CSettings::on_m_checkBoxSetTab_clicked(bool checked)
{
    if (updating)
        return;
    Automation::Set(settings->automtion, Automation::SelectTab, checked);
    UpdateUi();
}

void CSettings::on_m_comboBoxTab_currentIndexChanged(int index)
{
    if (!updating)
        settings->autoSetTab = index;
}

void CSettings::on_m_checkBoxAutoUpgradeDisable_clicked(bool checked)
{
    if (!updating)
        settings->flagAutoUpgradeDisable = checked;
}

void CSettings::on_m_comboBoxStartButtonDelay_currentIndexChanged(int index)
{
    if (!updating)
        settings->startButtonDelay = index;
}

void CSettings::on_m_comboBoxTemperatureUnit_currentIndexChanged(int index)
{
    if (updating)
        return;
    // Refreshing re-shows the range bounds and their labels in the new unit.
    settings->modeCelsius = index == 0;
    UpdateUi();
}

void CSettings::on_m_comboBoxLanguage_currentIndexChanged(int index)
{
    if (updating)
        return;
    // The selected text is matched against kLanguages; if nothing matches, English is stored. The
    // new language applies only after a restart.
    const QString text = ui->m_comboBoxLanguage->itemText(index);
    settings->language = kLanguageEnglish;
    for (int i = 0; i < kLanguageCount; ++i)
        if (text == QString::fromUtf8(kLanguages[i]))
            settings->language = i;
    UpdateUi();
    QMessageBox::information(this, DialogTitle(), tr("Please, restart the application."));
}

void CSettings::on_m_comboBoxTimeZone_currentIndexChanged(int)
{
    // UpdateUi resolves the new zone and stores it through PreferenceZone::Take.
    if (!updating)
        UpdateUi();
}

void CSettings::on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index)
{
    if (!updating)
        settings->csvSepIndex = index;
}

void CSettings::on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index)
{
    if (!updating)
        settings->csvDecIndex = index;
}

// editingFinished is emitted by user editing, not by setText in UpdateUi, so this handler needs no
// `updating` check.
void CSettings::on_m_lineEditSettingsHomePath_editingFinished()
{
    settings->HomePath = ui->m_lineEditSettingsHomePath->text();
}

// A cancelled picker returns an empty folder, which leaves the field unchanged.
void CSettings::PickFolder(QString &field, const QString &title)
{
    const QString folder = QtDialogs::Folder(this, title, field);
    if (folder.isEmpty())
        return;
    field = folder;
    UpdateUi();
}

void CSettings::on_m_pushButtonHomePath_clicked()
{
    PickFolder(settings->HomePath, tr("%1 Home Path").arg(kApplicationName));
}

// A text that is not a positive number would make the mean kinetic temperature meaningless:
// the field shows the energy in use again.
void CSettings::on_m_lineEditSettingsMktActivationEnergy_editingFinished()
{
    bool ok = false;
    // Examples: "abc", "0" and "-5" are all rejected and the field shows the stored energy again.
    const double energy = ui->m_lineEditSettingsMktActivationEnergy->text().toDouble(&ok);
    if (ok && std::isfinite(energy) && energy > 0)
        settings->mktActivationEvergy = energy;
    else
        ui->m_lineEditSettingsMktActivationEnergy->setText(
            QString::number(settings->mktActivationEvergy, 'g', 6));
}

// Radio button clicks come only from the user, so no `updating` check is needed; no refresh is
// done either.
void CSettings::SetSubFolder(quint8 value)
{
    settings->subFolder = value;
}

void CSettings::on_m_radioButtonSubFolderNone_clicked()
{
    SetSubFolder(0);
}

void CSettings::on_m_radioButtonSubFolderDate_clicked()
{
    SetSubFolder(SubFolder::Date);
}

void CSettings::on_m_radioButtonSubFolderDeviceName_clicked()
{
    SetSubFolder(SubFolder::DeviceName);
}

void CSettings::on_m_radioButtonSubFolderSerial_clicked()
{
    SetSubFolder(SubFolder::Serial);
}

void CSettings::on_m_radioButtonSubFolderDescription_clicked()
{
    SetSubFolder(SubFolder::Description);
}

void CSettings::on_m_checkBoxSoundEnable_clicked(bool checked)
{
    settings->flagSoundEnable = checked;
}

// Any width change to a graph makes the theme custom, so the theme combo shows that the theme no
// longer matches a preset.
void CSettings::SetGraphWidth(int &field, int value)
{
    if (updating)
        return;
    field = value;
    settings->currentGraphTheme = PreferenceDefaults::ThemeCustom;
    TellEdited();
}

// A cancelled picker keeps the colour; the theme still becomes custom.
void CSettings::PickGraphColor(QColor &field)
{
    if (updating)
        return;
    const QColor color = QtDialogs::Color(field, this);
    if (color.isValid())
        field = color;
    settings->currentGraphTheme = PreferenceDefaults::ThemeCustom;
    TellEdited();
}

void CSettings::on_m_comboBoxTheme_currentIndexChanged(int index)
{
    if (updating)
        return;
    // The theme rewrites colours and widths, and TellEdited re-shows them in the widgets.
    SetTheme(index);
    TellEdited();
}

// The radio buttons and the push buttons both lead here, so either kind of control picks the same
// style.
void CSettings::SetAlarmStyle(int style)
{
    if (updating)
        return;
    settings->alarmStyle = style;
    TellEdited();
}

void CSettings::on_m_radioButtonStyleLines_clicked()
{
    SetAlarmStyle(kAlarmStyleLines);
}

void CSettings::on_m_pushButtonAlarmStyleLines_clicked()
{
    SetAlarmStyle(kAlarmStyleLines);
}

void CSettings::on_m_radioButtonStyleFilled_clicked()
{
    SetAlarmStyle(kAlarmStyleFilled);
}

void CSettings::on_m_pushButtonAlarmStyleFilled_clicked()
{
    SetAlarmStyle(kAlarmStyleFilled);
}

void CSettings::SetGraphOption(bool &field, bool on)
{
    if (updating)
        return;
    field = on;
    TellEdited();
}

// Legend by serial and legend by description exclude each other: the other flag is set to the
// opposite value.
void CSettings::on_m_radioButtonShowLegendSerial_clicked(bool checked)
{
    if (updating)
        return;
    settings->showLegendDescription = !checked;
    SetGraphOption(settings->showLegendSerial, checked);
}

void CSettings::on_m_radioButtonShowLegendDescription_clicked(bool checked)
{
    if (updating)
        return;
    settings->showLegendSerial = !checked;
    SetGraphOption(settings->showLegendDescription, checked);
}

// The last section left keeps its bit: the report table always has one.
void CSettings::SetDataSection(quint16 bit, bool on)
{
    if (updating)
        return;
    // Example: if only AddData is set among the sections and the user clears it, the masked test
    // gives 0, so the bit stays set and the refresh re-checks the box.
    if (on || (settings->dataStatus & DataStatus::kSections & ~bit) != 0)
        DataStatus::Set(settings->dataStatus, bit, on);
    TellEdited();
}

void CSettings::on_m_checkBoxDataMultiLinkSyncFirstRec_clicked(bool checked)
{
    if (updating)
        return;
    // Both sync boxes write the same bit, one directly and one inverted.
    DataStatus::Set(settings->dataStatus, DataStatus::SyncFirstRecord, checked);
    TellEdited();
}

void CSettings::on_m_checkBoxDataMultiLinkSyncTime_clicked(bool checked)
{
    if (updating)
        return;
    DataStatus::Set(settings->dataStatus, DataStatus::SyncFirstRecord, !checked);
    TellEdited();
}

void CSettings::SetDataColours(quint16 bit)
{
    if (updating)
        return;
    // Clears every colour bit and then sets the chosen one. The cast narrows the int that ~ and |
    // produce back to quint16.
    settings->dataStatus = quint16((settings->dataStatus & ~DataStatus::kColours) | bit);
    TellEdited();
}

void CSettings::on_m_radioButtonDataBlack_clicked()
{
    SetDataColours(DataStatus::ColourBlack);
}

void CSettings::on_m_radioButtonDataTextColor_clicked()
{
    SetDataColours(DataStatus::ColourText);
}

void CSettings::on_m_radioButtonDataBackgroundColor_clicked()
{
    SetDataColours(DataStatus::ColourBackground);
}

// Unlike PickGraphColor, a PDF colour leaves the theme alone and only refreshes.
void CSettings::PickPdfColor(QColor &field)
{
    if (updating)
        return;
    const QColor color = QtDialogs::Color(field, this);
    if (color.isValid())
        field = color;
    UpdateUi();
}

// PDF widths refresh the UI but do not notify state.news.
void CSettings::SetPdfWidth(int &field, int value)
{
    if (updating)
        return;
    field = value;
    UpdateUi();
}

void CSettings::on_m_checkBoxPdfAddData_clicked(bool checked)
{
    if (updating)
        return;
    PdfStatus::Set(settings->pdfstatus, PdfStatus::AddData, checked);
    UpdateUi();
}

void CSettings::on_m_checkBoxPdfOpen_clicked(bool checked)
{
    if (updating)
        return;
    PdfStatus::Set(settings->pdfstatus, PdfStatus::OpenPdf, checked);
    UpdateUi();
}

void CSettings::on_m_checkBoxManualRange1_clicked(bool checked)
{
    if (updating)
        return;
    // A gone logger leaves the check box as clicked; SayGone then refreshes and disables it.
    if (ReportGraphRange *range = Range())
        range->pdfRange1Set = checked;
    else
        SayGone();
}

void CSettings::on_m_checkBoxManualRange2_clicked(bool checked)
{
    if (updating)
        return;
    if (ReportGraphRange *range = Range())
        range->pdfRange2Set = checked;
    else
        SayGone();
}

// Ticks the manual box before the logger check, then marks the range manual and stores the time.
// setChecked does not emit clicked, so the manual-range handlers are not re-entered.
void CSettings::SetRangeTime(int graph, bool start, const QDateTime &value)
{
    if (updating)
        return;
    (graph == 1 ? ui->m_checkBoxManualRange1 : ui->m_checkBoxManualRange2)->setChecked(true);
    ReportGraphRange *range = Range();
    if (range == nullptr)
        return SayGone();
    (graph == 1 ? range->pdfRange1Set : range->pdfRange2Set) = true;
    // The edit shows local figures from LocalTime::Figures; LoggerLocalTime turns those figures
    // back into the stored instant.
    const QDateTime instant = LoggerLocalTime(value.date(), value.time());
    if (graph == 1)
        (start ? range->pdfRangeStartX1 : range->pdfRangeEndX1) = instant;
    else
        (start ? range->pdfRangeStartX2 : range->pdfRangeEndX2) = instant;
}

CSettings::BoxLimits CSettings::LimitsOf(const LoggerRecord &record, int graph, bool max,
                                         bool celsius) const
{
    // Graph 1 in the dialog's unit; a humidity graph's boxes stop at its sensor's range where
    // the logger records humidity. A sensor's limit beyond the form's other end leaves the box
    // that limit alone, as setting it on the form's box does.
    if (graph == 2 && !humidityGraph)
        return {kFormLowest, kFormHighest};
    // Example with the sensor limit for this side: a max box with limit 100 takes 1..100, a min
    // box with limit 0 takes 0..99, and a max box with limit -5 takes only -5.
    const int sensor = ReportGraphRange::ShownSensorLimit(graph, max, record, celsius);
    if (max)
        return {std::min(kFormLowest, sensor), sensor};
    return {sensor, std::max(kFormHighest, sensor)};
}

// Maps a graph and a side to the spin box that shows that bound.
RangeBox *CSettings::BoxOf(int graph, bool max) const
{
    if (graph == 1)
        return max ? ui->m_spinBoxPdfRangeMaxY1 : ui->m_spinBoxPdfRangeMinY1;
    return max ? ui->m_spinBoxPdfRangeMaxY2 : ui->m_spinBoxPdfRangeMinY2;
}

// A value the box does not take (set on it from outside its keys) is never stored: the box shows
// again what is.
void CSettings::SetRangeValue(int graph, bool max, int value)
{
    if (updating)
        return;
    // The refresh puts the stored bound back into the box.
    if (!BoxOf(graph, max)->Takes(value))
        return UpdateUi();
    (graph == 1 ? ui->m_checkBoxManualRange1 : ui->m_checkBoxManualRange2)->setChecked(true);
    ReportGraphRange *range = Range();
    if (range == nullptr)
        return SayGone();
    (graph == 1 ? range->pdfRange1Set : range->pdfRange2Set) = true;
    // Stored in the unit of settings->modeCelsius, which the temperature combo keeps in step with
    // the unit the box shows.
    range->SetShownBound(graph, max, value, settings->modeCelsius);
}

void CSettings::on_m_dateTimeEditPdfRangeStartX1_dateTimeChanged(const QDateTime &value)
{
    SetRangeTime(1, true, value);
}

void CSettings::on_m_dateTimeEditPdfRangeEndX1_dateTimeChanged(const QDateTime &value)
{
    SetRangeTime(1, false, value);
}

void CSettings::on_m_dateTimeEditPdfRangeStartX2_dateTimeChanged(const QDateTime &value)
{
    SetRangeTime(2, true, value);
}

void CSettings::on_m_dateTimeEditPdfRangeEndX2_dateTimeChanged(const QDateTime &value)
{
    SetRangeTime(2, false, value);
}

void CSettings::on_m_spinBoxPdfRangeMaxY1_valueChanged(int value)
{
    SetRangeValue(1, true, value);
}

void CSettings::on_m_spinBoxPdfRangeMinY1_valueChanged(int value)
{
    SetRangeValue(1, false, value);
}

void CSettings::on_m_spinBoxPdfRangeMaxY2_valueChanged(int value)
{
    SetRangeValue(2, true, value);
}

void CSettings::on_m_spinBoxPdfRangeMinY2_valueChanged(int value)
{
    SetRangeValue(2, false, value);
}

// Both buttons read the graph's one visible window, and only while the graph draws the dialog's
// logger: a graph of another logger gives it nothing, and a box says so.
void CSettings::TakeRangeFromGraph(int graph)
{
    LoggerRecord *record = Logger();
    ReportGraphRange *range = Range();
    if (range == nullptr) {
        // A gone logger has no graph: the box says the range was not taken, once.
        if (logger.IsEmpty() || goneTold)
            return;
        goneTold = true;
        UpdateUi();
        QMessageBox::information(
            this, DialogTitle(),
            tr("The graph does not show %1: no range was taken from it.").arg(loggerName));
        return;
    }
    // A record with an interval of 0 takes no range and shows no box; the dialog only refreshes.
    if (record->interval != 0) {
        // An empty result means the graph is not drawing this record, so nothing is taken.
        if (const std::optional<QRect> zoom = plot->GraphZoom(record)) {
            range->TakeVisible(graph, *zoom, *record, settings->modeCelsius);
        } else {
            QMessageBox::information(this, DialogTitle(),
                                     tr("The graph does not show %1: no range was taken from "
                                        "it.")
                                         .arg(LoggerName(*record)));
        }
    }
    UpdateUi();
}

void CSettings::on_m_pushButtonPdfRangeGetFromGraph1_clicked()
{
    TakeRangeFromGraph(1);
}

void CSettings::on_m_pushButtonPdfRangeGetFromGraph2_clicked()
{
    TakeRangeFromGraph(2);
}

// The calibration and admin fields are written when editing finishes, even though their tabs were
// removed in the constructor.
void CSettings::on_m_lineEditSettingsCalHomePath_editingFinished()
{
    settings->CalHomePath = ui->m_lineEditSettingsCalHomePath->text();
}

void CSettings::on_m_pushButtonCalHomePath_clicked()
{
    PickFolder(settings->CalHomePath, tr("%1 Calibration Path").arg(kApplicationName));
}

void CSettings::on_m_checkBoxRawData_clicked(bool checked)
{
    settings->rawData = checked;
}

void CSettings::on_m_checkBoxExtBrute_clicked(bool checked)
{
    settings->extBrute = checked;
}

void CSettings::on_m_checkBoxForceLcdOn_clicked(bool checked)
{
    settings->forceLcdOn = checked;
}

void CSettings::on_m_lineEditSettingsAdminCalCertServerAddress_editingFinished()
{
    settings->calCertServerAddress = ui->m_lineEditSettingsAdminCalCertServerAddress->text();
}

void CSettings::on_m_lineEditSettingsAdminCalCertFtpUser_editingFinished()
{
    settings->calCertFtpUser = ui->m_lineEditSettingsAdminCalCertFtpUser->text();
}

void CSettings::on_m_lineEditSettingsAdminCalCertFtpPass_editingFinished()
{
    settings->calCertFtpPass = ui->m_lineEditSettingsAdminCalCertFtpPass->text();
}
