#include "PasswordEntry.h"
#include "PluggedLogger.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/Meddler.h"
#include "common/ServerTestSupport.h"
#include "common/SharedWindow.h"
#include "common/TabPages.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Widgets.h"
#include "common/WindowParts.h"
#include "useradmin/UserAdminSupport.h"

#include "configtab/ConfigTab.h"
#include "dialogs/CLcdMenu.h"
#include "dialogs/CSettings.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "production/CalibrationActs.h"
#include "production/CalibrationTab.h"
#include "production/DebugTab.h"
#include "production/ProductionTab.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "useradmin/UsersTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <memory>
#include <optional>

namespace {

enum class Act
{
    Configure,    // the Configure button, whose question box comes first
    Program,      // Program Logger: the run lets events through
    SaveAs,       // Save As, through its file dialog
    LoadTemplate, // Load Template, through its file dialog
    LcdMenu,      // the LCD menu dialog
    Password,     // the password dialog
};

// TakLcdMu image fields (876-byte image).
constexpr int kSerial = 181;
constexpr int kDescription = 198;
constexpr int kMenuWord = 148;
// The statement-of-accuracy mark: bit 5 of the first channel's enable byte.
constexpr int kStatementByte = 118;
constexpr int kStatementMark = 0x20;
constexpr int kTextWidth = 17;

const char *const kTyped = "Typed 7";
const char *const kTemplateText = "From template";

// The calibration and due dates of a TakLcdMu image: day, month, year - 2000 each.
constexpr int kCalDates = 153;

// oTub image fields: the calibration's point count, then its calibration and due dates (day,
// month, year - 2000 each), its coefficients (float32 from 136), serial and description.
constexpr int kOTubCalPoints = 120;
constexpr int kOTubCalDates = 121;
constexpr int kOTubCoefficients = 136;
constexpr int kOTubSerial = 461;
constexpr int kOTubDescription = 478;

QString Description(const QByteArray &image)
{
    return ImageBytes::Text(image, kDescription, 33);
}

// The temperature coefficients of a Tak image (from byte 120, the file's last one first), in the
// order the calibration file lists them.
QList<float> Coefficients(const QByteArray &image)
{
    QList<float> coefficients;
    for (int k = 2; k >= 0; --k)
        coefficients << ImageBytes::F32(image, 120 + 4 * k);
    return coefficients;
}

// The first three temperature coefficients of an oTub image.
QList<float> OTubCoefficients(const QByteArray &image)
{
    QList<float> coefficients;
    for (int k = 0; k < 3; ++k)
        coefficients << ImageBytes::F32(image, kOTubCoefficients + 4 * k);
    return coefficients;
}

// Whether a reply for the act's logger, asked before the meddling, comes after the unit read in
// its place.
bool RepliesAfterClose(Meddler::Meddling meddling)
{
    return meddling == Meddler::CloseDuplicate || meddling == Meddler::CloseAllDuplicate ||
           meddling == Meddler::SwapWithinTick;
}

// The act's TakLcdMu "CF000001" shown with the description typed into the tab, a TakMu
// "TMU00004" plugged beside it, the window shown and talking to the test server.
struct ActBench : PluggedLogger
{
    // With takesCoefficients, the logger's firmware (1.17, word 0x0117) keeps the coefficients a
    // configuration writes; older firmware is given the default ones.
    explicit ActBench(TestHttpServer &server, bool takesCoefficients = false)
        : PluggedLogger("TakLcdMu", 18)
    {
        if (takesCoefficients)
            Replug("TakLcdMu", TakingCoefficients());
        TellShown();
        ShowBesideTakMu(server);
    }
    // A later row of a table that shares the bench: the act's logger and the TakMu plugged and
    // shown afresh in its window, as the bench starts them, the settings as the rows start them.
    void PlugForLaterRow(TestHttpServer &server, bool takesCoefficients,
                         const SettingsRecord &start)
    {
        PluggedLogger::PlugForLaterRow("TakLcdMu",
                                       takesCoefficients ? TakingCoefficients().Bytes()
                                                         : ReadyLoggerFile(18, "CF000001"),
                                       start);
        shown.clear();
        ShowBesideTakMu(server);
    }
    // The act's logger with firmware 1.17.
    static VxlBuilder TakingCoefficients()
    {
        VxlBuilder file = LoggerFileBuilder(18, "CF000001");
        file.U8(3, 0x17).U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300);
        return file;
    }
    // The act's logger an uncalibrated oTub instead (no calibration points, sensor
    // 0000BEEF00000003): the poll asks for its coefficient file whenever it reads it.
    struct UncalibratedOTub
    {
    };
    ActBench(TestHttpServer &server, UncalibratedOTub) : PluggedLogger("uJar", 33)
    {
        VxlBuilder file = LoggerFileBuilder(33, "CF000001");
        file.U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300);
        file.U8(120, 0).U32(128, 0x0000BEEF).U32(132, 0x00000003);
        Replug("uJar", file);
        TellShown();
        ShowBesideTakMu(server);
    }

    // The act's logger pulled and file plugged in its place, read by the poll.
    void Replug(const QString &label, const VxlBuilder &file)
    {
        volumes.Unplug(label);
        PartsOf(window).mainApp->Timer1Sec();
        volumes.Plug(label, "LOG.VXL", OnVolume(file.Bytes()));
        QDir().mkpath(volumes.Root(label) + "SYSTEM");
        PartsOf(window).mainApp->Timer1Sec();
        window.Timer();
    }

    // What the status line shows is kept in shown.
    void TellShown()
    {
        QObject::connect(window.statusBar(), &QStatusBar::messageChanged,
                         [this](const QString &text) { shown << text; });
    }

    // A TakMu "TMU00004" plugged beside the act's logger, which the shown window shows.
    void ShowBesideTakMu(TestHttpServer &server)
    {
        TestSupport::StoreSetting("serverUrl", server.BaseUrl());
        volumes.Plug("TakMu", "LOG.VXL", OnVolume(ReadyLoggerFile(16, "TMU00004")));
        PartsOf(window).mainApp->Timer1Sec();
        window.Timer();
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(PartsOf(window).mainApp->CurrentRecord()->serial, QString("CF000001"));
    }

    // What the status line showed since the window was shown for the row, in order.
    QStringList shown;

    // The record of the device tree's row clicked in its name, as the user clicks it, and the
    // window's timer served.
    void ClickRow(int row)
    {
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        const QPoint inName(tree->header()->sectionViewportPosition(0) + 40,
                            tree->visualItemRect(tree->topLevelItem(row)).center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, inName);
        window.Timer();
    }

    // The tab as the user leaves it: the stop time set alone when stopAlone, a description typed.
    void Edit(bool stopAlone)
    {
        {
            const QSignalBlocker blocker(ConfigOf(ui)->m_dateTimeEditConfStopTime);
            ConfigOf(ui)->m_dateTimeEditConfStopTime->setDateTime(
                QDateTime::currentDateTime().addDays(2));
        }
        ConfigOf(ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(ui)->m_checkBoxConfStopTime->setChecked(stopAlone);
        QLineEdit *description = ConfigOf(ui)->m_lineEditConfDeviceDescription;
        description->setFocus();
        description->selectAll();
        QTest::keyClicks(description, kTyped);
    }

    // The record of the act's logger, found by its data file; null when it is gone.
    const LoggerRecord *ActLogger()
    {
        for (const LoggerRecord &record : PartsOf(window).mainApp->loggers)
            if (record.filePath == dataFile)
                return &record;
        return nullptr;
    }
    // The act, asked as the user asks it; a file dialog chooses saved or the template.
    void Perform(Act act, DialogAnswerer &answerer, const QString &saved,
                 const QString &templatePath)
    {
        switch (act) {
        case Act::Configure:
            answerer.Press(QMessageBox::Ok);
            QTest::mouseClick(ConfigOf(ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
            break;
        case Act::Program:
            ui->m_actionProgramLogger->trigger();
            break;
        case Act::SaveAs:
            answerer.ChooseFile(saved);
            ui->m_actionSave_As->trigger();
            break;
        case Act::LoadTemplate:
            answerer.ChooseFile(templatePath);
            ui->m_actionLoadTemplate->trigger();
            break;
        case Act::LcdMenu:
            answerer.Next<CLcdMenu>([](CLcdMenu *dialog) {
                dialog->findChild<QPushButton *>("m_pushButtonLcdMenu")->click();
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            });
            ConfigOf(ui)->m_pushButtonConfLcdMenu->click();
            break;
        case Act::Password:
            answerer.Next<CPass>([](CPass *dialog) { SetPasswordIn(dialog, "Fresh1"); });
            ConfigOf(ui)->m_pushButtonConfPassword->click();
            break;
        }
    }
    // The image of a record.
    static QByteArray ImageOf(const LoggerRecord &record)
    {
        return *ModelImage(const_cast<LoggerRecord &>(record));
    }
    // The images of the other records.
    QList<QByteArray> OtherImages()
    {
        QList<QByteArray> images;
        for (LoggerRecord &record : PartsOf(window).mainApp->loggers)
            if (record.filePath != dataFile)
                if (const QByteArray *image = ModelImage(record))
                    images << *image;
        return images;
    }
};

// The act's logger given firmware 1.24 (word 0x0118), whose tab offers the LCD menu as well, and
// serial.
void GiveLcdMenu(ActBench &bench, const QByteArray &serial)
{
    VxlBuilder file = LoggerFileBuilder(18, serial);
    file.U8(3, 0x18).U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300);
    bench.Replug("TakLcdMu", file);
}

// The suffix of the first pattern of a file dialog's chosen filter ("Name (*.vxl)" gives
// ".vxl"); empty when it names none.
QString FilterSuffix(const QFileDialog *dialog)
{
    const QRegularExpression pattern("\\*(\\.[A-Za-z0-9]+)");
    return pattern.match(dialog->selectedNameFilter()).captured(1).toLower();
}

// The buttons of one of the program's own dialogs that a user may press besides the ones that
// close it: visible, enabled, named and outside its button box.
QList<QPushButton *> OwnButtons(QDialog *dialog)
{
    QList<QPushButton *> buttons;
    if (QByteArray(dialog->metaObject()->className()).startsWith('Q'))
        return buttons;
    static const QRegularExpression closing("(Ok|Cancel|Close)$",
                                            QRegularExpression::CaseInsensitiveOption);
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (!button->objectName().isEmpty() && button->isVisible() && button->isEnabled() &&
            qobject_cast<QDialogButtonBox *>(button->parentWidget()) == nullptr &&
            !closing.match(button->objectName()).hasMatch())
            buttons << button;
    }
    return buttons;
}

