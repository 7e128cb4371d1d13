#include "PluggedLogger.h"
#include "common/AlarmLevels.h"
#include "common/ConfigTabForm.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/SharedWindow.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/InterfaceTranslators.h"
#include "app/LanguageSetting.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// What the logger holds when it is plugged: Extra high 32, High 30, Low 2, Extra low -1 °C on its
// temperature channel, and 90, 80, 20, 10 %RH on its humidity channel, every level ticked.
const AlarmLevels kHeldTemperature{{3200, 3000, 200, -100}};
const AlarmLevels kHeldHumidity{{9000, 8000, 2000, 1000}};

// A logger of the family ready to configure (a start delay, a full battery, trips left) under
// serial, holding the levels above; it records temperature (layout byte 11: 0x01), a humidity
// logger temperature and humidity (0x04).
QByteArray HeldLogger(int model, bool humidity, const QByteArray &serial = "CF000001")
{
    QByteArray file = ReadyLoggerFile(quint16(model), serial);
    file[11] = humidity ? 0x04 : 0x01;
    if (humidity) {
        kHeldHumidity.WriteInto(file, AlarmLevels::SecondBlockOf(model));
    }
    kHeldTemperature.WriteInto(file, AlarmLevels::temperatureBlock);
    return file;
}

// The alarm page of the channel (0 internal temperature, 1 humidity) shown by a click on its tab
// in the configuration tab, itself shown by a click on its own.
void ShowAlarmPage(Ui_MainWindow *ui, int channel)
{
    ClickWindowTab(ui, ConfigPageOf(ui));
    QTabWidget *pages = ConfigOf(ui)->m_tabWidgetAlarm;
    QWidget *page = channel == 0 ? ConfigOf(ui)->m_tabIntTemp : ConfigOf(ui)->m_tabIntHum;
    QTabBar *bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->tabRect(pages->indexOf(page)).center());
    QCOMPARE(pages->currentWidget(), page);
}

// The value boxes of the channel's levels, Extra high first.
QList<QDoubleSpinBox *> ValueBoxes(Ui_MainWindow *ui, int channel)
{
    Ui_ConfigForm *form = ConfigOf(ui);
    if (channel == 0)
        return {form->m_spinBoxConfAlarm_IT_HH, form->m_spinBoxConfAlarm_IT_H,
                form->m_spinBoxConfAlarm_IT_L, form->m_spinBoxConfAlarm_IT_LL};
    return {form->m_spinBoxConfAlarm_IH_HH, form->m_spinBoxConfAlarm_IH_H,
            form->m_spinBoxConfAlarm_IH_L, form->m_spinBoxConfAlarm_IH_LL};
}

// A level's value typed as a user types it: the field clicked, its text selected and typed over,
// then left with Tab.
void TypeLevel(QDoubleSpinBox *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
}

// The record of the device tree's row clicked in its name, as the user clicks it.
void ClickRow(PluggedLogger &logger, int row)
{
    QTreeWidget *tree = logger.ui->m_treeWidgetLogger;
    const QPoint inName(tree->header()->sectionViewportPosition(0) + 40,
                        tree->visualItemRect(tree->topLevelItem(row)).center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, inName);
    logger.window.Timer();
}

} // namespace

// The alarm levels of a plugged logger typed into the window's configuration tab with the keys, in
// every order, on each channel of each family that has it, then Configure: each value stays as
// typed, and the logger gets the levels typed, or, while they are out of order, nothing, the
// progress bar saying which levels and values. A level typed for one logger stays with it when
// another logger, or a same-serial twin, is shown and configured.
class AlarmTypingTest : public QObject
{
    Q_OBJECT

    TableRows tableRows;
    SharedPluggedLogger shared;

    // The row's logger plugged and read in the table's window, shown.
    PluggedLogger &Plugged(const QString &label, const QByteArray &file)
    {
        PluggedLogger &logger = shared.Plug(label, file);
        logger.window.show();
        logger.window.activateWindow();
        [&logger] { QVERIFY(QTest::qWaitForWindowActive(&logger.window)); }();
        return logger;
    }

