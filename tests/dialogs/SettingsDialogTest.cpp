/*
 * Checks CSettings against a SettingsRecord. Each test builds a record with DefaultRecord, opens
 * the dialog on it, drives named widgets through the small helpers and then reads the record.
 * SavedAndLoaded pushes that record through a cleared settings store and back, to show the value
 * persists. Table rows cover each edited field, each width spin box and the packing of UTC
 * offsets. Other tests cover colour pickers, the language prompt, the data-section rule, unknown
 * stored zones and the page layout.
 */
#include "common/DialogAnswerer.h"
#include "common/StoredZones.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Watchdog.h"
#include "common/Widgets.h"

#include "app/AppState.h"
#include "app/CFile.h"
#include "app/PreferenceDefaults.h"
#include "app/PreferenceZone.h"
#include "app/SettingsRecord.h"
#include "dialogs/CSettings.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

// click() toggles a checkable button and emits the same signals as a user's press.
void Click(CSettings &d, const char *name)
{
    Child<QAbstractButton>(d, name)->click();
}

void Choose(CSettings &d, const char *name, int index)
{
    Child<QComboBox>(d, name)->setCurrentIndex(index);
}

// findText returns -1 for text that is not listed, and setCurrentIndex(-1) then clears the
// selection, so a misspelt name shows up as a wrong field value, not as an error.
void Choose(CSettings &d, const char *name, const QString &text)
{
    QComboBox *combo = Child<QComboBox>(d, name);
    combo->setCurrentIndex(combo->findText(text));
}

void Spin(CSettings &d, const char *name, int value)
{
    Child<QSpinBox>(d, name)->setValue(value);
}

// setText alone does not emit editingFinished, which Qt sends on Return or focus loss. Emitting it
// by hand makes the dialog take the text as if the user had left the field.
void Type(CSettings &d, const char *name, const QString &text)
{
    QLineEdit *edit = Child<QLineEdit>(d, name);
    edit->setText(text);
    emit edit->editingFinished();
}

// The delay and zone are set before SetDefaults runs, and SavedAndLoaded presets the same delay on
// the record it loads into.
SettingsRecord DefaultRecord()
{
    SettingsRecord record;
    record.startButtonDelay = 12;
    record.timeZone = "Europe/Paris";
    PreferenceDefaults::SetDefaults(&record);
    return record;
}

// The store is cleared first, so only this record's save can supply the loaded values. The
// start-button row expects 5 after the load, which shows the load overwrites the preset 12.
SettingsRecord SavedAndLoaded(SettingsRecord &record)
{
    TestSupport::ClearSettingsStore();
    CFile::SaveSettings(&record);
    SettingsRecord loaded;
    loaded.startButtonDelay = 12;
    CFile().LoadSettings(&loaded);
    return loaded;
}

// One row of the round-trip table: edit drives widgets, field reads one value back from a record,
// and expected is compared with it before and after a save and load.
struct FieldCase
{
    const char *name;
    std::function<void(CSettings &)> edit;
    std::function<QVariant(const SettingsRecord &)> field;
    QVariant expected;
};

// Wraps one member in a QVariant so that most rows name only the field. Rows that need a
// conversion or several members write their own lambda.
#define FIELD(member) [](const SettingsRecord &s) { return QVariant(s.member); }