// Goes through any dialog as a user who tries all of it: a file dialog gets a new file of the
// kind it saves in folder, or the file of its suffix among opened (cancelled when none fits),
// or folder itself; a message box its Ok, else its Yes; any other dialog gets its password
// fields filled and each of its own buttons pressed in turn (whatever they open answered the
// same way), then its accepting button. A dialog still open when asked again is cancelled.
void GoThrough(QDialog *dialog, const QString &folder, const QMap<QString, QString> &opened)
{
    const int asked = dialog->property("walkAsked").toInt();
    dialog->setProperty("walkAsked", asked + 1);
    if (asked > 0) {
        dialog->reject();
        return;
    }
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        QString path = folder;
        if (files->acceptMode() == QFileDialog::AcceptSave)
            path = folder + "/walk" + FilterSuffix(files);
        else if (files->fileMode() != QFileDialog::Directory)
            path = opened.value(FilterSuffix(files));
        if (path.isEmpty())
            return dialog->reject();
        files->findChild<QLineEdit *>("fileNameEdit")->setText(path);
        return dialog->accept();
    }
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        for (QMessageBox::StandardButton answer : {QMessageBox::Ok, QMessageBox::Yes})
            if (QAbstractButton *button = box->button(answer))
                return button->click();
        return dialog->reject();
    }
    // A dialog that asks for a password gets one: the last of its choices (a password rather
    // than none), and the password in each of its password fields.
    QList<QLineEdit *> passwords;
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
        if (edit->echoMode() == QLineEdit::Password && edit->isVisible())
            passwords << edit;
    if (!passwords.isEmpty())
        for (QRadioButton *choice : dialog->findChildren<QRadioButton *>())
            if (choice->isVisible() && choice->isEnabled())
                choice->click();
    for (QLineEdit *edit : passwords)
        edit->setText("Walk1");
    const QPointer<QDialog> open(dialog);
    for (QPushButton *button : OwnButtons(dialog)) {
        button->click();
        if (open.isNull() || !open->isVisible())
            return;
    }
    if (auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
        for (QDialogButtonBox::StandardButton answer :
             {QDialogButtonBox::Ok, QDialogButtonBox::Yes, QDialogButtonBox::Close})
            if (QPushButton *button = buttons->button(answer))
                return button->click();
    }
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->objectName().endsWith("Ok") && button->isEnabled())
            return button->click();
    dialog->accept();
}

} // namespace