    // The texts typed, in order, into the levels named (0 Extra high .. 3 Extra low), each left
    // as typed in its field.
    static void TypeLevels(Ui_MainWindow *ui, int channel, const QList<int> &levels,
                           const QStringList &texts, const QLocale &locale)
    {
        const QList<QDoubleSpinBox *> boxes = ValueBoxes(ui, channel);
        for (int i = 0; i < levels.size(); ++i) {
            TypeLevel(boxes.at(levels.at(i)), texts.at(i));
            QCOMPARE(boxes.at(levels.at(i))->value(), locale.toDouble(texts.at(i)));
        }
    }

private slots:
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        // Typed as on a computer whose decimal mark is the point, unless a row says otherwise.
        QLocale::setDefault(QLocale::c());
    }
    void init()
    {
        if (!tableRows.LaterRow())
            shared.logger.reset();
    }
    void cleanupTestCase()
    {
        shared.logger.reset();
        QLocale::setDefault(QLocale::system());
    }

    // A 2-8 °C profile typed over a logger holding 32, 30, 2, -1 (and 70-15 %RH over one holding
    // 90-10): top-down, the order the page shows; bottom-up; and a level typed past its neighbour
    // alone, which Configure refuses, writing nothing.
    void typedLevelsReachTheLogger_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<AlarmLevels>("written");
        QTest::addColumn<QString>("refusal");
        const QList<int> topDown{0, 1, 2, 3};
        const QList<int> bottomUp{3, 2, 1, 0};
        const QString outOfOrder = "the alarm levels of %1 are out of order: %2 must be above %3";
        for (const auto &[label, model] : {std::pair("TakLcd", 17), std::pair("TakLcdMu", 18),
                                           std::pair("TakMu", 16), std::pair("oTub", 33)}) {
            QTest::addRow("%s, temperature top-down", label)
                << label << model << 0 << topDown << QStringList{"10", "8", "2", "0"}
                << AlarmLevels{{1000, 800, 200, 0}} << QString();
            QTest::addRow("%s, temperature bottom-up", label)
                << label << model << 0 << bottomUp << QStringList{"0", "2", "8", "10"}
                << AlarmLevels{{1000, 800, 200, 0}} << QString();
            QTest::addRow("%s, Extra high typed below High", label)
                << label << model << 0 << QList<int>{0} << QStringList{"10"} << AlarmLevels{}
                << outOfOrder.arg("Int. Temp.", "Extra high (10.0 °C)", "High (30.0 °C)");
        }
        for (const auto &[label, model] : {std::pair("TakLcdMu", 18), std::pair("TakMu", 16)}) {
            QTest::addRow("%s, humidity top-down", label)
                << label << model << 1 << topDown << QStringList{"70", "60.5", "30", "15"}
                << AlarmLevels{{7000, 6050, 3000, 1500}} << QString();
            QTest::addRow("%s, humidity bottom-up", label)
                << label << model << 1 << bottomUp << QStringList{"15", "30", "60.5", "70"}
                << AlarmLevels{{7000, 6050, 3000, 1500}} << QString();
            QTest::addRow("%s, Low typed above High", label)
                << label << model << 1 << QList<int>{2} << QStringList{"85"} << AlarmLevels{}
                << outOfOrder.arg("Int. Hum.", "High (80.0 %RH)", "Low (85.0 %RH)");
        }
    }
    void typedLevelsReachTheLogger()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, texts);
        QFETCH(AlarmLevels, written);
        QFETCH(QString, refusal);
        PluggedLogger &logger = Plugged(label, HeldLogger(model, channel == 1));
        const int block =
            channel == 0 ? AlarmLevels::temperatureBlock : AlarmLevels::SecondBlockOf(model);
        const QMap<QString, QByteArray> before = FilesIn(logger.volumes.Root(label));
        ShowAlarmPage(logger.ui, channel);
        TypeLevels(logger.ui, channel, levels, texts, QLocale::c());

        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        if (refusal.isEmpty()) {
            QVERIFY2(logger.Bar()->value() == 75, qPrintable(logger.Bar()->format()));
            QCOMPARE(AlarmLevels::ReadFrom(ReadWholeFile(logger.dataFile), block), written);
            return;
        }
        QCOMPARE(logger.Bar()->format(), "Configuration failed: " + refusal);
        // The typed value as its box shows it.
        const QDoubleSpinBox *typed = ValueBoxes(logger.ui, channel).at(levels.first());
        QVERIFY2(refusal.contains("(" + typed->text() + " "), qPrintable(typed->text()));
        QCOMPARE(FilesIn(logger.volumes.Root(label)), before);
        // What was typed is still there, to be put in order.
        QCOMPARE(ValueBoxes(logger.ui, channel).at(levels.first())->value(),
                 texts.first().toDouble());
    }

    // The same profile typed in German, on a computer whose decimal mark is the comma: "12,5" is
    // Extra high 12.5 °C. Alone it stays below High, and the refusal is told in German.
    void typedInGerman_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("refused");
        QTest::newRow("top-down") << QList<int>{0, 1, 2, 3} << QStringList{"12,5", "8", "2", "0"}
                                  << false;
        QTest::newRow("Extra high alone") << QList<int>{0} << QStringList{"12,5"} << true;
    }
    void typedInGerman()
    {
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, texts);
        QFETCH(bool, refused);
        const QLocale german(QLocale::German, QLocale::Germany);
        QLocale::setDefault(german);
        InterfaceTranslators translators;
        translators.Install(kLanguageGerman);
        // The number locale stays German for the row, as on such a computer.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        PluggedLogger logger("TakLcd", HeldLogger(17, false));
        PartsOf(logger.window).mainApp->settings.language = kLanguageGerman;
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        const QByteArray before = ReadWholeFile(logger.dataFile);
        ShowAlarmPage(logger.ui, 0);
        TypeLevels(logger.ui, 0, levels, texts, german);

        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        if (!refused) {
            QCOMPARE(logger.Bar()->value(), 75);
            QCOMPARE(AlarmLevels::ReadFrom(ReadWholeFile(logger.dataFile), 64),
                     (AlarmLevels{{1250, 800, 200, 0}}));
            return;
        }
        QCOMPARE(ReadWholeFile(logger.dataFile), before);
        const QString told = logger.Bar()->format();
        // Each value as its box shows it.
        const QList<QDoubleSpinBox *> boxes = ValueBoxes(logger.ui, 0);
        QCOMPARE(boxes.at(0)->text(), "12,5");
        QVERIFY2(told.contains("Innentemp.") &&
                     told.contains("Sehr hoch (" + boxes.at(0)->text() + " °C)") &&
                     told.contains("Hoch (" + boxes.at(1)->text() + " °C)") &&
                     told.contains("Hoch (30,0 °C)") && !told.contains("out of order"),
                 qPrintable(told));
    }

    // A level typed out of order for one logger stays with it: another logger, or a file of its
    // serial opened beside it, shown meanwhile shows its own levels and is written with them
    // (configured, or saved); the logger, shown again, still shows what was typed, is refused,
    // and is written once the level below is typed too.
    void typedStaysWithItsLogger_data()
    {
        QTest::addColumn<bool>("twin");
        QTest::newRow("another logger") << false;
        QTest::newRow("a file of the same serial") << true;
    }
    void typedStaysWithItsLogger()
    {
        QFETCH(bool, twin);
        PluggedLogger &logger = Plugged("TakLcd", HeldLogger(17, false));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const AlarmLevels secondLevels{{2500, 2000, 500, 0}};
        QByteArray second = HeldLogger(twin ? 17 : 16, false, twin ? "CF000001" : "CF000002");
        secondLevels.WriteInto(second, 64);
        QTemporaryDir opened;
        QString secondFile;
        if (twin) {
            secondFile = WriteFileIn(opened, "CF000001.vxl", second);
            PartsOf(logger.window).openActs->OpenCommandLineFile(secondFile);
        } else {
            secondFile = logger.volumes.Plug("TakMu", "LOG.VXL", OnVolume(second));
            app.Timer1Sec();
        }
        logger.window.Timer();
        QCOMPARE(app.loggers.size(), 2);
        const int first = app.loggers.at(0).filePath == logger.dataFile ? 0 : 1;
        ClickRow(logger, first);
        QCOMPARE(app.CurrentRecord()->filePath, logger.dataFile);
        const QByteArray firstHeld = ReadWholeFile(logger.dataFile);
        ShowAlarmPage(logger.ui, 0);
        TypeLevels(logger.ui, 0, {0}, {"10"}, QLocale::c());
        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
        QCOMPARE(ReadWholeFile(logger.dataFile), firstHeld);

        ClickRow(logger, 1 - first);
        QCOMPARE(app.CurrentRecord()->filePath, secondFile);
        QCOMPARE(ValueBoxes(logger.ui, 0).at(0)->value(), 25.0);
        if (twin) {
            logger.ui->m_actionSave->trigger();
            const QString saved = logger.home.filePath("CF000001_0000.vxl");
            QCOMPARE(AlarmLevels::ReadFrom(ReadWholeFile(saved), 64), secondLevels);
        } else {
            QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
            QVERIFY2(logger.Bar()->value() == 75, qPrintable(logger.Bar()->format()));
            QCOMPARE(AlarmLevels::ReadFrom(ReadWholeFile(secondFile), 64), secondLevels);
        }
        QCOMPARE(ReadWholeFile(logger.dataFile), firstHeld);

        ClickRow(logger, first);
        QCOMPARE(ValueBoxes(logger.ui, 0).at(0)->value(), 10.0);
        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
        QCOMPARE(ReadWholeFile(logger.dataFile), firstHeld);
        TypeLevels(logger.ui, 0, {1}, {"8"}, QLocale::c());
        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
        QVERIFY2(logger.Bar()->value() == 75, qPrintable(logger.Bar()->format()));
        QCOMPARE(AlarmLevels::ReadFrom(ReadWholeFile(logger.dataFile), 64),
                 (AlarmLevels{{1000, 800, 200, -100}}));
    }
};

TALVERIN_TEST(AlarmTypingTest)

#include "AlarmTypingTest.moc"