const QList<FieldCase> &FieldCases()
{
    // The rows are built once in a function-local static, so the _data function and the test read
    // the same rows by index. Clicks toggle from whatever SetDefaults chose, so several expected
    // values depend on those defaults as well as on the widgets. The packed-zone row expects 83,
    // the value the Kathmandu row of gmtPacking gives.
    static const QList<FieldCase> cases = {
        {"home path", [](CSettings &d) { Type(d, "m_lineEditSettingsHomePath", "/data/trips"); },
         FIELD(HomePath), "/data/trips"},
        {"sub-folder serial", [](CSettings &d) { Click(d, "m_radioButtonSubFolderSerial"); },
         [](const SettingsRecord &s) { return QVariant(int(s.subFolder)); }, 4},
        {"time zone", [](CSettings &d) { Choose(d, "m_comboBoxTimeZone", "Asia/Kathmandu"); },
         FIELD(timeZone), "Asia/Kathmandu"},
        {"time zone packed",
         [](CSettings &d) { Choose(d, "m_comboBoxTimeZone", "Asia/Kathmandu"); }, FIELD(GMT), 83},
        {"Fahrenheit", [](CSettings &d) { Choose(d, "m_comboBoxTemperatureUnit", 1); },
         FIELD(modeCelsius), false},
        {"CSV separator", [](CSettings &d) { Choose(d, "m_comboBoxExcelCsvSeparator", 2); },
         FIELD(csvSepIndex), 2},
        {"CSV decimal", [](CSettings &d) { Choose(d, "m_comboBoxExcelCsvDecimal", 1); },
         FIELD(csvDecIndex), 1},
        {"activation energy",
         [](CSettings &d) { Type(d, "m_lineEditSettingsMktActivationEnergy", "90.5"); },
         FIELD(mktActivationEvergy), 90.5},
        {"activation energy not a number",
         [](CSettings &d) { Type(d, "m_lineEditSettingsMktActivationEnergy", "hot"); },
         FIELD(mktActivationEvergy), 83.1447},
        {"start button delay", [](CSettings &d) { Choose(d, "m_comboBoxStartButtonDelay", 5); },
         FIELD(startButtonDelay), 5},
        {"auto upgrade off", [](CSettings &d) { Click(d, "m_checkBoxAutoUpgradeDisable"); },
         FIELD(flagAutoUpgradeDisable), true},
        {"tab on detection", [](CSettings &d) { Choose(d, "m_comboBoxTab", 2); }, FIELD(autoSetTab),
         2},
        {"detection saves",
         [](CSettings &d) {
             // Each box is clicked once and automtion is compared as a whole to 0xFE, so a box
             // that writes the wrong bit fails the row.
             for (const char *box : {"m_checkBoxAutoVxl", "m_checkBoxAutoTxt", "m_checkBoxAutoCsv",
                                     "m_checkBoxAutoPdf", "m_checkBoxAutoJpg",
                                     "m_checkBoxAutoOpenPdf", "m_checkBoxAddDateTimeVxl"})
                 Click(d, box);
             Click(d, "m_checkBoxSetTab");
         },
         [](const SettingsRecord &s) { return QVariant(int(s.automtion)); }, 0xFE},
        {"curve width", [](CSettings &d) { Spin(d, "m_spinBoxCurveWidth", 7); }, FIELD(curveWidth),
         7},
        {"curve width makes the theme custom",
         [](CSettings &d) { Spin(d, "m_spinBoxCurveWidth2", 4); }, FIELD(currentGraphTheme), 0},
        {"grid width", [](CSettings &d) { Spin(d, "m_spinBoxGridWidth", 0); }, FIELD(gridWidth), 0},
        {"text size", [](CSettings &d) { Spin(d, "m_spinBoxTextSize", 15); }, FIELD(textSize), 15},
        {"alarm widths",
         [](CSettings &d) {
             // Both widths are folded into one number, HH times 10 plus LL: 5 and 6 give 56. This
             // stays unambiguous only while each value is below 10.
             Spin(d, "m_spinBoxAlarmWidthHH", 5);
             Spin(d, "m_spinBoxAlarmWidthLL", 6);
         },
         [](const SettingsRecord &s) { return QVariant(s.alarmWidthHH * 10 + s.alarmWidthLL); },
         56},
        {"theme dark", [](CSettings &d) { Choose(d, "m_comboBoxTheme", 3); },
         FIELD(backgroundColor), QColor(0, 0, 0)},
        {"alarm style picture", [](CSettings &d) { Click(d, "m_pushButtonAlarmStyleFilled"); },
         FIELD(alarmStyle), 2},
        {"graph options",
         [](CSettings &d) {
             // Each click toggles its box, so the expected list {true, true, true, false} means
             // legends starts checked and the other three start unchecked.
             for (const char *box : {"m_checkBoxZoomFitToScreen", "m_checkBoxShowStatistics",
                                     "m_checkBoxShowStatisticsTable", "m_checkBoxShowLegends"})
                 Click(d, box);
         },
         [](const SettingsRecord &s) {
             return QVariant(QList<QVariant>{s.zoomFitToScreen, s.showStatistics,
                                             s.showStatisticsTable, s.showLegends});
         },
         QList<QVariant>{true, true, true, false}},
        {"legend by description",
         [](CSettings &d) { Click(d, "m_radioButtonShowLegendDescription"); },
         [](const SettingsRecord &s) {
             // Choosing the description radio must set showLegendDescription and clear
             // showLegendSerial in the same step.
             return QVariant(QList<QVariant>{s.showLegendSerial, s.showLegendDescription});
         },
         QList<QVariant>{false, true}},
        {"data sections and colours",
         [](CSettings &d) {
             // Changes from three separate groups all land in the one dataStatus byte, which is
             // compared as 0x5E.
             Click(d, "m_checkBoxDataAddSpec");
             Click(d, "m_radioButtonDataTextColor");
             Click(d, "m_checkBoxDataMultiLinkSyncFirstRec");
         },
         [](const SettingsRecord &s) { return QVariant(int(s.dataStatus)); }, 0x5E},
        {"report curve width", [](CSettings &d) { Spin(d, "m_spinBoxPdfCurve2Width", 9); },
         FIELD(curveLog2PdfWidth), 9},
        {"report alarm width", [](CSettings &d) { Spin(d, "m_spinBoxLogPdfAlarmWidthL", 4); },
         FIELD(logPdfAlarmWidthL), 4},
        {"report defaults",
         [](CSettings &d) {
             // The width is first moved to 9, so the default button has something to undo; the row
             // expects it back at 2.
             Spin(d, "m_spinBoxPdfCurveWidth", 9);
             Click(d, "m_pushButtonLogPdfDefault");
         },
         FIELD(curveLogPdfWidth), 2},
        {"PDF options",
         [](CSettings &d) {
             Click(d, "m_checkBoxPdfAddData");
             Click(d, "m_checkBoxPdfOpen");
         },
         [](const SettingsRecord &s) { return QVariant(int(s.pdfstatus)); }, 2},
        {"calibration folder",
         [](CSettings &d) { Type(d, "m_lineEditSettingsCalHomePath", "/cal"); }, FIELD(CalHomePath),
         "/cal"},
        {"certificate server",
         [](CSettings &d) {
             // Address and user are joined into one string, so a single comparison checks both
             // fields.
             Type(d, "m_lineEditSettingsAdminCalCertServerAddress", "certs.example");
             Type(d, "m_lineEditSettingsAdminCalCertFtpUser", "lab");
         },
         [](const SettingsRecord &s) {
             return QVariant(s.calCertServerAddress + s.calCertFtpUser);
         },
         "certs.examplelab"},
        {"certificate password",
         [](CSettings &d) { Type(d, "m_lineEditSettingsAdminCalCertFtpPass", "s3cret"); },
         FIELD(calCertFtpPass), "s3cret"},
    };
    return cases;
}