Q_DECLARE_METATYPE(Act)
// Every user act on a logger takes its logger and the tab's content when it is asked: whatever
// happens while it waits (a box, a dialog, events let through), it writes its own logger or
// nothing, and says so. The rows of an act's table under every meddling share one bench.
class LoggerActTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    TableRows tableRows;
    std::unique_ptr<ActBench> shared;
    SettingsRecord rowStart;

    // The bench of the table's rows, which plug their loggers in its window afresh.
    ActBench &TableBench(bool takesCoefficients)
    {
        if (shared) {
            shared->PlugForLaterRow(server, takesCoefficients, rowStart);
        } else {
            shared = std::make_unique<ActBench>(server, takesCoefficients);
            rowStart = PartsOf(shared->window).mainApp->settings;
        }
        return *shared;
    }

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    // The first row of a table gets a bench of its own.
    void init()
    {
        if (!tableRows.LaterRow())
            shared.reset();
        TestSupport::StoreOfflineSettings();
    }
    void cleanupTestCase() { shared.reset(); }

    void actWritesItsOwnLoggerOrNothing_data()
    {
        QTest::addColumn<Act>("act");
        QTest::addColumn<Meddler::Meddling>("meddling");
        const QList<std::pair<Act, const char *>> acts = {
            {Act::Configure, "Configure"}, {Act::Program, "Program Logger"},
            {Act::SaveAs, "Save As"},      {Act::LoadTemplate, "Load Template"},
            {Act::LcdMenu, "LCD menu"},    {Act::Password, "password"}};
        for (const auto &[act, name] : acts) {
            for (Meddler::Meddling meddling : Meddler::kAll)
                QTest::addRow("%s, %s", name, qPrintable(Meddler::Name(meddling)))
                    << act << meddling;
        }
    }
    void actWritesItsOwnLoggerOrNothing()
    {
        QFETCH(Act, act);
        QFETCH(Meddler::Meddling, meddling);
        ActBench &bench = TableBench(false);
        const QByteArray volumeBefore = ReadWholeFile(bench.dataFile);
        const QList<QByteArray> othersBefore = bench.OtherImages();
        const QString saved = bench.home.filePath("saved.vxl");
        const QString templatePath = bench.home.filePath("template.vxl");
        QVERIFY(LoggerFileBuilder(18, "LM000000")
                    .Text(kDescription, kTemplateText)
                    .WriteTo(templatePath));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        Meddler meddler(bench.window, bench.volumes, server, answerer);
        const bool gone = meddling == Meddler::UnplugInHand;
        const QString goneText =
            "TakLcdMu CF000001 was disconnected or closed: nothing was written to it.";

        bench.Edit(act == Act::Configure);
        meddler.Run(meddling, "TakLcdMu",
                    [&] { bench.Perform(act, answerer, saved, templatePath); });
        const QString meddled = meddler.done.join(", ");
        QVERIFY2(!meddler.Missed(), qPrintable(meddled));

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(meddler.OtherVolumes(), meddler.untouched);
        if (gone) {
            const QString said = act == Act::Configure || act == Act::Program
                                     ? bench.Bar()->format()
                                     : answerer.texts.value(answerer.texts.size() - 1);
            QCOMPARE(said, (act == Act::Configure || act == Act::Program
                                ? "Configuration failed: " + goneText
                                : goneText));
            QVERIFY(!QFile::exists(saved));
            QCOMPARE(bench.OtherImages().size(), othersBefore.size());
            for (const QByteArray &image : bench.OtherImages())
                QVERIFY2(Description(image) != kTemplateText, qPrintable(meddled));
            return;
        }
        const LoggerRecord *logger = bench.ActLogger();
        QVERIFY2(logger != nullptr, qPrintable(meddled));
        const QByteArray image = *ModelImage(const_cast<LoggerRecord &>(*logger));
        const QByteArray volume = ReadWholeFile(bench.dataFile);
        switch (act) {
        case Act::Configure:
        case Act::Program:
            QCOMPARE(bench.Bar()->value(), 75);
            QCOMPARE(ImageBytes::Text(volume, kSerial, kTextWidth), QString("CF000001"));
            QCOMPARE(Description(volume), QString(kTyped));
            break;
        case Act::SaveAs:
            QCOMPARE(volume, volumeBefore);
            QCOMPARE(ImageBytes::Text(ReadWholeFile(saved), kSerial, kTextWidth),
                     QString("CF000001"));
            QCOMPARE(Description(ReadWholeFile(saved)), QString(kTyped));
            break;
        case Act::LoadTemplate:
            QCOMPARE(volume, volumeBefore);
            QCOMPARE(Description(image), QString(kTemplateText));
            for (const QByteArray &other : bench.OtherImages())
                QVERIFY2(Description(other) != kTemplateText, qPrintable(meddled));
            break;
        case Act::LcdMenu:
            QCOMPARE(volume, volumeBefore);
            QCOMPARE(int(ImageBytes::U16(image, kMenuWord)) & 0x03FF, 0x03FF);
            break;
        case Act::Password:
            QCOMPARE(volume, volumeBefore);
            QCOMPARE(logger->password, QString("Fresh1"));
            break;
        }
        for (const LoggerRecord &other : PartsOf(bench.window).mainApp->loggers)
            QVERIFY2(&other == logger || other.password.isEmpty(), qPrintable(meddled));
    }

    // The logger's own side while the act waits: a reply for its own logger (a certificate, a
    // calibration file, a certificate whose dates configure it, the calibration tab's get, set
    // and configure) stays in its record and in what the act writes, beside the tab's content
    // the act took; a unit read afresh in its place (a duplicate, or the same unit with more
    // readings; after a File > Close or Close All, or its volume replaced within a poll tick) is
    // not the act's logger: nothing is written, the act says its logger has gone, and a
    // calibration file asked for the act's logger before reaches not that unit, which the status
    // line says. A unit swapped while a configuration run writes is not read before the run
    // ends, so Program Logger, whose first turn is inside its run, is not replugged; it is closed.
    void actKeepsWhatReachedItsOwnLogger_data()
    {
        QTest::addColumn<Act>("act");
        QTest::addColumn<Meddler::Meddling>("meddling");
        const QList<std::pair<Act, const char *>> acts = {
            {Act::Configure, "Configure"}, {Act::Program, "Program Logger"},
            {Act::SaveAs, "Save As"},      {Act::LoadTemplate, "Load Template"},
            {Act::LcdMenu, "LCD menu"},    {Act::Password, "password"}};
        for (const auto &[act, name] : acts) {
            const bool writesTab =
                act == Act::Configure || act == Act::Program || act == Act::SaveAs;
            for (Meddler::Meddling meddling : Meddler::kOwnSide) {
                const bool swapped = Meddler::ReadsAfresh(meddling) &&
                                     meddling != Meddler::CloseDuplicate &&
                                     meddling != Meddler::CloseAllDuplicate;
                if (Meddler::ReadsAfresh(meddling) ? swapped && act == Act::Program : !writesTab)
                    continue;
                QTest::addRow("%s, %s", name, qPrintable(Meddler::Name(meddling)))
                    << act << meddling;
            }
        }
    }
    void actKeepsWhatReachedItsOwnLogger()
    {
        QFETCH(Act, act);
        QFETCH(Meddler::Meddling, meddling);
        ActBench &bench = TableBench(true);
        const QByteArray volumeBefore = ReadWholeFile(bench.dataFile);
        const QString saved = bench.home.filePath("saved.vxl");
        const QString templatePath = bench.home.filePath("template.vxl");
        QVERIFY(LoggerFileBuilder(18, "LM000000")
                    .Text(kDescription, kTemplateText)
                    .WriteTo(templatePath));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        Meddler meddler(bench.window, bench.volumes, server, answerer);
        if (!Meddler::ReadsAfresh(meddling))
            meddler.AskAhead(meddling, "TakLcdMu");
        else if (RepliesAfterClose(meddling))
            meddler.AskAhead(Meddler::OwnCalibrationFile, "TakLcdMu");
        bench.Edit(act == Act::Configure);

        meddler.Run(meddling, "TakLcdMu",
                    [&] { bench.Perform(act, answerer, saved, templatePath); });

        const QString meddled = meddler.done.join(", ");
        QVERIFY2(!meddler.Missed(), qPrintable(meddled));
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(meddler.OtherVolumes(), meddler.untouched);
        const QByteArray volume = ReadWholeFile(bench.dataFile);
        const LoggerRecord *logger = bench.ActLogger();
        QVERIFY2(logger != nullptr, qPrintable(meddled));
        const QByteArray image = ActBench::ImageOf(*logger);
        if (Meddler::ReadsAfresh(meddling)) {
            const QString goneText =
                "TakLcdMu CF000001 was disconnected or closed: nothing was written to it.";
            if (act == Act::Configure || act == Act::Program)
                QCOMPARE(bench.Bar()->format(), "Configuration failed: " + goneText);
            else
                QCOMPARE(answerer.texts.value(answerer.texts.size() - 1), goneText);
            QCOMPARE(volume, meddler.replugged);
            QVERIFY(!QFile::exists(saved));
            QCOMPARE(logger->recordCount, meddling == Meddler::ReplugMoreReadings ? 8u : 2u);
            QCOMPARE(Description(image), QString());
            QVERIFY(logger->password.isEmpty());
            if (RepliesAfterClose(meddling)) {
                QCOMPARE(Coefficients(image), Coefficients(meddler.replugged));
                QVERIFY2(meddler.told.contains(
                             "The server's reply CF000001.ini for logger CF000001 was dropped: it "
                             "was asked for before that logger was read afresh, and the unit read "
                             "since gets nothing of it."),
                         qPrintable(meddler.told.join('\n')));
            }
            return;
        }
        const bool dates =
            meddling == Meddler::OwnCertificate || meddling == Meddler::OwnDatesFollowUp;
        const QByteArray written = act == Act::SaveAs ? ReadWholeFile(saved) : volume;
        for (const QByteArray &kept : {image, written}) {
            if (dates)
                QCOMPARE(kept.mid(kCalDates, 6).toHex(), Meddler::kCertificateDates.toHex());
            else
                QCOMPARE(Coefficients(kept), Meddler::kOwnCoefficients);
        }
        QCOMPARE(ImageBytes::Text(written, kSerial, kTextWidth), QString("CF000001"));
        QCOMPARE(Description(written), QString(kTyped));
        if (act != Act::SaveAs) {
            QCOMPARE(bench.Bar()->value(), 75);
            return;
        }
        // Save As writes its file and nothing into the record; the logger is written only by
        // what configures it meanwhile.
        if (meddling == Meddler::OwnCertificate || meddling == Meddler::OwnCalibrationFile) {
            QCOMPARE(volume, volumeBefore);
            QCOMPARE(Description(image), QString());
        }
    }

    // An oTub's own coefficient file, asked for as the poll asks when it reads the uncalibrated
    // oTub and held by the server, arrives while the act waits: its coefficients and dates stay
    // in the record and in what the act writes, beside the description the act took.
    void oTubActKeepsItsOwnCoefficients_data()
    {
        QTest::addColumn<Act>("act");
        QTest::newRow("Configure") << Act::Configure;
        QTest::newRow("Save As") << Act::SaveAs;
    }
    void oTubActKeepsItsOwnCoefficients()
    {
        QFETCH(Act, act);
        ActBench bench(server, ActBench::UncalibratedOTub());
        const QByteArray volumeBefore = ReadWholeFile(bench.dataFile);
        const QString saved = bench.home.filePath("saved.vxl");
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        Meddler meddler(bench.window, bench.volumes, server, answerer);
        meddler.AskAhead(Meddler::OwnCoefficients, "uJar");
        bench.Edit(false);
        ConfigOf(bench.ui)->m_checkBoxConfStartDelay->setChecked(act == Act::Configure);

        meddler.Run(Meddler::OwnCoefficients, "uJar",
                    [&] { bench.Perform(act, answerer, saved, QString()); });

        const QString meddled = meddler.done.join(", ");
        QVERIFY2(!meddler.Missed(), qPrintable(meddled));
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(meddler.OtherVolumes(), meddler.untouched);
        const LoggerRecord *logger = bench.ActLogger();
        QVERIFY2(logger != nullptr, qPrintable(meddled));
        const QByteArray volume = ReadWholeFile(bench.dataFile);
        const QByteArray written = act == Act::SaveAs ? ReadWholeFile(saved) : volume;
        for (const QByteArray &kept : {ActBench::ImageOf(*logger), written}) {
            QCOMPARE(OTubCoefficients(kept), Meddler::kOwnCoefficients);
            QCOMPARE(int(quint8(kept.at(kOTubCalPoints))), 3);
            QCOMPARE(kept.mid(kOTubCalDates, 6).toHex(), Meddler::kCalibrationFileDates.toHex());
        }
        QCOMPARE(ImageBytes::Text(written, kOTubSerial, kTextWidth), QString("CF000001"));
        QCOMPARE(ImageBytes::Text(written, kOTubDescription, 33), QString(kTyped));
        if (act == Act::SaveAs)
            QCOMPARE(volume, volumeBefore);
        else
            QCOMPARE(bench.Bar()->value(), 75);
    }

    // An uncalibrated oTub's coefficient file, asked for its sensor as the poll asks when it reads
    // it and held by the server, comes after the oTub was closed (File > Close or Close All) and
    // another oTub with the same serial, naming another sensor, was read on its volume: the
    // coefficients reach that unit neither in its record nor, through the next Program Logger,
    // on its volume, and the status line says which reply was dropped and why.
    void closedOTubsCoefficientsReachNoOtherUnit_data()
    {
        QTest::addColumn<Meddler::Meddling>("meddling");
        QTest::newRow("File > Close") << Meddler::CloseDuplicate;
        QTest::newRow("Close All") << Meddler::CloseAllDuplicate;
    }
    void closedOTubsCoefficientsReachNoOtherUnit()
    {
        QFETCH(Meddler::Meddling, meddling);
        ActBench bench(server, ActBench::UncalibratedOTub());
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        Meddler meddler(bench.window, bench.volumes, server, answerer);
        meddler.AskAhead(Meddler::OwnCoefficients, "uJar");

        meddler.Run(meddling, "uJar", [] { QCoreApplication::processEvents(); });

        QVERIFY2(!meddler.Missed(), qPrintable(meddler.done.join(", ")));
        QVERIFY2(meddler.told.contains("The server's reply 0000BEEF00000003.ini for logger "
                                       "CF000001 was dropped: it was asked for before that logger "
                                       "was read afresh, and the unit read since gets nothing of "
                                       "it."),
                 qPrintable(meddler.told.join('\n')));
        const LoggerRecord *other = bench.ActLogger();
        QVERIFY(other != nullptr);
        const QList<float> own = OTubCoefficients(meddler.replugged);
        QVERIFY(own != Meddler::kOwnCoefficients);
        QCOMPARE(OTubCoefficients(ActBench::ImageOf(*other)), own);
        int index = 0;
        while (&PartsOf(bench.window).mainApp->loggers.at(index) != other)
            ++index;
        QTreeWidget *tree = bench.ui->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(index));
        bench.window.Timer();
        QCOMPARE(PartsOf(bench.window).mainApp->CurrentRecord(), other);
        ConfigOf(bench.ui)->m_checkBoxConfStartDelay->setChecked(true);

        bench.ui->m_actionProgramLogger->trigger();

        QCOMPARE(bench.Bar()->value(), 75);
        const QByteArray volume = ReadWholeFile(bench.dataFile);
        QCOMPARE(OTubCoefficients(volume), own);
        QCOMPARE(volume.mid(kOTubCalPoints, 7), meddler.replugged.mid(kOTubCalPoints, 7));
        QCOMPARE(meddler.OtherVolumes(), meddler.untouched);
    }

    // The dates update asks, two seconds after it sent the dates, for the certificate of the
    // logger it sent them for and configures that logger after its dates. A unit read meanwhile
    // in its place (another with the same serial, or the same one read again after File > Close)
    // is not that logger: nothing is asked for it or configured, its readings stay on its volume,
    // and the status line says why. The window's own timers count the seconds.
    void datesUpdateFollowsOnlyItsOwnRecord_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("readingsKept");
        QTest::newRow("nothing") << "nothing" << 0;
        QTest::newRow("another unit in its place") << "another unit" << 2;
        QTest::newRow("closed and read again") << "closed" << 3;
    }
    void datesUpdateFollowsOnlyItsOwnRecord()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, readingsKept);
        ActBench bench(server, true);
        CMainApp &app = *PartsOf(bench.window).mainApp;
        Ui_MainWindow *ui = bench.ui;
        server.Serve("/bramo/calCert/CalCert_CF000001_Latest.pdf",
                     "%PDF-1.4\n(Calibrated:) Tj (01-02-2024) Tj (Due:) Tj (01-02-2025) Tj\n");
        app.settings.modeCalDateUpdateEnable = 1;
        app.settings.flagAutoUpgradeDisable = false;
        // A logger read asks for its certificate record, not for its certificate.
        app.settings.modeCalUpdateEnable = 1;
        bench.window.RefreshUi();
        QStringList &shown = bench.shown;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        const QMap<QString, QByteArray> other = FilesIn(bench.volumes.Root("TakMu"));

        // Nothing lets events through from the click until the unit is read: the window's timer
        // counts the two seconds after it.
        ConfigOf(ui)->m_pushButtonCalDateUpdate->click();
        if (meanwhile == "another unit") {
            bench.volumes.Unplug("TakLcdMu");
            VxlBuilder file = LoggerFileBuilder(18, "CF000001", {1900, 1910});
            file.U8(3, 0x17).U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300);
            bench.volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(file.Bytes()));
            QDir().mkpath(bench.volumes.Root("TakLcdMu") + "SYSTEM");
        } else if (meanwhile == "closed") {
            ui->m_actionCloseCurrentFile->trigger();
        }
        app.Timer1Sec();
        app.Timer1Sec();
        bench.window.Timer();
        QCOMPARE(app.CurrentRecord()->serial, QString("CF000001"));
        const quint16 readings = ImageBytes::U16(ReadWholeFile(bench.dataFile), 64);
        QVERIFY(QTest::qWaitFor(
            [&bench] {
                return PartsOf(bench.window).calibrationActs->DatesUpdatesCounting().isEmpty();
            },
            10000));
        const bool asked = app.requests->IsOpen(CDownloader::Request::CalCertificate);

        if (meanwhile == "nothing") {
            QVERIFY(asked);
            QVERIFY(QTest::qWaitFor([&bench] { return bench.Bar()->value() == 75; }, 10000));
        } else {
            QVERIFY(!asked);
            QVERIFY2(shown.contains("CF000001 was disconnected, closed or read afresh after its "
                                    "dates were sent: its certificate was not asked for and "
                                    "nothing was configured."),
                     qPrintable(shown.join('\n')));
            QCOMPARE(readings, quint16(readingsKept));
        }
        QCOMPARE(ImageBytes::U16(ReadWholeFile(bench.dataFile), 64), quint16(readingsKept));
        QCOMPARE(FilesIn(bench.volumes.Root("TakMu")), other);
    }

    // One configuration run at a time: Program Logger or Configure asked while a run lets events
    // through (for its own logger again, or for another logger clicked meanwhile) writes nothing
    // and says so, naming the logger asked for and the one being configured; the run goes on.
    void actAskedDuringARunIsToldByName_data()
    {
        QTest::addColumn<bool>("another");
        QTest::newRow("Program Logger for its own logger") << false;
        QTest::newRow("Configure for another logger") << true;
    }
    void actAskedDuringARunIsToldByName()
    {
        QFETCH(bool, another);
        ActBench bench(server);
        Ui_MainWindow *ui = bench.ui;
        QStringList &shown = bench.shown;
        const QMap<QString, QByteArray> takMu = FilesBelow(bench.volumes.Root("TakMu"));
        bool asked = false;
        QTimer::singleShot(0, this, [&] {
            asked = PartsOf(bench.window).mainApp->configuringLogger;
            if (!another) {
                ui->m_actionProgramLogger->trigger();
                return;
            }
            bench.ClickRow(1);
            QTest::mouseClick(ConfigOf(ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
        });

        ui->m_actionProgramLogger->trigger();

        QVERIFY(asked);
        QCOMPARE(bench.Bar()->value(), 75);
        const QString name = another ? "TakMu TMU00004" : "TakLcdMu CF000001";
        QVERIFY2(shown.contains(name + " was not configured: the configuration of TakLcdMu "
                                       "CF000001 is still running. Configure it again once "
                                       "that has ended."),
                 qPrintable(shown.join('\n')));
        QCOMPARE(FilesBelow(bench.volumes.Root("TakMu")), takMu);
    }

    // Each dates update counts for its own logger: a second one asked within the two seconds, for
    // another logger shown meanwhile, leaves the first its certificate. Both certificates are
    // asked for; the logger shown when they arrive is configured, the other is named as not
    // configured, its volume untouched. The same logger asked twice is asked for once.
    void eachDatesUpdateFollowsItsOwnLogger_data()
    {
        QTest::addColumn<bool>("another");
        QTest::newRow("another logger") << true;
        QTest::newRow("the same logger again") << false;
    }
    void eachDatesUpdateFollowsItsOwnLogger()
    {
        QFETCH(bool, another);
        ActBench bench(server, true);
        CMainApp &app = *PartsOf(bench.window).mainApp;
        Ui_MainWindow *ui = bench.ui;
        const QByteArray certificate =
            "%PDF-1.4\n(Calibrated:) Tj (01-02-2024) Tj (Due:) Tj (01-02-2025) Tj\n";
        server.Serve("/bramo/calCert/CalCert_CF000001_Latest.pdf", certificate);
        server.Serve("/bramo/calCert/CalCert_TMU00004_Latest.pdf", certificate);
        app.settings.modeCalDateUpdateEnable = 1;
        app.settings.flagAutoUpgradeDisable = false;
        app.settings.modeCalUpdateEnable = 1;
        bench.window.RefreshUi();
        QStringList &shown = bench.shown;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        const QMap<QString, QByteArray> first = FilesBelow(bench.volumes.Root("TakLcdMu"));
        const int asked = server.targets.size();

        ConfigOf(ui)->m_pushButtonCalDateUpdate->click();
        if (another) {
            bench.ClickRow(1);
            QCOMPARE(app.CurrentRecord()->serial, QString("TMU00004"));
        }
        ConfigOf(ui)->m_pushButtonCalDateUpdate->click();
        QCOMPARE(PartsOf(bench.window).calibrationActs->DatesUpdatesCounting().size(),
                 another ? 2 : 1);

        QVERIFY(QTest::qWaitFor([&] { return bench.Bar()->value() == 75; }, 10000));
        const auto certificatesOf = [&](const QString &serial) {
            return server.targets.mid(asked).filter("/CalCert_" + serial + "_Latest.pdf").size();
        };
        QCOMPARE(certificatesOf("CF000001"), 1);
        if (!another)
            return;
        const QString notConfigured =
            "TakLcdMu CF000001 is not the logger shown: nothing was configured.";
        QVERIFY2(QTest::qWaitFor([&] { return shown.contains(notConfigured); }, 10000),
                 qPrintable(shown.join('\n')));
        QCOMPARE(certificatesOf("TMU00004"), 1);
        QCOMPARE(app.CurrentRecord()->serial, QString("TMU00004"));
        QCOMPARE(FilesBelow(bench.volumes.Root("TakLcdMu")), first);
    }

    // The dates update belongs to a connected unit's certificate. For an opened file of the logger
    // or a File > New record (the factory serial 00000000), whatever enabled its button, it
    // sends nothing to the server, counts nothing, and says why, naming the record.
    void datesUpdateOfAFileSendsNothing_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("name");
        QTest::newRow("opened file") << true << "TakLcdMu CF000001";
        QTest::newRow("new record") << false << "TakLcdMu 00000000";
    }
    void datesUpdateOfAFileSendsNothing()
    {
        QFETCH(bool, opened);
        QFETCH(QString, name);
        ActBench bench(server, true);
        CMainApp &app = *PartsOf(bench.window).mainApp;
        app.settings.modeCalDateUpdateEnable = 1;
        app.settings.flagAutoUpgradeDisable = false;
        QTemporaryDir folder;
        DialogAnswerer answerer;
        if (opened) {
            const QString path = folder.filePath("saved.vxl");
            QVERIFY(WriteAll(path, ReadWholeFile(bench.dataFile)));
            answerer.ChooseFile(path);
            bench.ui->m_actionOpen->trigger();
        } else {
            bench.ui->m_actionNew_TakLcdMu->trigger();
        }
        bench.window.Timer();
        QVERIFY(!app.CurrentRecord()->dataValid);
        QPushButton *update = ConfigOf(bench.ui)->m_pushButtonCalDateUpdate;
        QVERIFY(!update->isEnabled());
        // What reading the record asked of the server is over before the click.
        QVERIFY(QTest::qWaitFor([&app] { return !HasRequestInFlight(app); }, 10000));
        const int asked = server.targets.size();

        update->setEnabled(true);
        QTest::mouseClick(update, Qt::LeftButton);

        QVERIFY2(bench.shown.contains(name + " is not a connected logger; no dates were sent"),
                 qPrintable(bench.shown.join('\n')));
        QVERIFY(PartsOf(bench.window).calibrationActs->DatesUpdatesCounting().isEmpty());
        QVERIFY(!HasRequestInFlight(app));
        QCOMPARE(server.targets.mid(asked), QStringList());
    }

    // Save As exports the selection of its click: when a unit with the same serial was read in
    // the place of a selected logger while the file was chosen, the text export writes nothing
    // and says which logger left the selection; the new unit is not exported untold.
    void saveAsExportsTheSelectionOfItsClickOrNothing_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("selection as clicked") << false;
        QTest::newRow("a selected logger read afresh") << true;
    }
    void saveAsExportsTheSelectionOfItsClickOrNothing()
    {
        QFETCH(bool, replaced);
        ActBench bench(server);
        CMainApp &app = *PartsOf(bench.window).mainApp;
        QTreeWidget *tree = bench.ui->m_treeWidgetLogger;
        const QPoint inName(tree->header()->sectionViewportPosition(0) + 40,
                            tree->visualItemRect(tree->topLevelItem(0)).center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, inName);
        tree->topLevelItem(1)->setSelected(true);
        bench.window.Timer();
        QCOMPARE(app.SelectedIndexes(), (QList<int>{0, 1}));
        QCOMPARE(app.CurrentRecord()->serial, QString("TMU00004"));
        const QString saved = bench.home.filePath("both.csv");
        const QMap<QString, QByteArray> takMu = FilesIn(bench.volumes.Root("TakMu"));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        answerer.beforeAnswer = [&](QDialog *) {
            if (!replaced || !QDir(bench.volumes.Root("TakLcdMu")).exists())
                return;
            bench.volumes.Unplug("TakLcdMu");
            bench.volumes.Plug("TakLcdMu", "LOG.VXL",
                               OnVolume(LoggerFileBuilder(18, "CF000001", {1900, 1910}).Bytes()));
            app.Timer1Sec();
            app.Timer1Sec();
        };
        answerer.ChooseFile(saved);

        bench.ui->m_actionSave_As->trigger();

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(FilesIn(bench.volumes.Root("TakMu")), takMu);
        if (!replaced) {
            QVERIFY(QFile::exists(saved));
            QVERIFY(answerer.texts.isEmpty());
            return;
        }
        QVERIFY(!QFile::exists(saved));
        QCOMPARE(answerer.texts,
                 QStringList{"Cannot write " + QDir::toNativeSeparators(saved) +
                             ": the selection changed meanwhile: CF000001 was disconnected, "
                             "closed or read afresh"});
        QCOMPARE(ImageBytes::U16(ReadWholeFile(bench.dataFile), 64), quint16(2));
    }

    // The preferences dialog edits the report ranges of the logger shown when it opened; the
    // logger unplugged while it is open, and its record dropped by the poll, leaves the dialog
    // working on what it took, and nothing of it reaches the logger read afterwards.
    void preferencesOutliveTheirLogger()
    {
        ActBench bench(server);
        CMainApp &app = *PartsOf(bench.window).mainApp;
        const QList<QByteArray> othersBefore = bench.OtherImages();
        DialogAnswerer answerer;
        answerer.Next<CSettings>([&](CSettings *dialog) {
            bench.volumes.Unplug("TakLcdMu");
            app.Timer1Sec();
            QVERIFY(bench.ActLogger() == nullptr);
            dialog->findChild<QPushButton *>("m_pushButtonPdfRangeGetFromGraph1")->click();
            dialog->findChild<QSpinBox *>("m_spinBoxPdfRangeMaxY1")->setValue(33);
            dialog->accept();
        });
        answerer.Press(QMessageBox::Ok);

        bench.ui->m_actionPreferences->trigger();

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(answerer.texts, QStringList{"The graph does not show TakLcdMu CF000001: no range "
                                             "was taken from it."});
        QCOMPARE(app.loggers.size(), 1);
        QCOMPARE(bench.OtherImages(), othersBefore);
        QVERIFY(!app.loggers.first().ModelAs<CTakMu>()->pdfRange1Set);
    }

    // "Get Range from Graph" takes the range of the preferences' logger from that logger's own
    // graph. While the window draws another logger (plugged, clicked) or no longer draws it
    // (unplugged, closed, a unit of its serial read in its place), it takes nothing, from no
    // graph, and a box says so.
    void rangeComesFromTheLoggersOwnGraph_data()
    {
        QTest::addColumn<bool>("meddled");
        QTest::addColumn<Meddler::Meddling>("meddling");
        QTest::newRow("its own graph") << false << Meddler::PlugOthers;
        for (Meddler::Meddling meddling :
             {Meddler::PlugOthers, Meddler::ClickOther, Meddler::UnplugInHand,
              Meddler::CloseDuplicate, Meddler::ReplugDuplicate})
            QTest::addRow("%s", qPrintable(Meddler::Name(meddling))) << true << meddling;
    }

    void rangeComesFromTheLoggersOwnGraph()
    {
        QFETCH(bool, meddled);
        QFETCH(Meddler::Meddling, meddling);
        ActBench bench(server);
        CMainApp &app = *PartsOf(bench.window).mainApp;
        bench.ui->m_tabWidget->setCurrentWidget(GraphPageOf(bench.ui));
        // Held beyond its record, which a meddling may remove.
        const std::shared_ptr<LoggerModel> held = app.CurrentRecord()->model;
        CTakLcdMu *const model = app.CurrentRecord()->ModelAs<CTakLcdMu>();
        QVERIFY(model != nullptr && !model->pdfRange1Set);
        const std::optional<QRect> visible =
            PartsOf(bench.window).graphTab->GraphZoom(app.CurrentRecord());
        QVERIFY(visible.has_value());
        const QDateTime start = app.CurrentRecord()->startTime;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        Meddler meddler(bench.window, bench.volumes, server, answerer);
        answerer.Next<CSettings>([](CSettings *dialog) {
            dialog->findChild<QPushButton *>("m_pushButtonPdfRangeGetFromGraph1")->click();
            dialog->accept();
        });

        const auto act = [&bench] { bench.ui->m_actionPreferences->trigger(); };
        if (meddled)
            meddler.Run(meddling, "TakLcdMu", act);
        else
            act();

        QCOMPARE(answerer.Pending(), 0);
        if (!meddled) {
            QVERIFY(answerer.texts.isEmpty());
            QVERIFY(model->pdfRange1Set);
            QCOMPARE(model->pdfRangeStartX1, start.addSecs(visible->left() * 60));
            QCOMPARE(model->pdfRangeEndX1, start.addSecs(visible->right() * 60));
            QCOMPARE(model->pdfRangeMaxY1, double(visible->bottom()));
            return;
        }
        QVERIFY2(!meddler.Missed(), qPrintable(meddler.done.join(", ")));
        QCOMPARE(answerer.texts
                     .filter("The graph does not show TakLcdMu CF000001: no range was "
                             "taken from it.")
                     .size(),
                 1);
        QVERIFY(!model->pdfRange1Set);
        for (LoggerRecord &record : app.loggers)
            VisitVxlModel(record, [](const auto &other) { QVERIFY(!other.pdfRange1Set); });
    }

    // The configuration tab shows the record made current at once and stores into the record it
    // shows: a box of a newly read logger goes into that logger, never into the one shown before.
    void tabStoresIntoTheRecordItShows()
    {
        ActBench bench(server);
        CMainApp &app = *PartsOf(bench.window).mainApp;
        const QByteArray shownBefore = ActBench::ImageOf(*app.CurrentRecord());
        bench.volumes.Plug("Pendra", "LOG.VXL", OnVolume(ReadyLoggerFile(17, "LSB00003")));
        app.Timer1Sec();
        QCOMPARE(app.CurrentRecord()->serial, QString("LSB00003"));
        QVERIFY(PartsOf(bench.window).configTab->ShownKey() == app.choice.Current());
        const QByteArray readBefore = ActBench::ImageOf(*app.CurrentRecord());

        ConfigOf(bench.ui)->m_checkBoxConfStopButtonEnable->click();

        QVERIFY(ActBench::ImageOf(*app.CurrentRecord()) != readBefore);
        QCOMPARE(ActBench::ImageOf(*bench.ActLogger()), shownBefore);
    }

    // The calibration tab's get, set and configure takes its logger at the click: a logger
    // clicked before the next tick is neither asked for nor configured.
    void getSetConfigureTakesItsLoggerAtTheClick()
    {
        ActBench bench(server, true);
        Ui_MainWindow *ui = bench.ui;
        server.Serve("/bramo/calCert/CF000001.ini",
                     "[Settings]\r\nsensorId=S-1\r\ncalDate=01/02/2024\r\n"
                     "calDue=01/02/2025\r\ncalNbPoint=3\r\ncalCoeff0=1\r\ncalCoeff1=2\r\n"
                     "calCoeff2=3\r\n");
        server.Serve("/bramo/calCert/TMU00004.ini",
                     "[Settings]\r\nsensorId=S-4\r\ncalDate=01/02/2024\r\n"
                     "calDue=01/02/2025\r\ncalNbPoint=3\r\ncalCoeff0=7\r\ncalCoeff1=8\r\n"
                     "calCoeff2=9\r\n");
        const QMap<QString, QByteArray> other = FilesIn(bench.volumes.Root("TakMu"));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        server.targets.clear();

        bench.window.findChild<QPushButton *>("m_pushButtonCalGetSetConf")->click();
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(1));
        QCOMPARE(PartsOf(bench.window).mainApp->CurrentRecord()->serial, QString("TMU00004"));
        QVERIFY(QTest::qWaitFor(
            [&bench] {
                bench.window.Timer();
                return PartsOf(bench.window).calibrationTab->SequenceStep() ==
                       CalibrationStep::Idle;
            },
            10000));

        QVERIFY(!server.targets.contains("/bramo/calCert/TMU00004.ini"));
        QCOMPARE(Coefficients(ReadWholeFile(bench.dataFile)), QList<float>({1, 2, 3}));
        QCOMPARE(FilesIn(bench.volumes.Root("TakMu")), other);
    }

    // A field is one edit: the tab's calibration date (15/02/2024 moved to 15/03/2024, its
    // month byte alone) and the logger's own certificate (01/02/2024, its day byte alone),
    // which arrives while the act waits, meet on the same three bytes at 153. The logger keeps
    // the certificate's date whole, not a date of neither, and the user is told which field of
    // the tab was not written.
    void tabEditAndReplyOnTheSameField_data()
    {
        QTest::addColumn<Act>("act");
        QTest::newRow("Configure") << Act::Configure;
        QTest::newRow("Save As") << Act::SaveAs;
    }
    void tabEditAndReplyOnTheSameField()
    {
        QFETCH(Act, act);
        ActBench bench(server);
        VxlBuilder file = LoggerFileBuilder(18, "CF000001");
        file.U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300);
        file.U8(153, 0x0f).U8(154, 0x02).U8(155, 0x18).U8(156, 0x0f).U8(157, 0x02).U8(158, 0x19);
        bench.Replug("TakLcdMu", file);
        QTreeWidget *tree = bench.ui->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(PartsOf(bench.window).mainApp->loggers.size() - 1));
        QCOMPARE(PartsOf(bench.window).mainApp->CurrentRecord()->serial, QString("CF000001"));
        QDateEdit *calDate = ConfigOf(bench.ui)->m_dateEditConfCalDate;
        QCOMPARE(calDate->date(), QDate(2024, 2, 15));
        const QString saved = bench.home.filePath("saved.vxl");
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        Meddler meddler(bench.window, bench.volumes, server, answerer);
        meddler.AskAhead(Meddler::OwnCertificate, "TakLcdMu");
        bench.Edit(act == Act::Configure);
        calDate->setFocus();
        calDate->setCurrentSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(calDate, Qt::Key_Up);
        QCOMPARE(calDate->date(), QDate(2024, 3, 15));

        meddler.Run(Meddler::OwnCertificate, "TakLcdMu",
                    [&] { bench.Perform(act, answerer, saved, QString()); });

        QVERIFY2(!meddler.Missed(), qPrintable(meddler.done.join(", ")));
        const QString told =
            "TakLcdMu CF000001: these fields changed meanwhile and keep their new value; "
            "what you entered in them was not written: calibration date";
        QVERIFY2(QTest::qWaitFor([&] { return answerer.texts.contains(told); }, 10000),
                 qPrintable(answerer.texts.join("\n")));
        QCOMPARE(answerer.Pending(), 0);
        const QByteArray written = ReadWholeFile(act == Act::SaveAs ? saved : bench.dataFile);
        QCOMPARE(written.mid(kCalDates, 6).toHex(), Meddler::kCertificateDates.toHex());
        QCOMPARE(Description(written), QString(kTyped));
    }

    // A certificate the user asked for replaces the tab's dates; one the poll asked for shows
    // only the dates the user has not edited, and the user's edit reaches the logger.
    void certificateDatesReplaceOnlyWhatTheUserLeft_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QDate>("shownDate");
        QTest::addColumn<QByteArray>("writtenDates");
        QTest::newRow("asked by the user")
            << true << QDate(2024, 2, 1) << QByteArray::fromHex("010218010219");
        QTest::newRow("asked by the poll")
            << false << QDate(2030, 5, 6) << QByteArray::fromHex("06051e010219");
    }
    void certificateDatesReplaceOnlyWhatTheUserLeft()
    {
        QFETCH(bool, asked);
        QFETCH(QDate, shownDate);
        QFETCH(QByteArray, writtenDates);
        ActBench bench(server);
        Ui_MainWindow *ui = bench.ui;
        CMainApp &app = *PartsOf(bench.window).mainApp;
        server.Serve("/bramo/calCert/CalCert_CF000001_Latest.pdf",
                     "%PDF-1.4\n(Calibrated:) Tj (01-02-2024) Tj (Due:) Tj (01-02-2025) Tj\n");
        ConfigOf(ui)->m_dateEditConfCalDate->setDate(QDate(2030, 5, 6));
        int replies = 0;
        connect(app.downloader, &CDownloader::ReplyArrived, this, [&replies] { ++replies; });
        app.RequestCalCertificate(*app.CurrentRecord(),
                                  asked ? ServerRequests::FollowUps(ServerRequests::ShowDates)
                                        : ServerRequests::FollowUps());
        QVERIFY(QTest::qWaitFor([&replies] { return replies > 0; }, 10000));
        disconnect(app.downloader, nullptr, this, nullptr);
        // The window takes the dates once the hub's handler has returned.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ConfigOf(ui)->m_dateEditConfCalDate->date(), shownDate);
        QCOMPARE(ConfigOf(ui)->m_dateEditConfCalDue->date(), QDate(2025, 2, 1));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);

        ui->m_actionProgramLogger->trigger();

        QCOMPARE(bench.Bar()->value(), 75);
        QCOMPARE(ReadWholeFile(bench.dataFile).mid(kCalDates, 6).toHex(), writtenDates.toHex());
    }

    // With the window's and the poll's timers running, two other loggers' calibration files,
    // held by the server, come at the same moment while the Configure box is open: the logger
    // shown at the click gets the tab as it was then (its statement mark ticked), the others
    // keep their volumes. Repeated.
    void twoRepliesAtOnceUnderRealTimers_data()
    {
        QTest::addColumn<int>("run");
        for (int run = 1; run <= 5; ++run)
            QTest::addRow("run %d", run) << run;
    }
    void twoRepliesAtOnceUnderRealTimers()
    {
        ActBench bench(server);
        Ui_MainWindow *ui = bench.ui;
        CMainApp &app = *PartsOf(bench.window).mainApp;
        bench.volumes.Plug("Pendra", "LOG.VXL", OnVolume(ReadyLoggerFile(17, "LSB00003")));
        app.Timer1Sec();
        bench.window.Timer();
        QCOMPARE(app.loggers.size(), 3);
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        QStringList held;
        for (int other : {1, 2}) {
            const QString path = "/bramo/calCert/" + app.loggers.at(other).serial + ".ini";
            server.Serve(path, "[Settings]\r\nsensorId=S-0" + QByteArray::number(other) +
                                   "\r\ncalDate=01/02/2024\r\ncalDue=01/02/2025\r\n"
                                   "calNbPoint=2\r\ncalCoeff0=0.5\r\ncalCoeff1=1.5\r\n");
            server.Stall(path);
            held << path;
            tree->setCurrentItem(tree->topLevelItem(other));
            ui->m_actionGetCalibrationFromCloud->trigger();
        }
        const auto release = qScopeGuard([this, held] {
            for (const QString &path : held)
                server.Release(path);
        });
        tree->setCurrentItem(tree->topLevelItem(0));
        const QMap<QString, QByteArray> others[] = {FilesIn(bench.volumes.Root("TakMu")),
                                                    FilesIn(bench.volumes.Root("Pendra"))};
        bench.Edit(true);
        ConfigOf(ui)->m_checkBoxConfStatementOfAccuracy->setChecked(true);
        int replies = 0;
        connect(app.downloader, &CDownloader::ReplyArrived, this,
                [&](const CDownloader::Reply &reply) {
                    if (held.contains(reply.url.path()))
                        ++replies;
                });
        app.timer1Sec->start();
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        answerer.Next<QMessageBox>([&](QMessageBox *box) {
            if (replies == 0) {
                for (const QString &path : held)
                    server.Release(path);
                QVERIFY(QTest::qWaitFor([&replies] { return replies == 2; }, 10000));
            }
            box->button(QMessageBox::Ok)->click();
        });

        QTest::mouseClick(ConfigOf(ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        app.timer1Sec->stop();
        disconnect(app.downloader, nullptr, this, nullptr);
        QCOMPARE(replies, 2);
        QCOMPARE(bench.Bar()->value(), 75);
        const QByteArray volume = ReadWholeFile(bench.dataFile);
        QCOMPARE(ImageBytes::Text(volume, kSerial, kTextWidth), QString("CF000001"));
        QCOMPARE(Description(volume), QString(kTyped));
        QCOMPARE(ImageBytes::U8(volume, kStatementByte) & kStatementMark, kStatementMark);
        QCOMPARE(FilesIn(bench.volumes.Root("TakMu")), others[0]);
        QCOMPARE(FilesIn(bench.volumes.Root("Pendra")), others[1]);
    }

    // Load Template takes a template of the logger's own model only, as production does: another
    // model's is refused with both models named, and nothing is loaded.
    void templateOfAnotherModelIsRefused_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("templateModel");
        QTest::addColumn<QString>("names");
        QTest::newRow("TakLcd template, TakLcdMu logger")
            << "TakLcdMu" << 18 << 17 << "model Pendra, but TakLcdMu CF000001 is model TakLcdMu";
        QTest::newRow("TakLcdMu template, TakLcd logger")
            << "TakLcd" << 17 << 18 << "model TakLcdMu, but TakLcd CF000001 is model Pendra";
        QTest::newRow("unreadable template")
            << "TakLcdMu" << 18 << 0 << "model unknown, but TakLcdMu CF000001 is model TakLcdMu";
    }
    void templateOfAnotherModelIsRefused()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(int, templateModel);
        QFETCH(QString, names);
        PluggedLogger logger(label, quint16(model));
        const QString path = logger.home.filePath("other.vxl");
        if (templateModel == 0)
            QVERIFY(WriteFileIn(logger.home, "other.vxl", "x").size() > 0);
        else
            QVERIFY(LoggerFileBuilder(quint16(templateModel), "LM000000")
                        .Text(kDescription, kTemplateText)
                        .WriteTo(path));
        LoggerRecord &record = *PartsOf(logger.window).mainApp->CurrentRecord();
        const QByteArray image = *ModelImage(record);
        DialogAnswerer answerer;
        answerer.ChooseFile(path).Press(QMessageBox::Ok);

        logger.ui->m_actionLoadTemplate->trigger();

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(answerer.texts, QStringList{"The template " + QDir::toNativeSeparators(path) +
                                             " is for " + names + ": nothing was loaded."});
        QCOMPARE(*ModelImage(record), image);
        QCOMPARE(record.modelCode, quint16(model));
    }
};

