#include "UnitPreference.h"
#include "WindowSnapshot.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/ServerTestSupport.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"
#include "common/WindowParts.h"

#include "app/CFile.h"
#include "app/PreferenceDefaults.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "platform/SettingsStore.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdminPass.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

namespace {

// The serial of the logger or file every row writes to, which a same-serial twin shares; a row
// that renames it types kRenamed over a factory serial, which the tab lets a user edit.
const QByteArray kRowSerial = "CF000001";
const QByteArray kFactorySerial = "CF000000";
const QString kRenamed = "CF777777";

// The settings every row's windows start with, as the store holds them: the defaults, the
// output into the row's home folder, no automatic save and no tab switched by a logger read; the
// maker's server at serverUrl, asked by the program itself only when given.
void StoreRowSettings(const QString &home, const QString &serverUrl)
{
    TestSupport::ClearSettingsStore();
    SettingsRecord settings;
    PreferenceDefaults::SetDefaults(&settings);
    settings.HomePath = home;
    settings.automtion = 0;
    settings.pdfstatus = 0;
    settings.showStatisticsTable = true;
    settings.flagAutoUpgradeDisable = serverUrl.isEmpty();
    settings.modeCalDateUpdateEnable = serverUrl.isEmpty() ? 0 : 1;
    CFile::SaveSettings(&settings);
    TestSupport::StoreSetting("serverUrl", serverUrl.isEmpty() ? "http://127.0.0.1:9" : serverUrl);
}

// A logger's data file as the logger keeps it ready to configure: its channel's statistics words
// (minimum, average, maximum and last reading, at 14, 16, 18 and 8 in the block at 64) those of
// its readings, and each alarm level's total delay (u16 from 102, in readings) one reading, as
// the configuration writes it where none is set.
QByteArray LoggerData(int model, const QByteArray &serial, const QList<quint16> &readings)
{
    VxlBuilder file = LoggerFileBuilder(quint16(model), serial, readings);
    file.U8(8, 0x02).U16(6, 0xFFFF).U16(model == 16 ? 330 : 288, 300);
    const quint16 lowest = *std::min_element(readings.begin(), readings.end());
    const quint16 highest = *std::max_element(readings.begin(), readings.end());
    int sum = 0;
    for (const quint16 reading : readings)
        sum += reading;
    file.U16(78, lowest).U16(80, quint16(sum / readings.size())).U16(82, highest);
    file.U16(72, readings.last());
    for (int level = 0; level < 4; ++level)
        file.U16(102 + 2 * level, 1);
    return file.Bytes();
}

QByteArray LoggerData(int model, const QByteArray &serial)
{
    return LoggerData(model, serial, {2150, 2160, 2170});
}

// Readings of 5.00, 21.50 and 40.00 °C, far enough apart that the mean kinetic temperature shows
// the activation energy it was computed with.
const QList<quint16> kSpreadReadings = {500, 2150, 4000};

// An oTub without calibration points (byte 120), its sensor 0000ABCD12345678 (u32 at 128 and
// 132): read, it asks the server for its coefficients.
QByteArray UncalibratedOTub(const QByteArray &serial)
{
    QByteArray file = LoggerData(33, serial);
    file[120] = 0;
    file.replace(128, 8, QByteArray::fromHex("CDAB000078563412"));
    return file;
}

// The window's server requests answered and what they brought taken: the window takes it once
// the hub's handler has returned.
void SettleReplies(MainWindow &window)
{
    CMainApp &app = *PartsOf(window).mainApp;
    QTRY_VERIFY(!HasRequestInFlight(app));
    QCoreApplication::sendPostedEvents();
    window.Timer();
}

// A Tor file: its model in byte 1 and in the word at offset 2, its device name at 608.
QByteArray DescribedTorFile()
{
    QByteArray file(760, '\0');
    file[1] = 32;
    file[2] = 32;
    file.replace(608, 9, QByteArray("Tor room\0", 9));
    return file;
}

// A main window as the program starts, its poll driven by hand, on the row's volumes.
std::unique_ptr<MainWindow> StartWindow()
{
    auto window = std::make_unique<MainWindow>();
    PartsOf(*window).mainApp->timer1Sec->stop();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the window is not shown");
    return window;
}

// The row of the record known by identity in window's device tree; -1 when none.
int RowOf(MainWindow &window, const LoggerIdentity &identity)
{
    const CMainApp &app = *PartsOf(window).mainApp;
    for (int i = 0; i < app.loggers.size(); ++i)
        if (LoggerIdentity::Of(app.loggers.at(i)) == identity)
            return i;
    return -1;
}

// The rows picked in the device tree as a user picks them: the first clicked, the others added
// with Ctrl.
void PickRows(MainWindow &window, const QList<int> &rows)
{
    QTreeWidget *tree = window.Form()->m_treeWidgetLogger;
    for (int i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(rows.at(i));
        QVERIFY(item != nullptr);
        const QPoint type(tree->header()->sectionViewportPosition(0) + 40,
                          tree->visualItemRect(item).center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton,
                          i == 0 ? Qt::NoModifier : Qt::ControlModifier, type);
    }
    window.Timer();
    QCOMPARE(PartsOf(window).mainApp->choice.Selected().size(), rows.size());
}

// The edit's text replaced by typed, as a user types it.
void ReplaceTyping(QLineEdit *edit, const QString &typed)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, typed);
}