#undef FIELD

// Each width spin box of the graph and report pages with the preference it shows and edits.
struct BoundWidth
{
    const char *spin;
    // The SettingsRecord member the box is bound to. The test uses it to seed distinct values and
    // to check which field an edit changed.
    int SettingsRecord::*field;
};
// Order matters: the test seeds these fields with 8, 9, 10 and so on in table order, and expects
// the box at index i to show i + 8.
const BoundWidth kBoundWidths[] = {
    {"m_spinBoxCurveWidth", &SettingsRecord::curveWidth},
    {"m_spinBoxCurveWidth2", &SettingsRecord::curveWidth2},
    {"m_spinBoxGridWidth", &SettingsRecord::gridWidth},
    {"m_spinBoxTextSize", &SettingsRecord::textSize},
    {"m_spinBoxAlarmWidthHH", &SettingsRecord::alarmWidthHH},
    {"m_spinBoxAlarmWidthH", &SettingsRecord::alarmWidthH},
    {"m_spinBoxAlarmWidthL", &SettingsRecord::alarmWidthL},
    {"m_spinBoxAlarmWidthLL", &SettingsRecord::alarmWidthLL},
    {"m_spinBoxPdfCurveWidth", &SettingsRecord::curveLogPdfWidth},
    {"m_spinBoxPdfCurve2Width", &SettingsRecord::curveLog2PdfWidth},
    {"m_spinBoxLogPdfAlarmWidthHH", &SettingsRecord::logPdfAlarmWidthHH},
    {"m_spinBoxLogPdfAlarmWidthH", &SettingsRecord::logPdfAlarmWidthH},
    {"m_spinBoxLogPdfAlarmWidthL", &SettingsRecord::logPdfAlarmWidthL},
    {"m_spinBoxLogPdfAlarmWidthLL", &SettingsRecord::logPdfAlarmWidthLL},
};

} // namespace