namespace {

// What the walk's acts are for: the TakLcdMu "CF000001" plugged (the TakMu "TMU00004" beside it,
// both selected), the same logger under the serial of an unconfigured unit, a file of
// "CF000001" opened beside the two loggers, or a File > New TakLcdMu record beside them.
enum class WalkSubject
{
    Connected,
    FactorySerial,
    OpenedFile,
    NewRecord,
};

// A page of the window the walk does not walk, and why. A page left because this edition keeps
// it out of the window's tabs (outOfTabs) must stay out of them: once the user can show it, the
// walk fails until it is walked or left for another reason.
struct LeftPage
{
    QWidget *page;
    const char *reason;
    bool outOfTabs;
};

QList<LeftPage> PagesLeft(MainWindow &window)
{
    const WindowParts parts = PartsOf(window);
    return {
        {parts.usersTab, "its buttons act on the user store, never on a logger", false},
        {parts.productionTab, "this edition keeps it out of the window's tabs", true},
        {parts.calibrationTab, "this edition keeps it out of the window's tabs", true},
        {parts.debugTab, "this edition keeps it out of the window's tabs", true},
    };
}

// Why the walk leaves page, or nothing when it walks it.
std::optional<LeftPage> LeavingOf(MainWindow &window, const QWidget *page)
{
    for (const LeftPage &left : PagesLeft(window))
        if (left.page == page)
            return left;
    return std::nullopt;
}

QString PageName(const QWidget *page)
{
    return QString("the page %1 (%2)").arg(page->windowTitle(), page->objectName());
}

// The walk's window: its subject shown with a description typed, both loggers selected, Date
// Update offered and talking to the test server, the template panel with one button for the
// template of the subject's family.
struct WalkBench
{
    WalkBench(TestHttpServer &server, WalkSubject subject, const QString &folder)
        : templatePath(folder + "/template.vxl"), openedPath(folder + "/opened.vxl")
    {
        // What an earlier act's dialogs kept in the store (the preferences saved whole, user
        // administration with them) is not this walk's.
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
        QVERIFY(LoggerFileBuilder(18, "LM000000")
                    .Text(kDescription, kTemplateText)
                    .WriteTo(templatePath));
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("modeTemplateEnable", 1);
        TestSupport::StoreSetting("templateButtonEnable0", 1);
        TestSupport::StoreSetting("templateButtonText0", "Walk");
        TestSupport::StoreSetting("templateButtonFile0", templatePath);
        TestSupport::StoreSetting("prodPath", folder);
        bench = std::make_unique<ActBench>(server);
        GiveLcdMenu(*bench, subject == WalkSubject::FactorySerial ? kFactorySerial : "CF000001");
        CMainApp &app = *PartsOf(bench->window).mainApp;
        app.settings.modeCalDateUpdateEnable = 1;
        app.settings.flagAutoUpgradeDisable = false;
        // The logger clicked, and the other selected beside it.
        const int shownRow = app.CurrentIndex();
        bench->ClickRow(shownRow);
        bench->ui->m_treeWidgetLogger->topLevelItem(1 - shownRow)->setSelected(true);
        bench->window.Timer();
        QCOMPARE(app.SelectedIndexes().size(), 2);
        QCOMPARE(app.CurrentIndex(), shownRow);
        if (subject == WalkSubject::OpenedFile) {
            // The logger's recording saved as the program saves it, its last save kept.
            CTakLcdMu &model = *app.CurrentRecord()->ModelAs<CTakLcdMu>();
            const QString saved = model.filePath;
            QVERIFY(model.WriteFile(openedPath));
            model.filePath = saved;
            DialogAnswerer answerer;
            answerer.ChooseFile(openedPath);
            bench->ui->m_actionOpen->trigger();
        } else if (subject == WalkSubject::NewRecord) {
            bench->ui->m_actionNew_TakLcdMu->trigger();
        }
        bench->window.Timer();
        bench->window.RefreshUi();
        if (subject == WalkSubject::OpenedFile)
            OpenNoteEditor();
        const LoggerRecord *shown = app.CurrentRecord();
        QVERIFY(shown != nullptr);
        own = shown->generation;
        serial = shown->serial;
        if (subject == WalkSubject::Connected || subject == WalkSubject::FactorySerial)
            inHand = "TakLcdMu";
        bench->Edit(false);
        PartsOf(bench->window).configTab->Store();
    }