// The activation energy of the mean kinetic temperature typed over in File > Preferences..., as a
// user types it: the field emptied and given the keys, left with Tab, the dialog closed with
// Escape. (Return would press the dialog's first button, the home folder's picker.)
void TypeMktActivationEnergy(Ui_MainWindow *ui, const QString &energy)
{
    DialogAnswerer answers;
    answers.Next<CSettings>([energy](CSettings *dialog) {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *field = dialog->findChild<QLineEdit *>("m_lineEditSettingsMktActivationEnergy");
        ReplaceTyping(field, energy);
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ui->m_actionPreferences->trigger();
    QCOMPARE(answers.Pending(), 0);
}

// The row's window and its volumes, files and output folder.
struct Desk
{
    QTemporaryDir home;
    FakeVolumes volumes;
    std::unique_ptr<MainWindow> window;
    CMainApp *app = nullptr;
    Ui_MainWindow *ui = nullptr;

    void Start()
    {
        window = StartWindow();
        app = PartsOf(*window).mainApp;
        ui = window->Form();
    }
    void Poll()
    {
        app->Timer1Sec();
        window->Timer();
    }
    // The logger of the family plugged and read.
    LoggerIdentity Plug(int model, const QByteArray &file)
    {
        const QString label = FamilyOf(quint16(model))->modelName;
        const QString path = volumes.Plug(label, "LOG.VXL", OnVolume(file));
        QDir().mkpath(volumes.Root(label) + "SYSTEM");
        Poll();
        return {RecordOfPath(path), path};
    }
    // The file written into the files' folder and opened as File > Open opens it.
    LoggerIdentity Open(const QString &name, const QByteArray &file)
    {
        QDir(home.path()).mkpath("files");
        const QString path = home.filePath("files/" + name);
        WriteFileIn(home, "files/" + name, file);
        PartsOf(*window).openActs->OpenCommandLineFile(path);
        window->Timer();
        return {RecordOfPath(path), path};
    }
    QString RecordOfPath(const QString &path) const
    {
        for (const LoggerRecord &record : app->loggers)
            if (record.filePath == path)
                return record.serial;
        return QString();
    }
    // The .vxl files saved into the output folder.
    QStringList Saved() const
    {
        QStringList paths;
        const QDir folder(home.path());
        for (const QString &name : folder.entryList({"*.vxl"}, QDir::Files))
            paths << folder.filePath(name);
        return paths;
    }
};

// A window started afresh on what written lists: the logger volumes plugged are read and the
// files opened in written's order (a saved file opened in the place of the file it was saved
// from, where written keeps its record on that file), then the rows written selects are picked.
class FreshStart
{
public:
    FreshStart(MainWindow &written, FakeVolumes &volumes, const QMap<QString, QString> &savedFrom)
    {
        window = StartWindow();
        CMainApp &app = *PartsOf(*window).mainApp;
        const QDir plugged(volumes.Path());
        const QString held = aside.path();
        for (const QString &label : plugged.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir().rename(plugged.filePath(label), held + '/' + label);
        const CMainApp &shown = *PartsOf(written).mainApp;
        for (const LoggerRecord &record : shown.loggers) {
            if (record.dataValid) {
                const QString label = QFileInfo(QFileInfo(record.filePath).path()).fileName();
                QDir().rename(held + '/' + label, plugged.filePath(label));
                app.Timer1Sec();
            } else {
                const QString path = savedFrom.value(record.filePath, record.filePath);
                PartsOf(*window).openActs->OpenCommandLineFile(path);
            }
            window->Timer();
            SettleReplies(*window);
        }
        for (const QString &label : QDir(held).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir().rename(held + '/' + label, plugged.filePath(label));
        QList<int> picked;
        for (const RecordKey &key : shown.choice.Selected())
            picked << shown.IndexOfRecord(key);
        PickRows(*window, picked);
    }

    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir aside;
};

} // namespace

// Every view shows the records as a window started afresh on the same volumes, files and
// selection shows them, after each writer of the records, the list, the record choice or the
// settings: each writer once per family it writes for, with the page shown while it writes
// (the configuration tab, the graph or the Data tab) and one record or two selected.
class FreshWindowTest : public QObject
{
    Q_OBJECT

    // Where the writers' records come from: a logger plugged, or a file opened.
    enum class Base
    {
        Logger,
        File
    };

    // What a writer's window starts from beside its records: the maker's server answering, or a
    // first start (a settings store the program has not written).
    enum class Start
    {
        Offline,
        Server,
        First,
        Users
    };

    struct Writer
    {
        const char *name;
        Base base;
        QList<int> models;
        Start start = Start::Offline;
    };

    static QList<Writer> Writers()
    {
        const QList<int> vxl = {17, 18, 16, 33};
        return {
            {"plug", Base::Logger, vxl},
            {"unplug", Base::Logger, vxl},
            {"replug", Base::Logger, vxl},
            {"volume changed", Base::Logger, vxl},
            {"open", Base::Logger, {17, 18, 16, 33, 32}},
            {"close", Base::File, {17, 18, 16, 33, 32}},
            {"load template", Base::File, vxl},
            {"typed edit and save", Base::File, vxl},
            {"rename", Base::File, vxl},
            {"configure", Base::Logger, vxl},
            {"reassessment left", Base::Logger, vxl},
            {"reassessment saved", Base::File, vxl},
            {"preferences", Base::Logger, vxl},
            {"mkt energy", Base::Logger, vxl},
            {"certificate reply", Base::Logger, {18}, Start::Server},
            {"calibration reply", Base::Logger, {33}, Start::Server},
            {"date update", Base::Logger, {17, 18}, Start::Server},
            {"first start", Base::Logger, {17, 16}, Start::First},
            {"logout and login", Base::Logger, vxl, Start::Users},
        };
    }

    QMap<QString, QString> savedFrom;
    TestHttpServer server;
    QVariantMap storedBefore;

    // The file of the family the writer reads, with its own readings.
    static QByteArray FileOf(int model, const QByteArray &serial)
    {
        return model == 32 ? DescribedTorFile() : LoggerData(model, serial);
    }

    // A second record beside the written one, listed before it: a same-serial twin file of
    // another family's logger.
    LoggerIdentity AddSecond(Desk &desk, int model, const QString &second)
    {
        if (second == "twin")
            return desk.Open("twin.vxl", LoggerData(model == 32 ? 17 : model, kRowSerial));
        const int other = model == 33 ? 17 : 33;
        return desk.Plug(other, LoggerData(other, "CF000002"));
    }

    void Write(Desk &desk, const QString &writer, int model, const LoggerIdentity &written)
    {
        Ui_MainWindow *ui = desk.ui;
        Ui_ConfigForm *form = ConfigOf(ui);
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        const QString label = FamilyOf(quint16(model == 32 ? 17 : model))->modelName;
        if (writer == "plug") {
            const int other = model == 18 ? 16 : 18;
            desk.Plug(other, LoggerData(other, "CF000003"));
        } else if (writer == "unplug") {
            desk.volumes.Unplug(label);
            desk.Poll();
        } else if (writer == "replug") {
            const QByteArray file = ReadWholeFile(written.filePath);
            desk.volumes.Unplug(label);
            desk.Poll();
            desk.volumes.Plug(label, "LOG.VXL", file);
            desk.Poll();
        } else if (writer == "volume changed") {
            desk.volumes.Unplug(label);
            desk.volumes.Plug(label, "LOG.VXL",
                              OnVolume(LoggerData(model, kRowSerial, {1900, 1950, 2000, 2050})));
            desk.Poll();
        } else if (writer == "open") {
            const QString path = desk.home.filePath("opened.vxl");
            WriteFileIn(desk.home, "opened.vxl", FileOf(model, kRowSerial));
            answers.ChooseFile(path);
            ui->m_actionOpen->trigger();
            desk.window->Timer();
        } else if (writer == "close") {
            ui->m_actionCloseCurrentFile->trigger();
        } else if (writer == "load template") {
            const QString path = desk.home.filePath("template.vxl");
            QVERIFY(LoggerFileBuilder(quint16(model), "TP000042", {})
                        .Text(model == 16   ? 244
                              : model == 33 ? 444
                                            : 164,
                              "Template unit")
                        .WriteTo(path));
            answers.ChooseFile(path);
            ui->m_actionLoadTemplate->trigger();
            desk.window->Timer();
            SaveInPlaceOf(desk, written.filePath);
        } else if (writer == "typed edit and save") {
            ReplaceTyping(form->m_lineEditConfDeviceDescription, "Dock four");
            SaveInPlaceOf(desk, written.filePath);
        } else if (writer == "rename") {
            ReplaceTyping(form->m_lineEditConfDeviceSerial, kRenamed);
            QTest::keyClick(form->m_lineEditConfDeviceSerial, Qt::Key_Return);
            answers.ChooseFile(desk.home.filePath("renamed.vxl"));
            ui->m_actionSave_As->trigger();
        } else if (writer == "configure") {
            ReplaceTyping(form->m_lineEditConfDeviceDescription, "Dock four");
            QTest::mouseClick(form->m_pushButtonConfigureLogger, Qt::LeftButton);
        } else if (writer == "reassessment left") {
            ui->m_actionReassessment->trigger();
            ui->m_actionReassessment->trigger();
        } else if (writer == "reassessment saved") {
            ui->m_actionReassessment->trigger();
            Ui_GraphTab *graph = GraphOf(ui);
            QTest::mouseClick(graph->m_checkBoxReassessmentStart, Qt::LeftButton);
            const QStringList before = desk.Saved();
            QTest::mouseClick(graph->m_pushButtonReassessmentUpdateData, Qt::LeftButton);
            for (const QString &path : desk.Saved())
                if (!before.contains(path))
                    savedFrom.insert(written.filePath, path);
        } else if (writer == "date update") {
            QTest::mouseClick(form->m_pushButtonCalDateUpdate, Qt::LeftButton);
            SettleReplies(*desk.window);
            // The dates are fetched two seconds on, then the logger is configured with them.
            for (int second = 0; second < 2; ++second)
                desk.window->Timer1s();
        } else if (writer == "logout and login") {
            // File > Logout, then the administrator logs in again.
            ui->m_actionUserAdminLogout->trigger();
            desk.window->Timer();
        } else if (writer == "preferences") {
            SwitchUnitToFahrenheit(ui);
        } else if (writer == "mkt energy") {
            TypeMktActivationEnergy(ui, "150");
        }
        QCOMPARE(answers.Pending(), 0);
    }

    // File > Save writes the record into the output folder: a window started afresh opens that
    // file where written keeps its record on the file it was opened from.
    void SaveInPlaceOf(Desk &desk, const QString &opened)
    {
        const QStringList before = desk.Saved();
        desk.ui->m_actionSave->trigger();
        for (const QString &path : desk.Saved())
            if (!before.contains(path))
                savedFrom.insert(opened, path);
    }

private slots:
    void initTestCase()
    {
        storedBefore = SettingsStore::Read().value_or(QVariantMap());
        QVERIFY(server.Start());
        server.Serve("/bramo/calCert/CalCert_CF000001_Latest.pdf", Certificate());
        server.Serve("/update.php", "OK");
        server.Serve("/Talverin/calCoef/0000ABCD12345678.ini",
                     "[Settings]\nsensorId=0000ABCD12345678\ncalDate=06/15/2025\n"
                     "calDue=06/15/2040\ncalNbPoint=2\ncalCoeff0=0.5\ncalCoeff1=1.25\n");
    }
    void init() { savedFrom.clear(); }
    // The settings store as the class found it, and no user folder, for the classes run after
    // it.
    void cleanupTestCase()
    {
        RemoveUserFolder();
        TestSupport::ClearSettingsStore();
        QVERIFY(SettingsStore::Write(storedBefore));
    }

    void viewsShowWhatAFreshWindowShows_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("second");
        const QStringList pages = {"m_configure", "m_graph", "m_table"};
        int row = 0;
        for (const Writer &writer : Writers())
            for (const int model : writer.models) {
                const QString page = pages.at(row % 3);
                QString second = row % 2 == 0 ? "" : row % 4 == 1 ? "twin" : "logger";
                // A logger plugged keeps its own recording, which a report window saved into
                // a file does not reach again: the second record is a file too.
                if (QByteArray(writer.name) == "reassessment saved" && !second.isEmpty())
                    second = "twin";
                QTest::addRow("%s, %d, %s, %s", writer.name, model, qPrintable(page),
                              second.isEmpty() ? "alone" : qPrintable("with " + second))
                    << QString(writer.name) << model << page << second;
                ++row;
            }
    }
    void viewsShowWhatAFreshWindowShows()
    {
        QFETCH(QString, writer);
        QFETCH(int, model);
        QFETCH(QString, page);
        QFETCH(QString, second);
        Desk desk;
        Base base = Base::Logger;
        Start start = Start::Offline;
        for (const Writer &each : Writers())
            if (writer == each.name) {
                base = each.base;
                start = each.start;
            }
        if (start == Start::First)
            TestSupport::ClearSettingsStore();
        else
            StoreRowSettings(desk.home.path(), start == Start::Server ? server.BaseUrl() : "");
        // With user administration on, the administrator logs in as each window starts.
        if (start == Start::Users) {
            TestSupport::StoreSetting("modeUAEnable", 1);
            StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        }
        DialogAnswerer boxes;
        boxes.PressAlways(QMessageBox::Ok);
        int logins = 0;
        boxes.AnswerAlways([&logins](QDialog *dialog) {
            if (qobject_cast<CUserAdminPass *>(dialog) == nullptr)
                return;
            ++logins;
            dialog->findChild<QLineEdit *>("m_lineEditUserName")->setText("admin");
            dialog->findChild<QLineEdit *>("m_lineEditPassword")->setText("Admin12");
            dialog->accept();
        });
        desk.Start();
        QList<LoggerIdentity> picked;
        if (!second.isEmpty())
            picked << AddSecond(desk, model, second);
        if (base == Base::File || model == 32)
            picked << desk.Open(QString(kRowSerial) + ".vxl",
                                FileOf(model, writer == "rename" ? kFactorySerial : kRowSerial));
        else
            picked << desk.Plug(model, writer == "calibration reply" ? UncalibratedOTub(kRowSerial)
                                       : writer == "mkt energy"
                                           ? LoggerData(model, kRowSerial, kSpreadReadings)
                                           : LoggerData(model, kRowSerial));
        QList<int> rows;
        for (const LoggerIdentity &identity : picked)
            rows << RowOf(*desk.window, identity);
        PickRows(*desk.window, rows);
        // The Data tab is filled once before the page the row shows as it writes.
        ClickWindowTab(desk.ui, DataPageOf(desk.ui));
        ClickWindowTab(desk.ui, desk.ui->m_tabWidget->findChild<QWidget *>(page));

        // The server's replies to what the window asked as it read its loggers come as the
        // row's page is shown.
        Write(desk, writer, model, picked.last());
        for (int tick = 0; tick < 2; ++tick) {
            desk.Poll();
            SettleReplies(*desk.window);
        }

        if (start == Start::Users)
            QCOMPARE(logins, writer == "logout and login" ? 2 : 1);
        const QStringList written = WindowSnapshot(*desk.window);
        FreshStart fresh(*desk.window, desk.volumes, savedFrom);
        const QStringList afresh = WindowSnapshot(*fresh.window);
        VerifySameSnapshot(written, afresh);
    }
};

TALVERIN_TEST(FreshWindowTest)
#include "FreshWindowTest.moc"