// The preferences: every field reaches the store, themes, the packed UTC offset, the pages.
class SettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFieldRoundTripsThroughTheStore_data()
    {
        QTest::addColumn<int>("index");
        // Each row is named after its case, so a failure names the field; the row itself carries
        // only an index into FieldCases.
        for (int i = 0; i < FieldCases().size(); ++i)
            QTest::newRow(FieldCases().at(i).name) << i;
    }

    void everyFieldRoundTripsThroughTheStore()
    {
        QFETCH(int, index);
        const FieldCase &field = FieldCases().at(index);
        SettingsRecord record = DefaultRecord();
        {
            // The dialog lives only in this block and the record is checked after it is destroyed,
            // so the edit must already be in the record without any accept.
            AppState state;
            CSettings dialog(state, nullptr, &record, RecordKey());
            field.edit(dialog);
        }
        QCOMPARE(field.field(record), field.expected);
        // The same value must survive a save into the cleared store and a load into a fresh
        // record.
        QCOMPARE(field.field(SavedAndLoaded(record)), field.expected);
    }

    // Every width box shows its own preference and an edit of it changes that one alone.
    void eachWidthBoxShowsAndEditsItsOwnPreference_data()
    {
        QTest::addColumn<int>("index");
        // std::size counts the table, so a width added to kBoundWidths adds a row with no other
        // change.
        for (int i = 0; i < int(std::size(kBoundWidths)); ++i)
            QTest::newRow(kBoundWidths[i].spin) << i;
    }
    void eachWidthBoxShowsAndEditsItsOwnPreference()
    {
        QFETCH(int, index);
        SettingsRecord record = DefaultRecord();
        // Distinct values every box can show (the text size runs from 8 to 20).
        int value = 8;
        // The 14 boxes get 8 through 21, and the text size, fourth in the table, gets 11. A box
        // bound to the wrong field would therefore show another number.
        for (const BoundWidth &width : kBoundWidths)
            record.*width.field = value++;
        const SettingsRecord before = record;
        AppState state;
        CSettings dialog(state, nullptr, &record, RecordKey());
        QSpinBox *spin = Child<QSpinBox>(dialog, kBoundWidths[index].spin);
        QCOMPARE(spin->value(), index + 8);
        spin->setFocus();
        // The key press goes to the focused spin box as a user's would, and Up is expected to
        // raise the value by exactly one.
        QTest::keyClick(spin, Qt::Key_Up);
        // Every field is compared, not just the edited one, so a box that also writes another
        // field fails. The check runs while the dialog is still open, so the record must change at
        // once.
        for (int i = 0; i < int(std::size(kBoundWidths)); ++i)
            QCOMPARE(record.*kBoundWidths[i].field,
                     before.*kBoundWidths[i].field + (i == index ? 1 : 0));
    }

    void pickedColourIsKeptAndCancelOnlyMakesTheThemeCustom()
    {
        SettingsRecord record = DefaultRecord();
        AppState state;
        CSettings dialog(state, nullptr, &record, RecordKey());
        DialogAnswerer answers;
        // The handler serves the next colour dialog to open, and Pending reaching 0 shows the
        // click really opened one.
        answers.Next<QColorDialog>([](QColorDialog *picker) {
            picker->setCurrentColor(QColor(12, 34, 56));
            picker->accept();
        });
        Click(dialog, "m_pushButtonCurveColor");
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(SavedAndLoaded(record).curveColor, QColor(12, 34, 56));
        // The button's style sheet shows the picked colour as an rgb() background.
        QCOMPARE(Child<QPushButton>(dialog, "m_pushButtonCurveColor")->styleSheet(),
                 QString("background-color: rgb(12,34,56);"));

        // A named theme is picked first so that the cancelled pick has a theme to leave.
        Choose(dialog, "m_comboBoxTheme", 2);
        QCOMPARE(record.currentGraphTheme, 2);
        // A cancelled picker leaves gridColor at (204,204,204) yet still sets the theme to 0,
        // which the combo shows as "-".
        answers.Next<QColorDialog>([](QColorDialog *picker) { picker->reject(); });
        Click(dialog, "m_pushButtonGridColor");
        QCOMPARE(record.gridColor, QColor(204, 204, 204));
        QCOMPARE(record.currentGraphTheme, 0);
        QCOMPARE(Child<QComboBox>(dialog, "m_comboBoxTheme")->currentText(), QString("-"));
    }

    void languageAsksForARestartOnlyWhenTheUserChooses()
    {
        SettingsRecord record = DefaultRecord();
        DialogAnswerer answers;
        // Every message box is answered, so any extra prompt would appear as an extra recorded
        // text.
        answers.PressAlways(QMessageBox::Ok);
        AppState state;
        CSettings dialog(state, nullptr, &record, RecordKey());
        // Opening the dialog must not ask for a restart; only choosing a language does.
        QVERIFY(answers.texts.isEmpty());
        Choose(dialog, "m_comboBoxLanguage", "Deutsch");
        QCOMPARE(record.language, 2);
        QCOMPARE(answers.texts, QStringList{"Please, restart the application."});
        QCOMPARE(SavedAndLoaded(record).language, 2);
    }

    void lastDataSectionStaysChecked()
    {
        SettingsRecord record = DefaultRecord();
        record.dataStatus = 0x88; // only "Add Data"
        AppState state;
        CSettings dialog(state, nullptr, &record, RecordKey());
        // Unchecking the only section is refused: the byte stays 0x88 and the box ends up checked.
        Click(dialog, "m_checkBoxDataAddData");
        QCOMPARE(int(record.dataStatus), 0x88);
        QVERIFY(Child<QCheckBox>(dialog, "m_checkBoxDataAddData")->isChecked());
        // With statistics added first, Add Data can go: 0x88 becomes 0x84, so Add Data's 0x08
        // leaves and Add Stat's 0x04 arrives.
        Click(dialog, "m_checkBoxDataAddStat");
        Click(dialog, "m_checkBoxDataAddData");
        QCOMPARE(int(record.dataStatus), 0x84);
        // With Add Data off, the black-text radio is expected to be disabled.
        QVERIFY(!Child<QRadioButton>(dialog, "m_radioButtonDataBlack")->isEnabled());
    }

    // Every row fits one layout: hours times 16, plus quarter hours, plus 4 west of UTC, plus 8
    // under daylight saving. For example, Kathmandu +5:45 gives 80+3 = 83, New York -5:00 daylight
    // gives 80+4+8 = 92, and St John's -3:30 gives 48+4+2 = 54.
    void gmtPacking_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<int>("gmt");
        QTest::addColumn<QString>("text");
        // Both instants are noon UTC. For southern zones the January instant falls in their
        // summer, so the Adelaide and Lord Howe summer rows use winter.
        const QDateTime winter(QDate(2025, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime summer(QDate(2025, 7, 15), QTime(12, 0), Qt::UTC);
        QTest::newRow("Paris winter") << QByteArray("Europe/Paris") << winter << 16 << "+1:00";
        QTest::newRow("Paris summer")
            << QByteArray("Europe/Paris") << summer << 24 << "+1:00 Daylight";
        QTest::newRow("New York summer")
            << QByteArray("America/New_York") << summer << 92 << "-5:00 Daylight";
        QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu") << winter << 83 << "+5:45";
        QTest::newRow("St John's winter")
            << QByteArray("America/St_Johns") << winter << 54 << "-3:30";
        QTest::newRow("St John's summer")
            << QByteArray("America/St_Johns") << summer << 62 << "-3:30 Daylight";
        QTest::newRow("Adelaide summer")
            << QByteArray("Australia/Adelaide") << winter << 154 << "+9:30 Daylight";
        // Half-hour daylight saving: +10:30 standard, +11:00 in summer, packed as the hour less
        // than the offset and the daylight hour.
        QTest::newRow("Lord Howe summer")
            << QByteArray("Australia/Lord_Howe") << winter << 168 << "+10:00 Daylight";
        QTest::newRow("Lord Howe winter")
            << QByteArray("Australia/Lord_Howe") << summer << 162 << "+10:30";
        QTest::newRow("UTC") << QByteArray("UTC") << winter << 0 << "+0:00";
    }

    void gmtPacking()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, instant);
        QFETCH(int, gmt);
        QFETCH(QString, text);
        const QTimeZone timeZone(zone);
        // The zone must exist in the host's database, so a missing zone fails here and not as a
        // wrong number.
        QVERIFY(timeZone.isValid());
        QCOMPARE(PreferenceZone::PackGmt(timeZone, instant), gmt);
        // GmtText is given only the packed number, so the text it shows comes entirely from that
        // number.
        QCOMPARE(CSettings::GmtText(gmt), text);
    }

    void unknownStoredZoneTakesTheFirstListed()
    {
        SettingsRecord record = DefaultRecord();
        // A name that is not in the zone database is replaced on opening by the first listed id,
        // and the current-time label is still filled in.
        record.timeZone = "Mars/Olympus_Mons";
        AppState state;
        CSettings dialog(state, nullptr, &record, RecordKey());
        QCOMPARE(record.timeZone, QString::fromLatin1(QTimeZone::availableTimeZoneIds().first()));
        QVERIFY(Child<QLabel>(dialog, "m_labelTimeZoneCurrentTime")
                    ->text()
                    .startsWith("Current Time at specified location: "));
    }

    // The preferences opened on a stored zone of any name: a listed one is shown and kept, any
    // other opens nothing (a watchdog ends a row that waits on the FIFO or the device it leads
    // to) and the list's first zone is taken in its place.
    void storedZoneOfAnyNameOpensNothing_data()
    {
        QTest::addColumn<int>("zone");
        const QList<StoredZones::ZoneName> &zones = StoredZones::HostileZoneNames();
        // Each name gets a row under its own tag that holds only its index.
        for (int zone = 0; zone < zones.size(); ++zone)
            QTest::addRow("%s", qPrintable(zones.at(zone).tag)) << zone;
    }
    void storedZoneOfAnyNameOpensNothing()
    {
        QFETCH(int, zone);
        const StoredZones::ZoneName &name = StoredZones::HostileZoneNames().at(zone);
        SettingsRecord record = DefaultRecord();
        record.timeZone = name.text;
        AppState state;
        // The watchdog is created before the dialog, so the constructor's handling of the stored
        // name runs under it.
        const Watchdog watchdog(QTest::currentDataTag(), 60);
        CSettings dialog(state, nullptr, &record, RecordKey());
        // A listed name is kept as stored, and any other name gives way to the first listed id.
        // The record, the combo text and the description must all agree on it.
        const QString taken = name.listed
                                  ? name.text
                                  : QString::fromLatin1(QTimeZone::availableTimeZoneIds().first());
        QCOMPARE(record.timeZone, taken);
        QCOMPARE(Child<QComboBox>(dialog, "m_comboBoxTimeZone")->currentText(), taken);
        QVERIFY(Child<QLabel>(dialog, "m_labelTimeZoneDescription")->text().contains(taken));
    }

    void fourPagesAndNoRangesWithoutALogger()
    {
        SettingsRecord record = DefaultRecord();
        // Fahrenheit makes the first range labels show °F, while the second axis label shows %R.H.
        record.modeCelsius = false;
        AppState state;
        CSettings dialog(state, nullptr, &record, RecordKey());
        // With no logger, the range spin box and manual-range box are disabled. There must be
        // exactly these four pages in order, opening on General.
        QTabWidget *tabs = Child<QTabWidget>(dialog, "m_tabWidgetSettings");
        QStringList pages;
        for (int i = 0; i < tabs->count(); ++i)
            pages << tabs->tabText(i);
        QCOMPARE(pages, (QStringList{"General", "Graph", "Data", "PDF"}));
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(Child<QLineEdit>(dialog, "m_lineEditSettingsAdminCalCertFtpPass"));
        // The password shows as masked except while it is being edited.
        QCOMPARE(Child<QLineEdit>(dialog, "m_lineEditSettingsAdminCalCertFtpPass")->echoMode(),
                 QLineEdit::PasswordEchoOnEdit);
        QVERIFY(!Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY1")->isEnabled());
        QVERIFY(!Child<QCheckBox>(dialog, "m_checkBoxManualRange2")->isEnabled());
        QCOMPARE(Child<QLabel>(dialog, "m_labelPdfRangeMaxY1")->text(), QString("Y Max (°F)"));
        QCOMPARE(Child<QLabel>(dialog, "m_labelPdfRangeMinY2")->text(), QString("Y Min (%R.H.)"));
        QCOMPARE(dialog.windowTitle(), QString("Talverin Manager 1.20.10"));
        // The title-bar help button is expected to be absent.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }
};

TALVERIN_TEST(SettingsDialogTest)
#include "SettingsDialogTest.moc"