    // The pages whose buttons the walk presses: each page of the window's tabs the user can show,
    // in their order, but those it leaves (PagesLeft).
    QList<QWidget *> WalkedPages() const
    {
        const QTabWidget *tabs = bench->ui->m_tabWidget;
        QList<QWidget *> walked;
        for (int index = 0; index < tabs->count(); ++index)
            if (tabs->isTabVisible(index) && !LeavingOf(bench->window, tabs->widget(index)))
                walked << tabs->widget(index);
        return walked;
    }

    // What is amiss with the pages the walk takes: each page of the window (of its tabs or of
    // MainWindow::Tabs) it neither walks nor leaves, and each it leaves as out of the tabs
    // that the user can show.
    QStringList PagesAmiss() const
    {
        const QTabWidget *tabs = bench->ui->m_tabWidget;
        QList<QWidget *> pages;
        for (int index = 0; index < tabs->count(); ++index)
            pages << tabs->widget(index);
        for (TabBase *tab : bench->window.Tabs())
            if (!pages.contains(tab))
                pages << tab;
        const QList<QWidget *> walked = WalkedPages();
        QStringList amiss;
        for (QWidget *page : pages) {
            const std::optional<LeftPage> leaving = LeavingOf(bench->window, page);
            if (!leaving && !walked.contains(page))
                amiss << PageName(page) + " is neither walked nor left with its reason";
            else if (leaving && leaving->outOfTabs && tabs->isTabVisible(tabs->indexOf(page)))
                amiss << PageName(page) +
                             " is among the window's tabs, yet left: " + leaving->reason;
        }
        return amiss;
    }

