/*
 * Drives the configuration tab and the file actions end to end through a real MainWindow, its
 * CMainApp and the Ui form. It checks what the tab shows for an image, what it writes back into
 * the image, and how opening, saving, closing and access rights behave. New records come from the
 * File > New actions through NewRecord. Files are written by SavedFile and opened by command line,
 * drag and drop or the Open menu, with dialogs answered in advance by DialogAnswerer. Image bytes
 * are set with Patch strings. init gives each test a fresh temporary home folder, and later rows
 * of a table reuse one window reset to the settings kept in rowStart.
 */
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/LoggerFiles.h"
#include "common/SharedWindow.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "app/AccessRights.h"
#include "configtab/ConfigTab.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {

// Applies "u16:288=289;u8:2=1;u32:12=60" to an image.
void Patch(QByteArray &image, const QString &patches)
{
    // Each patch has the form type:offset=value. Empty pieces are skipped, so a trailing semicolon
    // is harmless and an empty string patches nothing.
    for (const QString &patch : patches.split(';', Qt::SkipEmptyParts)) {
        // Splitting on either ':' or '=' gives the type, the offset and the value as parts 0, 1
        // and 2.
        const QStringList parts = patch.split(QRegExp("[:=]"));
        const int offset = parts.at(1).toInt();
        const qint64 value = parts.at(2).toLongLong();
        // Any type other than u8 and u16 is written as u32. The value is cut to the width, so
        // u8:8=300 would store 44.
        if (parts.at(0) == "u8")
            ImageBytes::SetU8(image, offset, quint8(value));
        else if (parts.at(0) == "u16")
            ImageBytes::SetU16(image, offset, quint16(value));
        else
            ImageBytes::SetU32(image, offset, quint32(value));
    }
}

} // namespace

class ConfigTabTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;
    // Both pointers point into the window made in init and are renewed whenever that window is
    // rebuilt.
    CMainApp *app = nullptr;
    std::unique_ptr<QTemporaryDir> home;
    // Tells init whether the current row of a data table is its first.
    TableRows tableRows;
    // The settings as they stood after a window's first setup; each later row starts from them
    // again.
    SettingsRecord rowStart;

    LoggerRecord &NewRecord(const QString &action)
    {
        // The action is found by its object name, then one Timer step is run by hand. The record
        // added is taken to be the last one.
        window->findChild<QAction *>(action)->trigger();
        window->Timer();
        return app->loggers.last();
    }

    // A saved file of the family of action, with image patches applied first.
    QString SavedFile(const QString &action, const QString &name, const QString &patches = {})
    {
        LoggerRecord &record = NewRecord(action);
        Patch(ImageOf(record), patches);
        const QString path = home->filePath(name);
        bool written = false;
        // The generic lambda receives the record's model from VisitVxlModel and writes it to the
        // path.
        VisitVxlModel(record, [&](auto &model) { written = model.WriteFile(path); });
        // QVERIFY returns from its function on failure, which only a void function allows; the
        // lambda gives it one, since SavedFile returns a path.
        [&] { QVERIFY(written); }();
        // All files are closed, so the test starts opening with no records.
        ui->m_actionCloseAllFiles->trigger();
        return path;
    }

    void Drop(const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        // As with a real drag, the enter event must be accepted before the drop itself is sent.
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
    }