    // The acts the window offers now: every action of the File and Logger menus, every button of
    // the pages it walks (WalkedPages), enabled and shown, and a file dropped on the window.
    // File > New takes nothing of the record shown: its actions are walked once, with the
    // connected logger (withNew).
    QStringList Acts(bool withNew) const
    {
        Ui_MainWindow *ui = bench->ui;
        QStringList acts;
        const std::function<void(QMenu *)> walk = [&](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->menu() == ui->menuNew && !withNew)
                    continue;
                if (action->menu() != nullptr)
                    walk(action->menu());
                // File > Quit ends the window the walk goes through, the logout the session.
                else if (!action->isSeparator() && action->isVisible() && action->isEnabled() &&
                         !action->objectName().isEmpty() && action != ui->m_actionQuit &&
                         action != ui->m_actionUserAdminLogout)
                    acts << action->objectName();
            }
        };
        walk(ui->menuFile);
        walk(ui->menuLogger);
        for (QWidget *page : WalkedPages())
            for (QPushButton *button : page->findChildren<QPushButton *>())
                if (button->isVisibleTo(page) && button->isEnabled() &&
                    !button->objectName().isEmpty())
                    acts << button->objectName();
        acts << kDrop;
        acts.removeDuplicates();
        return acts;
    }

    // The act, asked as the user asks it; then what it left to follow (a dates update's count and
    // its certificate) is waited for.
    void Perform(const QString &act)
    {
        MainWindow &window = bench->window;
        if (act == kDrop) {
            auto *data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(templatePath)});
            QDropEvent drop(QPointF(window.width() / 2, window.height() / 2), Qt::CopyAction, data,
                            Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &drop);
            delete data;
        } else if (auto *action = window.findChild<QAction *>(act)) {
            action->trigger();
        } else {
            QTest::mouseClick(window.findChild<QPushButton *>(act), Qt::LeftButton);
        }
        // The window's seconds, ticked at once: each turn of the event loop meanwhile is one at
        // which the walk meddles.
        for (int second = 0; !PartsOf(window).calibrationActs->DatesUpdatesCounting().isEmpty();
             ++second) {
            QVERIFY2(second < 10, qPrintable(act + " counts for ever"));
            window.Timer1s();
            QCoreApplication::processEvents();
        }
        const bool followed = QTest::qWaitFor(
            [&] {
                return !PartsOf(window).mainApp->requests->IsOpen(
                    CDownloader::Request::CalCertificate);
            },
            10000);
        QVERIFY2(followed, qPrintable(act + " left a follow-up waiting"));
    }

    // Every dialog the acts open gone through as a user who tries all of it (GoThrough), files
    // saved into a folder of the output folder, the template opened.
    void GoThroughEveryDialog(DialogAnswerer &answerer) const
    {
        const QString saved = bench->home.filePath("walk");
        QVERIFY(QDir().mkpath(saved));
        const QString opened = templatePath;
        answerer.AnswerAlways([saved, opened](QDialog *dialog) {
            GoThrough(dialog, saved, {{".vxl", opened}});
        });
    }

    // The subject clicked in the device tree again, while it is listed and another is shown.
    void ShowSubject()
    {
        CMainApp &app = *PartsOf(bench->window).mainApp;
        bench->window.Timer();
        int row = 0;
        while (row < app.loggers.size() && app.loggers.at(row).generation != own)
            ++row;
        if (row < app.loggers.size() && row != app.CurrentIndex())
            bench->ClickRow(row);
    }

    // The note under the graph, which a file takes, offered as the user opens it: from the
    // graph's context menu.
    void OpenNoteEditor()
    {
        emit GraphOf(bench->ui)->m_widgetGraph->customContextMenuRequested(QPoint(100, 100));
        QMenu *menu = OpenMenu(&bench->window);
        QVERIFY(menu != nullptr);
        for (QAction *action : menu->actions())
            if (action->text() == "Add / Edit Text")
                action->trigger();
        menu->close();
    }

    static constexpr const char *kDrop = "a file dropped on the window";
    static constexpr const char *kFactorySerial = "00000000";
    QString templatePath;
    QString openedPath;
    std::unique_ptr<ActBench> bench;
    // The subject's record, its serial, and the volume it is on (none for a file or new record).
    quint64 own = 0;
    QString serial;
    QString inHand;
};

// What the window told the user that names the logger serial, apart from the status line of its
// record's removal, which the meddling brings.
QStringList NamingTheLogger(const QStringList &texts, const QString &serial)
{
    const QRegularExpression removal("^(TakLcdMu )?" + serial +
                                     " was disconnected or closed(: .* is shown now)?\\.$");
    QStringList naming;
    for (const QString &text : texts)
        if (text.contains(serial) && !removal.match(text).hasMatch())
            naming << text;
    return naming;
}

// The meddlings each subject is walked under, a window for each act and meddling: the connected
// logger with another logger of each family plugged, a same-serial unit plugged in its place and
// the logger closed and that unit read in its place, at every nested event loop; the factory
// serial with the unit in its place.
QList<Meddler::Meddling> MeddlingsOf(WalkSubject subject)
{
    if (subject == WalkSubject::Connected)
        return {Meddler::PlugOthers, Meddler::ReplugDuplicate, Meddler::CloseDuplicate};
    return {Meddler::ReplugDuplicate};
}

const char *NameOf(WalkSubject subject)
{
    switch (subject) {
    case WalkSubject::Connected:
        return "connected";
    case WalkSubject::FactorySerial:
        return "factory serial";
    case WalkSubject::OpenedFile:
        return "opened file";
    case WalkSubject::NewRecord:
        return "new record";
    }
    return "";
}

// The rows of a walk: every act the window offers for each subject. What the walk must meet,
// whatever else the window offers, is checked on the way.
void AddWalkRows(TestHttpServer &server, const QList<WalkSubject> &subjects)
{
    QTest::addColumn<WalkSubject>("subject");
    QTest::addColumn<QString>("act");
    const QMap<WalkSubject, QStringList> offered = {
        {WalkSubject::Connected,
         {"m_pushButtonConfigureLogger", "m_pushButtonConfLcdMenu", "m_pushButtonCalDateUpdate",
          "m_actionExportBatchPdf", "m_pushButtonTemplate_1", "m_actionFirmware"}},
    };
    QTemporaryDir folder;
    for (WalkSubject subject : subjects) {
        WalkBench bench(server, subject, folder.path());
        const QStringList acts = bench.Acts(subject == WalkSubject::Connected);
        for (const QString &act : offered.value(subject))
            QVERIFY2(acts.contains(act), qPrintable(act));
        for (const QString &act : acts)
            QTest::addRow("%s: %s", NameOf(subject), qPrintable(act)) << subject << act;
    }
}