private slots:
    // The rows of a table share a window; each row has an output folder of its own.
    void init()
    {
        // Each test or row gets a fresh temporary folder, removed when the next one replaces it.
        home = std::make_unique<QTemporaryDir>();
        // Later rows of a data table keep the window and put the app back to rowStart. The status
        // line is cleared so that a row's message checks never see the row before.
        if (tableRows.LaterRow()) {
            StartRowIn(*app, rowStart);
            ui->statusBar->clearMessage();
        } else {
            // The old window is destroyed before the new one is made, so two never exist at once;
            // assigning make_unique directly would build the new one first.
            window.reset();
            window = std::make_unique<MainWindow>();
            ui = window->Form();
            app = PartsOf(*window).mainApp;
            // This is the baseline for every test. It is kept in rowStart before HomePath is set,
            // which is why HomePath is set again below on every run.
            app->settings.modeCelsius = true;
            app->settings.subFolder = 0;
            app->settings.automtion = 0;
            app->settings.language = 3;
            rowStart = app->settings;
        }
        app->settings.HomePath = home->path();
    }
    void cleanupTestCase()
    {
        window.reset();
        home.reset();
    }

    void statusPanelShowsTheImage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("patches");
        QTest::addColumn<QString>("battery");
        QTest::addColumn<QString>("memory");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("enabled");
        // Recorded 5000 at 64 of 20216 at 66; firmware 1.20 with letter 98 ('b') at 286; a 60 s
        // interval; current trip 0 at 4 of at most 65535 at 6. Each row appends its battery level
        // at 288.
        const QString takLcd = "u16:64=5000;u16:66=20216;u8:2=1;u8:3=20;u8:286=98;u32:12=60;"
                               "u8:8=2;u16:4=0;u16:6=65535;";
        QTest::newRow("TakLcd") << "m_actionNew_TakLcd" << takLcd + "u16:288=289"
                                << "batt3"
                                << "Memory Used: 24% 5000/20216"
                                << "1.20b"
                                << "(=014d 00h56m00s max.)"
                                << "Configure" << true;
        // 269 is below the 270 limit, so the row expects picture 1 and a disabled button saying
        // Low Batt.
        QTest::newRow("TakLcd low battery") << "m_actionNew_TakLcd" << takLcd + "u16:288=269"
                                            << "batt1"
                                            << "Memory Used: 24% 5000/20216"
                                            << "1.20b"
                                            << "(=014d 00h56m00s max.)"
                                            << "Low Batt." << false;
        // Current trip 1 of at most 1 leaves no trip to use, so the button says so and is
        // disabled.
        QTest::newRow("TakLcd without trips")
            << "m_actionNew_TakLcd" << takLcd + "u16:288=290;u16:4=1;u16:6=1"
            << "batt4"
            << "Memory Used: 24% 5000/20216"
            << "1.20b"
            << "(=014d 00h56m00s max.)"
            << "No more trip available." << false;
        // TakMu keeps its battery at 330. The minor figure 2 is shown with two digits, 3.02, and
        // 12792 × 60 s gives 8 d 21 h 12 min.
        QTest::newRow("TakMu") << "m_actionNew_TakMu"
                               << "u32:12=60;u16:66=12792;u16:64=0;u16:330=270;u8:8=2;u8:2=3;"
                                  "u8:3=2;u8:328=0"
                               << "batt2"
                               << "Memory Used: 0% 0/12792"
                               << "3.02"
                               << "(=008d 21h12m00s max.)"
                               << "Configure" << true;
        // An interval of 90000 s is above one day and is shown as 300 s: 1000 samples × 300 s =
        // 300000 s = 3 d 11 h 20 min. For this image the button keeps its text but is disabled.
        QTest::newRow("TakLcdMu") << "m_actionNew_TakLcdMu"
                                  << "u32:12=90000;u16:66=1000;u16:64=10;u16:288=280;u8:8=0;"
                                     "u8:9=0;u8:2=1;u8:3=24;u8:286=97"
                                  << "batt3"
                                  << "Memory Used: 1% 10/1000"
                                  << "1.24a"
                                  << "(=003d 11h20m00s max.)"
                                  << "Configure" << false;
        // oTub checks neither battery nor maximum (empty strings). Its memory text has no blank
        // after the label.
        QTest::newRow("oTub") << "m_actionNew_oTub"
                              << "u16:64=100;u16:66=1000;u8:2=2;u8:3=5;u8:566=99;u8:8=2"
                              << QString() << "Memory Used:10% 100/1000"
                              << "2.05c" << QString() << QString() << true;
    }
    void statusPanelShowsTheImage()
    {
        QFETCH(QString, action);
        QFETCH(QString, patches);
        QFETCH(QString, battery);
        QFETCH(QString, memory);
        QFETCH(QString, firmware);
        QFETCH(QString, maximum);
        QFETCH(QString, button);
        QFETCH(bool, enabled);
        LoggerRecord &record = NewRecord(action);
        Patch(ImageOf(record), patches);
        // The Configure button as the family decides it for a connected logger: a new record
        // itself is never configured.
        record.dataValid = 1;
        window->RefreshUi();
        // An empty expected value means the row does not check that part.
        if (!battery.isEmpty())
            QCOMPARE(ConfigOf(ui)->m_labelBatt->styleSheet(),
                     QString("image: url(:/Pictures/%1.png)").arg(battery));
        QCOMPARE(ConfigOf(ui)->m_progressBarMem->format(), memory);
        QCOMPARE(ConfigOf(ui)->m_lineEditConfFirmwareVersion->text(), firmware);
        if (!maximum.isEmpty())
            QCOMPARE(ConfigOf(ui)->m_labelConfDurationMax->text(), maximum);
        if (!button.isEmpty())
            QCOMPARE(ConfigOf(ui)->m_pushButtonConfigureLogger->text(), button);
        QCOMPARE(ConfigOf(ui)->m_pushButtonConfigureLogger->isEnabled(), enabled);
    }

    // The parts of the form one family shows and another hides follow the logger shown, whatever
    // was shown before it; the start and stop arrow is its own or none.
    void familyPartsFollowTheLoggerShown_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("shown");
        // Shown or not: the password row, the certificate link, the battery, Statement of Accuracy
        // and LED on demand.
        QTest::addColumn<QList<bool>>("parts");
        // A QMap iterates its keys sorted, so the rows come in a fixed order: every ordered pair
        // of two different families, twelve rows.
        const QMap<QString, QList<bool>> families{{"TakLcd", {true, false, true, true, false}},
                                                  {"TakLcdMu", {true, true, true, true, false}},
                                                  {"TakMu", {false, true, true, true, true}},
                                                  {"oTub", {true, false, false, false, false}}};
        for (auto shown = families.cbegin(); shown != families.cend(); ++shown)
            for (const QString &before : families.keys())
                if (before != shown.key())
                    QTest::addRow("%s after %s", qPrintable(shown.key()), qPrintable(before))
                        << before << shown.key() << shown.value();
    }
    void familyPartsFollowTheLoggerShown()
    {
        QFETCH(QString, before);
        QFETCH(QString, shown);
        QFETCH(QList<bool>, parts);
        // The logger shown starts at a time and has no stop: no arrow. The one shown before starts
        // at a time and stops after a delay: an arrow of its own.
        LoggerRecord &record = NewRecord("m_actionNew_" + shown);
        Patch(ImageOf(record), "u8:8=8");
        const RecordKey key = RecordKey::Of(record);
        LoggerRecord &other = NewRecord("m_actionNew_" + before);
        Patch(ImageOf(other), "u8:8=12");
        window->RefreshUi();
        app->choice.MakeCurrent(key);
        const Ui_ConfigForm *form = ConfigOf(ui);
        // A part counts as shown only if none of its widgets is hidden; the password row has
        // three.
        const QList<bool> visible{!form->m_labelPassword->isHidden() &&
                                      !form->m_lineEditConfPassword->isHidden() &&
                                      !form->m_pushButtonConfPassword->isHidden(),
                                  !form->m_labelCalCert->isHidden(), !form->m_labelBatt->isHidden(),
                                  !form->m_checkBoxConfStatementOfAccuracy->isHidden(),
                                  !form->m_checkBoxConfLedOnDemand->isHidden()};
        QCOMPARE(visible, parts);
        // An arrow is expected exactly when one of the two stop boxes is checked and at least one
        // start box is.
        const bool oneStop =
            form->m_checkBoxConfStopTime->isChecked() != form->m_checkBoxConfStopDelay->isChecked();
        const bool started = form->m_checkBoxConfStartTime->isChecked() ||
                             form->m_checkBoxConfStartDelay->isChecked() ||
                             form->m_checkBoxConfStartTemp->isChecked();
        QCOMPARE(!form->m_labelConfStartStopArrow->styleSheet().isEmpty(), oneStop && started);
    }

    void longIntervalOfTakLcdMuBecomesFiveMinutes()
    {
        LoggerRecord &record = NewRecord("m_actionNew_TakLcdMu");
        // 90000 s is beyond one day. Showing the record writes 300 back into the image without a
        // Store.
        Patch(ImageOf(record), "u32:12=90000");
        window->RefreshUi();
        QCOMPARE(ImageBytes::U32(ImageOf(record), 12), 300u);
    }

    void thresholdsAreStoredBack_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("spinBox");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("stored");
        // offset is where each threshold sits in that family's image. The stored values follow
        // StoredValue, for example 98.6 °F → 37.00 °C → 3700.
        QTest::newRow("TakLcd 2.3 degC")
            << "m_actionNew_TakLcd" << true << "m_spinBoxConfAlarm_IT_HH" << 2.3 << 86 << 230;
        QTest::newRow("TakLcd 98.6 degF")
            << "m_actionNew_TakLcd" << false << "m_spinBoxConfAlarm_IT_HH" << 98.6 << 86 << 3700;
        QTest::newRow("TakLcd 46.4 degF")
            << "m_actionNew_TakLcd" << false << "m_spinBoxConfAlarm_IT_L" << 46.4 << 90 << 800;
        QTest::newRow("TakMu -18.7 degC")
            << "m_actionNew_TakMu" << true << "m_spinBoxConfAlarm_IT_LL" << -18.7 << 92 << -1870;
        QTest::newRow("TakMuH humidity")
            << "m_actionNew_TakMuH" << false << "m_spinBoxConfAlarm_IH_L" << 20.3 << 170 << 2030;
        QTest::newRow("TakLcdMuH humidity")
            << "m_actionNew_TakLcdMuH" << true << "m_spinBoxConfAlarm_IH_H" << 55.5 << 532 << 5550;
        QTest::newRow("oTub second channel")
            << "m_actionNew_oTub" << false << "m_spinBoxConfAlarm_ET_HH" << 12.3 << 266 << 1230;
    }
    void thresholdsAreStoredBack()
    {
        QFETCH(QString, action);
        QFETCH(bool, celsius);
        QFETCH(QString, spinBox);
        QFETCH(double, value);
        QFETCH(int, offset);
        QFETCH(int, stored);
        // The unit is set before the record is made and shown.
        app->settings.modeCelsius = celsius;
        LoggerRecord &record = NewRecord(action);
        auto *spin = window->findChild<QDoubleSpinBox *>(spinBox);
        spin->setValue(value);
        PartsOf(*window).configTab->Store();
        QCOMPARE(int(ImageBytes::I16(ImageOf(record), offset)), stored);
        // The form filled afresh from the record, what was typed dropped, shows it back.
        PartsOf(*window).configTab->DropTypedEdits(record);
        // The spin box is set to 0 first, so the value compared can only come from the record:
        // 3700 read back shows as 98.6 °F again.
        spin->setValue(0);
        window->RefreshUi();
        QCOMPARE(spin->value(), value);
    }

    void durationsKeepDaysBothWays_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("patches");
        QTest::addColumn<QDateTime>("delayShown");
        QTest::addColumn<QString>("stopShown");
        // The alarm delay edit keeps whole days in the year after 2000: 90 × 1200 s = 108000 s = 1
        // d 6 h, shown as 2001-01-01 06:00. The stop delay, 30 × 1200 s = 10 h, keeps its days in
        // the milliseconds.
        QTest::newRow("TakLcd 90 samples at 1200 s")
            << "m_actionNew_TakLcd"
            << "u32:12=1200;u16:94=90;u32:20=30" << QDateTime(QDate(2001, 1, 1), QTime(6, 0))
            << "000d 10h00m00s";
        // 1500 × 60 s = 1 d 1 h gives 2001-01-01 01:00; 17610 × 60 s gives 12 d 5 h 30 min.
        QTest::newRow("TakLcd 17610 samples at 60 s")
            << "m_actionNew_TakLcd"
            << "u32:12=60;u16:94=1500;u32:20=17610" << QDateTime(QDate(2001, 1, 1), QTime(1, 0))
            << "012d 05h30m00s";
        // With two words a sample the stop delay is 17610 × 60 s / 2 = 528300 s = 6 d 2 h 45 min,
        // while the alarm delay stays 2 × 60 s = 2 min.
        QTest::newRow("TakLcdMuH two words per sample")
            << "m_actionNew_TakLcdMuH"
            << "u32:12=60;u16:94=2;u32:20=17610" << QDateTime(QDate(2000, 1, 1), QTime(0, 2))
            << "006d 02h45m00s";
    }
    void durationsKeepDaysBothWays()
    {
        QFETCH(QString, action);
        QFETCH(QString, patches);
        QFETCH(QDateTime, delayShown);
        QFETCH(QString, stopShown);
        LoggerRecord &record = NewRecord(action);
        QByteArray &image = ImageOf(record);
        Patch(image, patches);
        const QByteArray before = image;
        window->RefreshUi();
        QCOMPARE(ConfigOf(ui)->m_timeEditConfAlarmDelayIntTempHH->dateTime(), delayShown);
        QCOMPARE(ConfigOf(ui)->m_dateTimeEditConfStopDelay->dateTime().toString(
                     "zzz'd' hh'h'mm'm'ss's'"),
                 stopShown);
        // Storing what was shown must give back the same counts at 94 and 20, days included.
        PartsOf(*window).configTab->Store();
        QCOMPARE(ImageBytes::U16(image, 94), ImageBytes::U16(before, 94));
        QCOMPARE(ImageBytes::U32(image, 20), ImageBytes::U32(before, 20));
    }

    void zeroIntervalKeepsDelays()
    {
        LoggerRecord &record = NewRecord("m_actionNew_TakLcd");
        QByteArray &image = ImageOf(record);
        // With a zero interval, the counts at 94 and 20 stay as they were. The start delay, kept
        // in seconds at 16, takes the 5 minutes typed: 300.
        Patch(image, "u32:12=0;u16:94=7;u32:20=99;u32:16=0");
        window->RefreshUi();
        ConfigOf(ui)->m_dateTimeEditConfStartDelay->setDateTime(
            QDateTime(QDate(2000, 1, 1), QTime(0, 5)));
        PartsOf(*window).configTab->Store();
        QCOMPARE(ImageBytes::U16(image, 94), quint16(7));
        QCOMPARE(ImageBytes::U32(image, 20), 99u);
        QCOMPARE(ImageBytes::U32(image, 16), 300u);
    }

    // A name longer than its field is cut where the field is full, as it is typed and with a
    // word of what the field holds: the field, the image and the record hold the same name.
    void textsAndPasswordAreStored()
    {
        LoggerRecord &record = NewRecord("m_actionNew_TakLcd");
        QByteArray &image = ImageOf(record);
        QLineEdit *name = ConfigOf(ui)->m_lineEditConfDeviceName;
        name->setFocus();
        name->selectAll();
        // Each letter is sent as key text without a key code, since ü has none. After the 16th
        // letter the rest, -Lang, is refused, and the message names the last refused letter, g.
        for (const QChar letter : QString::fromUtf8("Kühlkette-Nummer-Lang"))
            for (const QTest::KeyAction key : {QTest::Press, QTest::Release})
                QTest::sendKeyEvent(key, name, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QCOMPARE(name->text(), QString::fromUtf8("Kühlkette-Nummer"));
        QVERIFY2(ui->statusBar->currentMessage().contains(
                     "\"g\" (U+0067) does not fit. The field holds 16 letters. Letters left: 0."),
                 qPrintable(ui->statusBar->currentMessage()));
        // Return commits the name to the record.
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(record.deviceName, QString::fromUtf8("Kühlkette-Nummer"));
        ConfigOf(ui)->m_lineEditConfPassword->setText("abc");
        PartsOf(*window).configTab->Store();
        // The name is stored as Latin-1 bytes, with ü as 0xFC. The password at 231 is stored
        // scrambled, and Unscramble gives it back.
        QCOMPARE(ImageBytes::TextBytes(image, 164, 17), QByteArray("K\xFChlkette-Nummer"));
        QCOMPARE(CMainApp::Unscramble(ImageBytes::TextBytes(image, 231, 17)), QString("abc"));
        // Shown again from the record, the name is the same 16 letters.
        window->RefreshUi();
        QCOMPARE(name->text(), QString::fromUtf8("Kühlkette-Nummer"));
    }

    // A letter the field cannot keep is refused as it is typed, and the status line says what
    // the field holds; a UTF-8 field (TakMu's description) keeps any letter while its bytes fit.
    void aLetterTheFieldCannotHoldIsRefusedWithAHint_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("takesHan");
        QTest::addColumn<int>("offset");
        QTest::newRow("TakLcd name") << "m_actionNew_TakLcd"
                                     << "m_lineEditConfDeviceName" << false << 164;
        QTest::newRow("TakLcdMu description") << "m_actionNew_TakLcdMu"
                                              << "m_lineEditConfDeviceDescription" << false << 198;
        QTest::newRow("oTub description") << "m_actionNew_oTub"
                                          << "m_lineEditConfDeviceDescription" << false << 478;
        QTest::newRow("TakMu name") << "m_actionNew_TakMu"
                                    << "m_lineEditConfDeviceName" << false << 244;
        QTest::newRow("TakMu description") << "m_actionNew_TakMu"
                                           << "m_lineEditConfDeviceDescription" << true << 278;
    }
    void aLetterTheFieldCannotHoldIsRefusedWithAHint()
    {
        QFETCH(QString, action);
        QFETCH(QString, edit);
        QFETCH(bool, takesHan);
        QFETCH(int, offset);
        LoggerRecord &record = NewRecord(action);
        QByteArray &image = ImageOf(record);
        auto *field = window->findChild<QLineEdit *>(edit);
        field->setFocus();
        field->selectAll();
        ui->statusBar->clearMessage();
        // Letters typed one key at a time, each with its text (no key code holds them).
        auto type = [field](const QString &letters) {
            for (const QChar letter : letters)
                for (const QTest::KeyAction key : {QTest::Press, QTest::Release})
                    QTest::sendKeyEvent(key, field, Qt::Key_unknown, QString(letter),
                                        Qt::NoModifier);
        };
        // Kühl fits every field: ü is a Latin-1 letter and takes two UTF-8 bytes.
        type(QString::fromUtf8("Kühl"));
        // Ten Han letters: a UTF-8 field of 32 bytes takes nine after "Kühl" (5 bytes).
        type(QString::fromUtf8("山").repeated(10));
        const QString typed =
            QString::fromUtf8("Kühl") + (takesHan ? QString::fromUtf8("山").repeated(9) : "");
        QCOMPARE(field->text(), typed);
        const QString message = ui->statusBar->currentMessage();
        if (takesHan) {
            QVERIFY2(
                message.contains(QString::fromUtf8("\"山\" (U+5C71) does not fit. The field holds "
                                                   "32 bytes. Bytes left: 0.")),
                qPrintable(message));
            QVERIFY(field->toolTip().contains("32 bytes"));
        } else {
            // Latin-1 fields take none of the Han letters and say why, with the letters left; the
            // tool tip names Latin letters.
            QVERIFY2(
                message.contains(QString::fromUtf8("\"山\" (U+5C71) is not a Latin-1 letter.")) &&
                    message.contains(" letters. Letters left: "),
                qPrintable(message));
            QVERIFY(field->toolTip().contains("Latin letters"));
        }
        // Store writes the bytes of what was kept, UTF-8 for the TakMu description and Latin-1 in
        // the other rows. Refreshing shows the same text.
        PartsOf(*window).configTab->Store();
        QCOMPARE(ImageBytes::TextBytes(image, offset, 33),
                 takesHan ? typed.toUtf8() : typed.toLatin1());
        window->RefreshUi();
        QCOMPARE(field->text(), typed);
    }

    void startAndStopOptions()
    {
        LoggerRecord &record = NewRecord("m_actionNew_TakLcd");
        QByteArray &image = ImageOf(record);
        // Clicks on the start and stop boxes write the image at once, with no Store. After the
        // stop delay click the bits under 0x1E read 0x06, the stop time box is cleared, and the
        // start delay click keeps those bits.
        Patch(image, "u8:8=18");
        window->RefreshUi();
        ConfigOf(ui)->m_checkBoxConfStopDelay->click();
        QVERIFY(ConfigOf(ui)->m_checkBoxConfStopDelay->isChecked());
        QVERIFY(!ConfigOf(ui)->m_checkBoxConfStopTime->isChecked());
        QCOMPARE(ImageBytes::U8(image, 8) & 0x1E, 0x06);
        ConfigOf(ui)->m_checkBoxConfStartDelay->click();
        QVERIFY(ConfigOf(ui)->m_checkBoxConfStartDelay->isChecked());
        QCOMPARE(ImageBytes::U8(image, 8) & 0x1E, 0x06);
        // With a delay for both start and stop, the arrow is the confArrow_M_M picture.
        QCOMPARE(ConfigOf(ui)->m_labelConfStartStopArrow->styleSheet(),
                 QString("image: url(:/Pictures/confArrow_M_M.png)"));
    }

    void tripCountsAreClamped()
    {
        app->settings.userMaintenance = 1;
        LoggerRecord &record = NewRecord("m_actionNew_TakLcd");
        // Trip edits write straight into the image. 70000 is held at 65535 in both the field and
        // offset 6, and text that is no number stores 0 at offset 4.
        ConfigOf(ui)->m_lineEditConfMaxTrip->setText("70000");
        QCOMPARE(ConfigOf(ui)->m_lineEditConfMaxTrip->text(), QString("65535"));
        QCOMPARE(ImageBytes::U16(ImageOf(record), 6), quint16(65535));
        ConfigOf(ui)->m_lineEditConfCurrentTrip->setText("abc");
        QCOMPARE(ImageBytes::U16(ImageOf(record), 4), quint16(0));
    }

    void alarmOrderRule()
    {
        NewRecord("m_actionNew_TakLcd");
        ConfigOf(ui)->m_checkBoxConfAlarm_IT_H->setChecked(true);
        ConfigOf(ui)->m_checkBoxConfAlarm_IT_HH->setChecked(true);
        ConfigOf(ui)->m_spinBoxConfAlarm_IT_H->setValue(30.0);
        // With High at 30, moving Extra high's slider to 30 pushes its spin box to 31, one above
        // High.
        ConfigOf(ui)->m_horizontalSlider_IT_HH->setValue(30);
        QCOMPARE(ConfigOf(ui)->m_spinBoxConfAlarm_IT_HH->value(), 31.0);
        // Typed past Extra high, High stays as typed, its slider on the whole part.
        ConfigOf(ui)->m_spinBoxConfAlarm_IT_HH->setValue(35.0);
        ConfigOf(ui)->m_spinBoxConfAlarm_IT_H->setValue(35.5);
        emit ConfigOf(ui)->m_spinBoxConfAlarm_IT_H->editingFinished();
        QCOMPARE(ConfigOf(ui)->m_spinBoxConfAlarm_IT_H->value(), 35.5);
        QCOMPARE(ConfigOf(ui)->m_horizontalSlider_IT_H->value(), 35);
        // A High of 34.5, below Extra high's 35, is kept as typed too.
        ConfigOf(ui)->m_spinBoxConfAlarm_IT_H->setValue(34.5);
        emit ConfigOf(ui)->m_spinBoxConfAlarm_IT_H->editingFinished();
        QCOMPARE(ConfigOf(ui)->m_spinBoxConfAlarm_IT_H->value(), 34.5);
    }

    // The logging interval is at most one day: typed beyond it, the edit keeps one day and the
    // status line says so; its tool tip tells the limit before.
    void intervalStopsAtOneDay_data()
    {
        QTest::addColumn<QString>("action");
        // The figures typed into the edit's sections: days, hours, minutes, seconds.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("told");
        for (const char *action : {"m_actionNew_TakLcd", "m_actionNew_TakLcdMu",
                                   "m_actionNew_TakMu", "m_actionNew_oTub"}) {
            // Three rows for each of four families. Two days, and a day and a second, both end at
            // 86400 with the message; twelve hours gives 43200 and no message.
            QTest::addRow("%s, two days", action) << action << QStringList{"02"} << 86400 << true;
            QTest::addRow("%s, a day and a second", action)
                << action << QStringList{"01", "00", "00", "01"} << 86400 << true;
            QTest::addRow("%s, twelve hours", action)
                << action << QStringList{"00", "12", "00", "00"} << 43200 << false;
        }
    }
    void intervalStopsAtOneDay()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, typed);
        QFETCH(int, seconds);
        QFETCH(bool, told);
        NewRecord(action);
        // Key clicks need a shown window with focus, so the window is shown and the config page
        // made current.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ui->m_tabWidget->setCurrentWidget(ConfigPageOf(ui));
        QDateTimeEdit *interval = ConfigOf(ui)->m_dateTimeEditConfInterval;
        QVERIFY(interval->toolTip().contains("at most one day"));
        interval->setFocus();
        // The days' figures selected as by the keyboard; each section typed whole moves on to
        // the next.
        QTest::keyClick(interval, Qt::Key_Home);
        QTest::keyClick(interval, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(interval, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClicks(interval, typed.join(QString()));
        QTest::keyClick(interval, Qt::Key_Return);
        QCOMPARE(DateTimeToSeconds(interval->dateTime()), quint32(seconds));
        const QString status = window->statusBar()->currentMessage();
        QCOMPARE(status == "The logging interval is at most one day: it was set to one day.", told);
    }

    void alarmTimesSnapToTheInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("delayAfter");
        QTest::addColumn<int>("totalAfter");
        // Each time is rounded to the nearest multiple of the interval, with a half going up: 330
        // s is 5.5 × 60 s and becomes 360; 329 s becomes 300, and 130 s becomes 120.
        QTest::newRow("tie goes up") << 60 << 330 << 600 << 360 << 600;
        QTest::newRow("down") << 60 << 329 << 130 << 300 << 120;
        // A zero total is raised to one interval, 60 s, while a zero delay stays 0. With a 1 s
        // interval nothing moves.
        QTest::newRow("both zero") << 60 << 0 << 0 << 0 << 60;
        QTest::newRow("zero stays at 1 s") << 1 << 0 << 5 << 0 << 5;
    }
    void alarmTimesSnapToTheInterval()
    {
        QFETCH(int, interval);
        QFETCH(int, delay);
        QFETCH(int, total);
        QFETCH(int, delayAfter);
        QFETCH(int, totalAfter);
        NewRecord("m_actionNew_TakLcdMu");
        // The edits are filled while flagUpdating is 1, and it is back at 0 before SnapAlarmTimes
        // is called.
        PartsOf(*window).flagUpdating = 1;
        ConfigOf(ui)->m_dateTimeEditConfInterval->setDateTime(SecondsToDateTime(interval));
        ConfigOf(ui)->m_timeEditConfAlarmDelayIntTempH->setDateTime(SecondsToDateTime(delay));
        ConfigOf(ui)->m_timeEditConfAlarmTotalIntTempH->setDateTime(SecondsToDateTime(total));
        PartsOf(*window).flagUpdating = 0;
        PartsOf(*window).configTab->SnapAlarmTimes();
        QCOMPARE(
            CMainApp::DurationFromEdit(ConfigOf(ui)->m_timeEditConfAlarmDelayIntTempH->dateTime()),
            delayAfter);
        QCOMPARE(
            CMainApp::DurationFromEdit(ConfigOf(ui)->m_timeEditConfAlarmTotalIntTempH->dateTime()),
            totalAfter);
    }

    void newRecordOfEveryModel_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<bool>("computesMaximum");
        QTest::newRow("oTub") << "m_actionNew_oTub" << 33 << false;
        QTest::newRow("TakLcdMuEL") << "m_actionNew_TakLcdMuEL" << 18 << true;
        QTest::newRow("TakLcdMuE") << "m_actionNew_TakLcdMuE" << 18 << true;
        QTest::newRow("TakLcdMuH") << "m_actionNew_TakLcdMuH" << 18 << true;
        QTest::newRow("TakLcdMu") << "m_actionNew_TakLcdMu" << 18 << true;
        QTest::newRow("TakLcd") << "m_actionNew_TakLcd" << 17 << true;
        QTest::newRow("TakMuH") << "m_actionNew_TakMuH" << 16 << true;
        QTest::newRow("TakMu") << "m_actionNew_TakMu" << 16 << true;
        QTest::newRow("Tak") << "m_actionNew_Tak" << 16 << true;
    }
    void newRecordOfEveryModel()
    {
        QFETCH(QString, action);
        QFETCH(int, modelCode);
        QFETCH(bool, computesMaximum);
        // flagConfMax is cleared first, so the row sees whether the action itself sets it; oTub's
        // action does not.
        PartsOf(*window).flagConfMax = 0;
        window->findChild<QAction *>(action)->trigger();
        QCOMPARE(app->loggers.size(), 1);
        const LoggerRecord &record = app->loggers.first();
        QCOMPARE(int(record.modelCode), modelCode);
        QCOMPARE(int(record.fromFile), 0);
        QVERIFY(record.filePath.isEmpty());
        QCOMPARE(app->CurrentIndex(), 0);
        QCOMPARE(bool(PartsOf(*window).flagConfMax), computesMaximum);
        // A new record is not from a file, has no path, becomes current and waits for a Refresh
        // follow-up.
        QVERIFY(PartsOf(*window).followUps.Waiting(record, FollowUps::Refresh));
        // New Tor adds no record, so the count stays at one.
        window->findChild<QAction *>("m_actionNew_Tor")->trigger();
        QCOMPARE(app->loggers.size(), 1);
    }

    void openByCommandLineDropAndMenu()
    {
        const QString first = SavedFile("m_actionNew_TakLcd", "TRIP.VXL");
        const QString second = SavedFile("m_actionNew_TakMu", "b.vxl");
        const QString text = home->filePath("notes.txt");
        // Two entries that are not .vxl files: a text file and a copy ending in .bak.
        QFile(text).open(QIODevice::WriteOnly);
        const QString backup = home->filePath("x.vxl.bak");
        QFile::copy(second, backup);

        PartsOf(*window).openActs->OpenCommandLineFile(first);
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(app->loggers.at(0).filePath, first);
        // Opened from a file, the record has fromFile 1 and dataValid 0, and its path is kept as
        // commandLineFile.
        QCOMPARE(int(app->loggers.at(0).fromFile), 1);
        QCOMPARE(int(app->loggers.at(0).dataValid), 0);
        QCOMPARE(PartsOf(*window).openActs->commandLineFile, first);

        // Of the three paths dropped, only b.vxl opens, and it becomes current at index 1.
        Drop({second, text, backup});
        QCOMPARE(app->loggers.size(), 2);
        QCOMPARE(app->CurrentIndex(), 1);
        QCOMPARE(int(app->loggers.at(1).modelCode), 16);

        // With Open disabled, a drop opens nothing.
        ui->m_actionOpen->setEnabled(false);
        Drop({second});
        QCOMPARE(app->loggers.size(), 2);
        ui->m_actionOpen->setEnabled(true);

        DialogAnswerer answers;
        // The menu opens the same file again as a third record.
        answers.ChooseFile(first);
        ui->m_actionOpen->trigger();
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(app->loggers.size(), 3);
        QCOMPARE(app->loggers.at(2).filePath, first);
    }

    // A file opened switches the main tab by the rule of a logger read: the page the
    // preferences choose, unless a template button is selected or production runs.
    void openedFileSwitchesTabAsALoggerRead_data() { AddNewLoggerTabRows(); }
    void openedFileSwitchesTabAsALoggerRead()
    {
        QFETCH(int, automtion);
        QFETCH(int, autoSetTab);
        QFETCH(int, templateButton);
        QFETCH(int, prodStatus);
        QFETCH(QString, page);
        const QString path = SavedFile("m_actionNew_TakLcd", "TRIP.VXL");
        app->settings.automtion = quint16(automtion);
        app->settings.autoSetTab = autoSetTab;
        app->settings.prodStatus = prodStatus;
        app->currentTemplateButton = templateButton;
        // The tab starts on the config page, so any other page afterwards was chosen by the open.
        ui->m_tabWidget->setCurrentWidget(ConfigPageOf(ui));
        PartsOf(*window).openActs->OpenCommandLineFile(path);
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(ui->m_tabWidget->currentWidget()->objectName(), page);
    }

    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO on the command line") << "command line" << true;
        QTest::newRow("FIFO dropped") << "drop" << true;
        QTest::newRow("FIFO chosen in File > Open") << "menu" << true;
        QTest::newRow("folder on the command line") << "command line" << false;
        QTest::newRow("folder dropped") << "drop" << false;
    }
    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, route);
        QFETCH(bool, fifo);
        const QString path = home->filePath("LOG.VXL");
        // A FIFO or a folder takes the name LOG.VXL, so only the kind of entry makes it refused.
        if (fifo)
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(path));
        DialogAnswerer answers;
        if (route == "command line") {
            PartsOf(*window).openActs->OpenCommandLineFile(path);
        } else if (route == "drop") {
            Drop({path});
        } else {
            answers.ChooseFile(path);
            ui->m_actionOpen->trigger();
            QCOMPARE(answers.Pending(), 0);
        }
        // Nothing opens, and the status line names the kind of entry.
        QVERIFY(app->loggers.isEmpty());
        QCOMPARE(window->statusBar()->currentMessage(),
                 "Not opened: " + path +
                     (fifo ? " is a FIFO, a socket or a device, which is never read."
                           : " is a folder, not a file."));
    }

    void passwordProtectedFileOfAnyFamilyIsAsked()
    {
        LoggerRecord &record = NewRecord("m_actionNew_oTub");
        // The password is stored into the oTub image before it is written. Opening the file again
        // reads it back and queues an AskPassword follow-up.
        ConfigOf(ui)->m_lineEditConfPassword->setText("s3cret");
        PartsOf(*window).configTab->Store();
        const QString path = home->filePath("locked.vxl");
        QVERIFY(record.ModelAs<CoTub>()->WriteFile(path));
        ui->m_actionCloseAllFiles->trigger();
        PartsOf(*window).openActs->OpenCommandLineFile(path);
        QCOMPARE(app->loggers.last().password, QString("s3cret"));
        QVERIFY(PartsOf(*window).followUps.Waiting(app->loggers.last(), FollowUps::AskPassword));
    }

    void passwordFieldIsClearedForAnotherRecord()
    {
        NewRecord("m_actionNew_TakLcd");
        NewRecord("m_actionNew_TakMu");
        // Typed into the TakMu record's field, the password is not carried over when record 0 is
        // shown.
        ConfigOf(ui)->m_lineEditConfPassword->setText("typed");
        app->MakeCurrent(0);
        window->RefreshUi();
        QVERIFY(ConfigOf(ui)->m_lineEditConfPassword->text().isEmpty());
    }

    void torRecordKeepsItsOwnImage()
    {
        // A 760-byte image built by hand, with model code 32 at byte 1 and the name TorOne at 608.
        QByteArray tor(760, '\0');
        tor[1] = 32;
        tor[2] = 32;
        tor[15] = 0x01;
        tor[168] = char(0x82);
        tor.replace(608, 6, "TorOne");
        const QString path = home->filePath("old.vxl");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tor);
        file.close();
        NewRecord("m_actionNew_TakLcd");
        // An alarm box left checked for the TakLcd record must not show on the Tor record: opening
        // it refills the form with Extra high off and High on.
        ConfigOf(ui)->m_checkBoxConfAlarm_IT_HH->setChecked(true);
        PartsOf(*window).openActs->OpenCommandLineFile(path);
        const LoggerRecord &record = app->loggers.last();
        QCOMPARE(int(record.modelCode), 32);
        QCOMPARE(record.name, QString("TorOne"));
        // Byte 168 is kept in the record's internal bytes.
        QCOMPARE(int(record.internal.bytes[168]), 0x82);
        QVERIFY(!ConfigOf(ui)->m_checkBoxConfAlarm_IT_HH->isChecked());
        QVERIFY(ConfigOf(ui)->m_checkBoxConfAlarm_IT_H->isChecked());
        // Opening the same path again adds a second record.
        PartsOf(*window).openActs->OpenCommandLineFile(path);
        QCOMPARE(app->loggers.size(), 2);
    }

    void loadTemplate()
    {
        // The template differs in the threshold at 86, set to 2500.
        const QString path = SavedFile("m_actionNew_TakLcd", "template.vxl", "u16:86=2500");
        LoggerRecord &record = NewRecord("m_actionNew_TakLcd");
        const QByteArray before = ImageOf(record);
        DialogAnswerer answers;
        // A cancelled dialog leaves the image as it was.
        answers.CancelFile();
        ui->m_actionLoadTemplate->trigger();
        QCOMPARE(ImageOf(record), before);
        answers.ChooseFile(path);
        ui->m_actionLoadTemplate->trigger();
        QCOMPARE(answers.Pending(), 0);
        // Choosing the file loads its 2500 into the record and queues a Refresh.
        QCOMPARE(ImageBytes::I16(ImageOf(app->loggers.last()), 86), qint16(2500));
        QVERIFY(PartsOf(*window).followUps.Waiting(app->loggers.last(), FollowUps::Refresh));
    }

    void closeAndCloseAll()
    {
        NewRecord("m_actionNew_TakLcd");
        NewRecord("m_actionNew_TakMu");
        NewRecord("m_actionNew_oTub");
        // Closing the current record at index 1 (TakMu) moves oTub to index 1 and leaves index 0
        // current and alone selected.
        app->MakeCurrent(1);
        ui->m_actionCloseCurrentFile->trigger();
        QCOMPARE(app->loggers.size(), 2);
        QCOMPARE(int(app->loggers.at(1).modelCode), 33);
        QCOMPARE(app->CurrentIndex(), 0);
        QCOMPARE(app->SelectedIndexes(), QList<int>{0});
        // Close all leaves no current record (-1), disables both save actions and empties the name
        // field.
        ui->m_actionCloseAllFiles->trigger();
        QVERIFY(app->loggers.isEmpty());
        QCOMPARE(app->CurrentIndex(), -1);
        QVERIFY(!ui->m_actionSave->isEnabled());
        QVERIFY(!ui->m_actionSave_As->isEnabled());
        QVERIFY(ConfigOf(ui)->m_lineEditConfDeviceName->text().isEmpty());
    }

    void saveNamesAndRoundTrip_data()
    {
        QTest::addColumn<int>("automtion");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("pattern");
        // The saved name is the serial, an underscore and the current trip in four figures (7
        // gives 0007); automtion 0x80 adds a date and a time.
        QTest::newRow("counter") << 0 << "X7"
                                 << "X7_0007\\.vxl";
        QTest::newRow("time stamp") << 0x80 << "X7"
                                    << "X7_0007_\\d{8}_\\d{6}\\.vxl";
        // Slashes in the serial become underscores, so the file stays in the home folder.
        QTest::newRow("serial with separators") << 0 << "../a/b"
                                                << "[^/]*a_b_0007\\.vxl";
    }
    void saveNamesAndRoundTrip()
    {
        QFETCH(int, automtion);
        QFETCH(QString, serial);
        QFETCH(QString, pattern);
        app->settings.automtion = quint16(automtion);
        LoggerRecord &record = NewRecord("m_actionNew_TakMu");
        ImageBytes::SetText(ImageOf(record), 261, 17, serial);
        Patch(ImageOf(record), "u16:4=7");
        window->RefreshUi();
        // 31.5 °C is stored as 3150 and read back from the saved file.
        ConfigOf(ui)->m_spinBoxConfAlarm_IT_HH->setValue(31.5);
        ui->m_actionSave->setEnabled(true);
        ui->m_actionSave->trigger();
        const QStringList saved =
            QDir(home->path()).entryList({"*.vxl"}, QDir::Files | QDir::Hidden);
        QCOMPARE(saved.size(), 1);
        QVERIFY2(QRegularExpression("^" + pattern + "$").match(saved.first()).hasMatch(),
                 qPrintable(saved.first()));
        const QString path = home->filePath(saved.first());
        QCOMPARE(ui->statusBar->currentMessage(), "Saved:" + path);
        PartsOf(*window).openActs->OpenCommandLineFile(path);
        QCOMPARE(app->loggers.last().serial, serial);
        QCOMPARE(ImageBytes::I16(ImageOf(app->loggers.last()), 86), qint16(3150));
    }

    void failedSaveIsReported()
    {
        // A folder under /proc that does not exist makes the write fail. Its message box, answered
        // with Ok, is the only text shown.
        app->settings.HomePath = "/proc/no-such-folder";
        NewRecord("m_actionNew_TakLcd");
        DialogAnswerer answers;
        answers.Press(QMessageBox::Ok);
        ui->m_actionSave->trigger();
        QCOMPARE(answers.texts.size(), 1);
        const QString message = answers.texts.first();
        QVERIFY2(message.startsWith("Cannot write /proc/no-such-folder/"), qPrintable(message));
        QVERIFY(message.contains("folder does not exist"));
        QVERIFY(!ui->statusBar->currentMessage().startsWith("Saved:"));
    }

    void saveAs()
    {
        LoggerRecord &record = NewRecord("m_actionNew_TakLcdMu");
        DialogAnswerer answers;
        // Cancelling leaves the record without a path.
        answers.CancelFile();
        ui->m_actionSave_As->trigger();
        QVERIFY(record.filePath.isEmpty());
        const QString name = home->filePath("copy.VXL");
        answers.ChooseFile(name);
        ui->m_actionSave_As->trigger();
        QVERIFY(QFile::exists(name));
        QCOMPARE(app->loggers.last().filePath, name);
        QCOMPARE(ui->statusBar->currentMessage(), "Saved:" + name);

        // A .doc name is refused with a message and no file is made; Ok answers the message.
        const QString other = home->filePath("copy.doc");
        answers.ChooseFile(other).Press(QMessageBox::Ok);
        ui->m_actionSave_As->trigger();
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(!QFile::exists(other));
        QCOMPARE(answers.texts.size(), 1);
        QCOMPARE(answers.texts.first(),
                 "Cannot write " + other + ": no file of this type can be written");
    }

    void saveAsOntoASymbolicLinkIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"copy.vxl", "copy.txt", "copy.csv", "copy.pdf"})
            QTest::newRow(name) << name;
    }
    void saveAsOntoASymbolicLinkIsRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("target");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
        file.close();
        const QString link = home->filePath(name);
        // The name chosen is a symbolic link to a file in another folder.
        QVERIFY(QFile::link(target, link));
        NewRecord("m_actionNew_TakLcd");
        DialogAnswerer answers;
        // The file dialog asks first whether the existing name may be replaced.
        answers.ChooseFile(link).Press(QMessageBox::Yes).Press(QMessageBox::Ok);
        ui->m_actionSave_As->trigger();
        QCOMPARE(answers.Pending(), 0);
        // Two texts are shown: the replace question and the refusal.
        QCOMPARE(answers.texts.size(), 2);
        QCOMPARE(answers.texts.last(),
                 "Cannot write " + link + ": the name is a symbolic link, which is never followed");
        // The target keeps its content and the link stays a link.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void accessRules_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<QString>("disabled");
        // Each row lists the entries ApplyAccessRights must disable; an administrator loses none.
        QTest::newRow("viewer only") << false << false << false << true
                                     << "m_actionProgramLogger m_pushButtonConfigureLogger "
                                        "m_actionLoadTemplate m_actionPreferences";
        QTest::newRow("configure and viewer")
            << false << true << false << true
            << "m_actionSaveTextFile m_actionSaveExcelFile m_actionSavePdfFile m_actionPreferences";
        QTest::newRow("configure only")
            << false << true << false << false
            << "m_actionCloseCurrentFile m_actionCloseAllFiles m_actionOpen m_actionSave "
               "m_actionSave_As m_actionSaveTextFile m_actionSaveExcelFile m_actionSavePdfFile "
               "m_actionPreferences";
        QTest::newRow("administrator") << true << true << true << true << "";
    }
    void accessRules()
    {
        QFETCH(bool, admin);
        QFETCH(bool, configure);
        QFETCH(bool, download);
        QFETCH(bool, viewer);
        QFETCH(QString, disabled);
        const QStringList names = {"m_actionCloseCurrentFile", "m_actionCloseAllFiles",
                                   "m_actionProgramLogger",    "m_actionOpen",
                                   "m_actionSaveTextFile",     "m_actionSaveExcelFile",
                                   "m_actionSavePdfFile",      "m_actionLoadTemplate",
                                   "m_actionPreferences",      "m_actionSave",
                                   "m_actionSave_As"};
        // Every entry is enabled first, so any entry disabled afterwards was disabled by
        // ApplyAccessRights.
        for (const QString &name : names)
            window->findChild<QAction *>(name)->setEnabled(true);
        ConfigOf(ui)->m_pushButtonConfigureLogger->setEnabled(true);
        MainWindow::ApplyAccessRights(
            ui, window->Tabs(), {AccessRights::State::User, admin, configure, download, viewer});
        QStringList off;
        for (const QString &name : names)
            if (!window->findChild<QAction *>(name)->isEnabled())
                off << name;
        // WA_ForceDisabled is set only when the button itself is disabled, not when it is disabled
        // through a parent.
        if (ConfigOf(ui)->m_pushButtonConfigureLogger->testAttribute(Qt::WA_ForceDisabled))
            off << "m_pushButtonConfigureLogger";
        QStringList expected = disabled.split(' ', Qt::SkipEmptyParts);
        // Both lists are sorted, so their order does not matter.
        off.sort();
        expected.sort();
        QCOMPARE(off, expected);
    }

    // No calibration report exists: its Logger menu entry stays disabled, as the Auto button.
    void calibrationReportEntryStaysDisabled()
    {
        PartsOf(*window).openActs->OpenLoggerFiles({SavedFile("m_actionNew_TakLcd", "A1.VXL", "")});
        window->RefreshUi();
        QCOMPARE(app->loggers.size(), 1);
        QVERIFY(ui->m_actionLoadTemplate->isEnabled());
        QVERIFY(!ui->m_actionCalibrationReport->isEnabled());
        QVERIFY(!window->findChild<QWidget *>("m_pushButtonCalRepAuto")->isEnabled());
    }

    void exportsAndBatchExports()
    {
        const QString first = SavedFile("m_actionNew_TakLcd", "A1.VXL", "");
        const QString second = SavedFile("m_actionNew_oTub", "B2.vxl", "");
        PartsOf(*window).openActs->OpenLoggerFiles({first, second});
        // The oTub record's serial, SER2 at 461, names the CSV export: SER2, then a date and a
        // time.
        ImageBytes::SetText(ImageOf(app->loggers[1]), 461, 17, "SER2");
        window->RefreshUi();
        ui->m_actionSaveExcelFile->trigger();
        const QStringList csv = QDir(home->path()).entryList({"SER2_*.csv"}, QDir::Files);
        QCOMPARE(csv.size(), 1);
        QVERIFY(QRegularExpression("^SER2_\\d{8}_\\d{6}\\.csv$").match(csv.first()).hasMatch());

        QDir volume(home->filePath("volume"));
        QVERIFY(volume.mkpath("."));
        // The first record is marked as read and given a path in another folder, volume.
        app->loggers[0].dataValid = 1;
        app->loggers[0].filePath = volume.filePath("DATA.VXL");
        app->SelectIndexes({0, 1});
        // The batch export writes B2.txt into home and nothing into volume, and leaves the
        // selection and the second record's path as they were. Home ends with two .txt files.
        ui->m_actionExportBatchText->trigger();
        QVERIFY(QFile::exists(home->filePath("B2.txt")));
        QVERIFY(volume.entryList(QDir::Files).isEmpty());
        QCOMPARE(app->SelectedIndexes(), (QList<int>{0, 1}));
        QCOMPARE(app->loggers.at(1).filePath, second);
        QCOMPARE(QDir(home->path()).entryList({"*.txt"}, QDir::Files).size(), 2);
    }
};

TALVERIN_TEST(ConfigTabTest)
#include "ConfigTabTest.moc"