// Walks act for subject under each of its meddlings (see ActWalkTest).
void WalkAct(TestHttpServer &server, WalkSubject subject, const QString &act)
{
    // Whether the act, under a logger plugged beside, wrote anything for its own logger.
    bool writes = false;
    for (Meddler::Meddling meddling : MeddlingsOf(subject)) {
        QTemporaryDir folder;
        WalkBench walk(server, subject, folder.path());
        ActBench &bench = *walk.bench;
        CMainApp &app = *PartsOf(bench.window).mainApp;
        const QString output = bench.home.path();
        DialogAnswerer answerer;
        walk.GoThroughEveryDialog(answerer);
        Meddler meddler(bench.window, bench.volumes, server, answerer);
        meddler.outputFolder = output;
        QStringList told;
        const QMetaObject::Connection telling =
            QObject::connect(bench.window.statusBar(), &QStatusBar::messageChanged,
                             [&told](const QString &text) { told << text; });
        const QMap<QString, QByteArray> volumeBefore =
            walk.inHand.isEmpty() ? QMap<QString, QByteArray>()
                                  : FilesBelow(bench.volumes.Root(walk.inHand));
        const QMap<QString, QByteArray> outputBefore = FilesBelow(output);
        const QByteArray imageBefore = ActBench::ImageOf(*app.CurrentRecord());

        meddler.Run(meddling, walk.inHand, [&] { walk.Perform(act); });

        QObject::disconnect(telling);
        const QString what = Meddler::Name(meddling) + ": " + meddler.done.join(", ");
        QVERIFY2(meddler.OtherVolumes() == meddler.untouched, qPrintable(what));
        const LoggerRecord *own = nullptr;
        for (const LoggerRecord &record : app.loggers) {
            if (record.generation == walk.own)
                own = &record;
            if (!record.dataValid || record.generation == walk.own)
                continue;
            const QByteArray image = ActBench::ImageOf(record);
            QVERIFY2(!image.contains(kTyped) && !image.contains(kTemplateText),
                     qPrintable(record.serial + " took the act's content; " + what));
        }
        if (meddling == Meddler::PlugOthers) {
            writes = (!walk.inHand.isEmpty() &&
                      FilesBelow(bench.volumes.Root(walk.inHand)) != volumeBefore) ||
                     FilesBelow(output) != outputBefore ||
                     (own != nullptr && ActBench::ImageOf(*own) != imageBefore);
        }
        // An act without a nested event loop is over before anything can meddle: the other
        // meddlings would meet nothing either.
        if (meddler.done.isEmpty())
            return;
        // A unit plugged while a configuration run writes is read once the run has ended.
        if (meddler.replugged.isEmpty())
            continue;
        QVERIFY2(meddler.done.filter("missed clos").isEmpty(), qPrintable(what));
        QVERIFY2(FilesBelow(bench.volumes.Root(walk.inHand)) == meddler.repluggedVolume,
                 qPrintable("the unit in its place was written; " + what));
        QVERIFY2(FilesBelow(output) == meddler.outputBeforeSwap,
                 qPrintable("the output folder was written after its logger had gone; " + what));
        told << answerer.texts << meddler.told << bench.Bar()->format();
        QVERIFY2(!writes || !NamingTheLogger(told, walk.serial).isEmpty(),
                 qPrintable("nothing said of " + walk.serial + "; " + what +
                            "; told: " + told.join(" | ")));
    }
}

// The acts of a walk in one window, in the order the window offers them, the closing ones last:
// each leaves its subject there for the next.
QStringList InOneWindow(QStringList acts)
{
    for (const char *closing : {"m_actionCloseCurrentFile", "m_actionCloseAllFiles"})
        if (acts.removeAll(closing) > 0)
            acts << closing;
    return acts;
}

// The access levels a user may hold, each alone.
const struct
{
    const char *name;
    quint16 levels;
} kWalkLevels[] = {{"administrator", UserRecord::Admin},
                   {"configure", UserRecord::Configure},
                   {"download", UserRecord::Download},
                   {"viewer", UserRecord::Viewer}};

} // namespace

Q_DECLARE_METATYPE(WalkSubject)

// What every walk of the window starts from: the test server, the offline store; and leaves: the
// store as the other classes start from it, without the walk's template button, and no user
// folder.
class WalkTestBase : public QObject
{
    Q_OBJECT

protected:
    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void init() { TestSupport::StoreOfflineSettings(); }
    void cleanupTestCase()
    {
        RemoveUserFolder();
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }
};

// Every act the window offers on the record it shows, taken from the window itself (each action
// of the File and Logger menus and each button of the pages of its tabs enabled while it is
// shown, a file dropped on the window, and each button of the dialogs they open), is walked with
// the configuration tab edited, here for a connected logger. At each nested event loop of the act
// (a dialog, a box, a reply wait, a dates update's count) another logger of each family is plugged,
// or its logger is pulled and a unit with the same serial plugged in its place, or its logger is
// closed and the same-serial unit read in its place, each time again. Nothing of the act reaches
// another unit: every file of the other volumes and of the unit in its place stays, nothing is
// written to the output folder once its logger has gone, no other unit's record takes what was
// typed or loaded; an act that writes for its logger tells the user, naming it, when its logger has
// gone. An action, button or tab added to the window is walked without a row of its own; a page of
// the window the walk neither walks nor leaves with its reason (PagesLeft) fails it, named.
class ActWalkTest : public WalkTestBase
{
    Q_OBJECT

private slots:
    void everyPageIsWalkedOrLeft()
    {
        QTemporaryDir folder;
        WalkBench walk(server, WalkSubject::Connected, folder.path());
        const QStringList amiss = walk.PagesAmiss();
        QVERIFY2(amiss.isEmpty(), qPrintable(amiss.join("; ")));
    }

    void everyActReachesOnlyItsOwnLogger_data() { AddWalkRows(server, {WalkSubject::Connected}); }
    void everyActReachesOnlyItsOwnLogger()
    {
        QFETCH(WalkSubject, subject);
        QFETCH(QString, act);
        WalkAct(server, subject, act);
    }
};

// The same walk for the other subjects an act may have. A logger under the serial of an
// unconfigured unit, a same-serial unit put in its place at each nested event loop, as the
// connected logger. A file of the logger opened and a File > New record, all acts in one window,
// another logger clicked in the tree at each nested event loop: no act of theirs writes to any
// logger, and no logger's record takes what was typed or loaded for them.
class SubjectWalkTest : public WalkTestBase
{
    Q_OBJECT

private slots:
    void everyActReachesOnlyItsOwnRecord_data()
    {
        AddWalkRows(server, {WalkSubject::FactorySerial});
    }
    void everyActReachesOnlyItsOwnRecord()
    {
        QFETCH(WalkSubject, subject);
        QFETCH(QString, act);
        WalkAct(server, subject, act);
    }

    void everyActOfAFileReachesNoLogger_data()
    {
        QTest::addColumn<WalkSubject>("subject");
        QTest::newRow("opened file") << WalkSubject::OpenedFile;
        QTest::newRow("new record") << WalkSubject::NewRecord;
    }
    void everyActOfAFileReachesNoLogger()
    {
        QFETCH(WalkSubject, subject);
        QTemporaryDir folder;
        WalkBench walk(server, subject, folder.path());
        ActBench &bench = *walk.bench;
        DialogAnswerer answerer;
        walk.GoThroughEveryDialog(answerer);
        Meddler meddler(bench.window, bench.volumes, server, answerer);
        const QStringList acts = InOneWindow(walk.Acts(false));
        if (subject == WalkSubject::OpenedFile)
            for (const char *offered : {"m_pushButtonAddEditText2Graph", "m_actionSave"})
                QVERIFY2(acts.contains(offered), offered);
        for (const QString &act : acts) {
            walk.ShowSubject();
            meddler.Run(Meddler::ClickOther, walk.inHand, [&] { walk.Perform(act); });
            const QString what =
                act + ", " + Meddler::Name(Meddler::ClickOther) + ": " + meddler.done.join(", ");
            QVERIFY2(meddler.OtherVolumes() == meddler.untouched, qPrintable(what));
            for (const LoggerRecord &record : PartsOf(bench.window).mainApp->loggers) {
                if (!record.dataValid || record.generation == walk.own)
                    continue;
                const QByteArray image = ActBench::ImageOf(record);
                QVERIFY2(!image.contains(kTyped) && !image.contains(kTemplateText),
                         qPrintable(record.serial + " took the act's content; " + what));
            }
        }
    }
};

// The walk of the connected logger with user administration on, a user of each access level
// alone logged in, all acts the window offers that user in one window: an act writes to a logger
// only for a user who may configure, and whatever it writes (to a logger or to a file) is in the
// audit trail, which is read back.
class LevelWalkTest : public WalkTestBase
{
    Q_OBJECT

private slots:
    void everyActKeepsToItsUsersLevel_data()
    {
        QTest::addColumn<int>("levels");
        for (const auto &level : kWalkLevels)
            QTest::newRow(level.name) << int(level.levels);
    }
    void everyActKeepsToItsUsersLevel()
    {
        QFETCH(int, levels);
        RemoveUserFolder();
        QTemporaryDir folder;
        WalkBench walk(server, WalkSubject::Connected, folder.path());
        ActBench &bench = *walk.bench;
        CUserAdmin &admin =
            *TurnOnUserAdmin(bench.window, {MakeUser("walker", quint16(levels), "Walk1234")}, 0);
        bench.window.RefreshUi();
        const QString output = bench.home.path();
        DialogAnswerer answerer;
        walk.GoThroughEveryDialog(answerer);
        const bool configures = (levels & (UserRecord::Admin | UserRecord::Configure)) != 0;
        for (const QString &act : InOneWindow(walk.Acts(false))) {
            walk.ShowSubject();
            const QMap<QString, QByteArray> volumesBefore = FilesBelow(bench.volumes.Path());
            const QMap<QString, QByteArray> outputBefore = FilesBelow(output);
            const QString trailBefore = admin.ReadAuditTrail(QDate::currentDate());

            walk.Perform(act);

            const QString trail = admin.ReadAuditTrail(QDate::currentDate());
            QVERIFY2(trail.startsWith(trailBefore), qPrintable(act + ": " + trail));
            const QString added = trail.mid(trailBefore.size());
            const bool loggerWritten = FilesBelow(bench.volumes.Path()) != volumesBefore;
            QVERIFY2(configures || !loggerWritten,
                     qPrintable(act + " wrote to a logger for a user who may not configure"));
            QVERIFY2(!loggerWritten || !added.isEmpty(),
                     qPrintable(act + " wrote to a logger without an audit line"));
            const QMap<QString, QByteArray> outputAfter = FilesBelow(output);
            for (auto file = outputAfter.cbegin(); file != outputAfter.cend(); ++file) {
                if (outputBefore.contains(file.key()) &&
                    outputBefore.value(file.key()) == file.value())
                    continue;
                QVERIFY2(
                    added.contains(QFileInfo(file.key()).fileName()),
                    qPrintable(act + " wrote " + file.key() + " without its audit line: " + added));
            }
        }
    }
};

TALVERIN_TEST(LoggerActTest)
TALVERIN_TEST(ActWalkTest)
TALVERIN_TEST(SubjectWalkTest)
TALVERIN_TEST(LevelWalkTest)
#include "LoggerActTest.moc"
