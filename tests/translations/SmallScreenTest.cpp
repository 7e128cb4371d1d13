#include "CutTexts.h"
#include "common/ConfigTabForm.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "app/InterfaceTranslators.h"
#include "app/LanguageSetting.h"
#include "configtab/CTorConfigUi.h"
#include "dialogs/CAbout.h"
#include "dialogs/CFirmware.h"
#include "dialogs/CLcdMenu.h"
#include "dialogs/CMessage.h"
#include "dialogs/CPass.h"
#include "dialogs/CPassAsk.h"
#include "dialogs/CSettings.h"
#include "dialogs/CTemplateButton.h"
#include "dialogs/WindowFit.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdminNewPass.h"
#include "useradmin/CUserAdminPass.h"

#include <qcustomplot.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// The free areas of two small screens under a desktop panel of 40 pixels.
struct SmallScreen
{
    const char *name;
    QRect available;
};
const SmallScreen kSmallScreens[] = {{"1366x768", QRect(0, 0, 1366, 728)},
                                     {"1024x768", QRect(0, 0, 1024, 728)}};

// The main window's size in its form.
const QSize kDesignedWindow(1526, 1040);

using DialogMaker = std::function<std::unique_ptr<QDialog>()>;

// The window of one interface language, with a TakLcdMu plugged in for the dialogs that show
// a logger (its data file given, or a small one).
class LanguageBench
{
public:
    explicit LanguageBench(int language,
                           const QByteArray &file = LoggerFileBuilder(18, "AB123456").Bytes())
    {
        translators.Install(language);
        window = std::make_unique<MainWindow>();
        app = PartsOf(*window).mainApp;
        app->timer1Sec->stop();
        app->settings.automtion = 0;
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(file));
        app->Timer1Sec();
        window->show();
    }

    QList<QPair<QString, DialogMaker>> Dialogs()
    {
        MainWindow *owner = window.get();
        LoggerRecord *logger = &app->loggers[0];
        SettingsRecord *settings = &app->settings;
        return {
            {"CAbout", [=] { return std::make_unique<CAbout>(owner); }},
            {"CFirmware",
             [=] {
                 auto dialog = std::make_unique<CFirmware>(PartsOf(*owner).mainApp, owner,
                                                           *PartsOf(*owner).auditTrail, logger);
                 dialog->timer->stop();
                 dialog->timer1s->stop();
                 return dialog;
             }},
            {"CLcdMenu", [=] { return std::make_unique<CLcdMenu>(owner, logger); }},
            {"CPass", [=] { return std::make_unique<CPass>(owner, QString(), false); }},
            {"CPassAsk", [=] { return std::make_unique<CPassAsk>(owner, QString("x"), false); }},
            {"CSettings",
             [=] {
                 return std::make_unique<CSettings>(*PartsOf(*owner).mainApp,
                                                    PartsOf(*owner).graphTab, settings,
                                                    RecordKey::Of(*logger));
             }},
            {"CTemplateButton",
             [=] {
                 return std::make_unique<CTemplateButton>(0, TemplateButtonRecord(), settings);
             }},
            {"CMessage", [=] { return std::make_unique<CMessage>(owner); }},
            {"CUserAdminNewPass",
             [=] { return std::make_unique<CUserAdminNewPass>(owner, "admin", QString()); }},
            {"CUserAdminPass", [=] { return std::make_unique<CUserAdminPass>(owner); }},
        };
    }

    InterfaceTranslators translators;
    FakeVolumes volumes;
    std::unique_ptr<MainWindow> window;
    CMainApp *app = nullptr;
};

// Gives a shown window its size as opened on a screen whose free area is available, and tells
// what it leaves outside that area or cuts of its texts under root.
QStringList FitFaults(QWidget *window, const QSize &opening, const QRect &available,
                      const QWidget &root)
{
    window->resize(opening);
    FitWindowInto(window, available);
    QCoreApplication::processEvents();
    QStringList faults;
    if (!available.contains(window->frameGeometry()))
        faults << QString("frame %1,%2 %3x%4 outside")
                      .arg(window->frameGeometry().x())
                      .arg(window->frameGeometry().y())
                      .arg(window->frameGeometry().width())
                      .arg(window->frameGeometry().height());
    return faults + CutTexts(root);
}

// A TakLcdMu recording of temperature and humidity: 49 readings a minute apart, the temperature
// at 20.00 °C but for a spike of 35.00 °C near the right end (reading 45), the humidity at 55.00 %.
// Words: temperature and humidity in hundredths, in turn, after the 1024-byte header.
QByteArray SpikeRecording()
{
    VxlBuilder file(876, 1024);
    file.U8(1, 18).U8(2, 0x01).U8(3, 0x14).U8(11, 0x04).U32(12, 60).Time(48, kLoggerFileStart);
    file.U16(64, 98).Text(164, "TakLcdMuH").Text(181, "AB123456");
    QList<quint16> words;
    for (int i = 0; i < 49; ++i)
        words << (i == 45 ? 3500 : 2000) << 5500;
    return file.Words(words).Bytes();
}

// What of the plot the page leaves out of the view of the window's scroll area, or cuts: the
// plot's widget, its axes, the spike's point and its Max mark, the legend; and a page that
// scrolls sideways.
QStringList PlotOutOfView(QScrollArea *scroll, QCustomPlot *graph)
{
    QStringList faults;
    QWidget *view = scroll->viewport();
    auto shown = [&](const QString &what, const QRect &rect) {
        const QRect inView(graph->mapTo(view, rect.topLeft()), rect.size());
        if (!view->rect().contains(inView))
            faults << QString("%1 at %2,%3 %4x%5 outside the %6x%7 view")
                          .arg(what)
                          .arg(inView.x())
                          .arg(inView.y())
                          .arg(inView.width())
                          .arg(inView.height())
                          .arg(view->width())
                          .arg(view->height());
    };
    shown("plot", graph->rect());
    if (!graph->rect().contains(graph->axisRect()->outerRect()))
        faults << "axes outside the plot";
    if (scroll->horizontalScrollBar()->maximum() > 0)
        faults << QString("the page scrolls sideways by %1")
                      .arg(scroll->horizontalScrollBar()->maximum());
    if (graph->graphCount() == 0)
        return faults << "no curve";
    shown("legend", graph->legend->outerRect());
    const QCPGraphData spike = *std::max_element(
        graph->graph(0)->data()->constBegin(), graph->graph(0)->data()->constEnd(),
        [](const QCPGraphData &a, const QCPGraphData &b) { return a.value < b.value; });
    const QPoint point(int(graph->xAxis->coordToPixel(spike.key)),
                       int(graph->yAxis->coordToPixel(spike.value)));
    shown("spike", QRect(point, QSize(1, 1)));
    bool marked = false;
    for (int i = 0; i < graph->itemCount(); ++i)
        if (const auto *text = qobject_cast<QCPItemText *>(graph->item(i));
            text != nullptr && text->text().startsWith("Max:")) {
            marked = true;
            shown("Max mark",
                  QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition())
                      .toAlignedRect());
        }
    if (!marked)
        faults << "no Max mark";
    return faults;
}

// The widgets under root given less height than they ask for (their size hint, within their
// maximum): a row squeezed on a small screen. The parts Qt builds inside its widgets ("qt_"
// names, such as a spin box's edit) follow their widget.
QStringList SqueezedRows(const QWidget &root)
{
    QStringList squeezed;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        const int wanted = qMin(widget->sizeHint().height(), widget->maximumHeight());
        if (widget->isVisible() && !widget->objectName().startsWith("qt_") &&
            widget->sizePolicy().verticalPolicy() != QSizePolicy::Ignored && wanted > 0 &&
            widget->height() < wanted)
            squeezed << QString("%1 %2 px high of %3")
                            .arg(widget->objectName())
                            .arg(widget->height())
                            .arg(wanted);
    }
    return squeezed;
}

// The families' Configure tab: the form as each family's logger shows it.
QList<QPair<QString, std::function<void(MainWindow &)>>> Families()
{
    QList<QPair<QString, std::function<void(MainWindow &)>>> families;
    for (const char *action :
         {"m_actionNew_TakLcd", "m_actionNew_TakLcdMu", "m_actionNew_TakMu", "m_actionNew_oTub"})
        families.append({action, [action](MainWindow &window) {
                             window.findChild<QAction *>(action)->trigger();
                             window.Timer();
                         }});
    families.append({"Tor", [](MainWindow &window) {
                         LoggerRecord record;
                         std::memset(record.internal.bytes, 0, loggerInternalStruct::size);
                         record.internal.bytes[15] = 0x01;
                         CTorConfigUi::ConfigToUi(ConfigOf(window.Form()), &record);
                     }});
    return families;
}

// What the dialogs of the bench's window leave outside a small screen or cut of their texts.
QStringList DialogFaults(LanguageBench &bench)
{
    QStringList faults;
    for (const auto &[name, make] : bench.Dialogs()) {
        const std::unique_ptr<QDialog> dialog = make();
        const QSize opening = dialog->size().expandedTo(dialog->minimumSizeHint());
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get())) {
            faults << QString("%1: not shown").arg(name);
            continue;
        }
        const QRect screen = dialog->screen()->availableGeometry();
        if (!screen.contains(dialog->frameGeometry()))
            faults << QString("%1: opened outside its screen").arg(name);
        for (const SmallScreen &small : kSmallScreens)
            for (const QString &fault : FitFaults(dialog.get(), opening, small.available, *dialog))
                faults << QString("%1 on %2: %3").arg(name, small.name, fault);
    }
    return faults;
}

// Preferences on the small screens, each of its pages: inside the free area, every row at its
// full height, and what does not fit scrolls.
QStringList PreferencesFaults(LanguageBench &bench)
{
    CSettings dialog(*bench.app, PartsOf(*bench.window).graphTab, &bench.app->settings,
                     RecordKey::Of(bench.app->loggers[0]));
    const QSize opening = dialog.size().expandedTo(dialog.minimumSizeHint());
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {"Preferences: not shown"};
    auto *pages = dialog.findChild<QTabWidget *>("m_tabWidgetSettings");
    if (pages == nullptr)
        return {"Preferences: no pages"};
    QStringList faults;
    for (const SmallScreen &small : kSmallScreens)
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            const QStringList found =
                FitFaults(&dialog, opening, small.available, *pages->currentWidget()) +
                SqueezedRows(*pages->currentWidget());
            for (const QString &fault : found)
                faults << QString("Preferences, %1 on %2: %3")
                              .arg(pages->tabText(page), small.name, fault);
        }
    return faults;
}

// The Configure tab of every family on the small screens: its texts whole, and beside the list
// of loggers on the 1,366-pixel screen a page that does not scroll sideways. (The German tab was
// wider than the window, and then the Danish, French, Dutch, Italian, Polish, Portuguese, Spanish
// and Vietnamese ones, by up to 139 pixels.)
QStringList ConfigureTabFaults(LanguageBench &bench)
{
    MainWindow &window = *bench.window;
    Ui_MainWindow *ui = window.Form();
    ui->m_tabWidget->setCurrentWidget(ConfigPageOf(ui));
    const auto *scroll = qobject_cast<QScrollArea *>(window.centralWidget());
    if (scroll == nullptr)
        return {"the window does not scroll"};
    QStringList faults;
    for (const auto &[family, show] : Families()) {
        show(window);
        for (const SmallScreen &small : kSmallScreens) {
            for (const QString &fault :
                 FitFaults(&window, kDesignedWindow, small.available, *ConfigPageOf(ui)))
                faults << QString("%1 on %2: %3").arg(family, small.name, fault);
            if (&small == &kSmallScreens[0] && scroll->horizontalScrollBar()->maximum() > 0)
                faults << QString("%1 on %2: the page scrolls sideways by %3")
                              .arg(family, small.name)
                              .arg(scroll->horizontalScrollBar()->maximum());
        }
    }
    return faults;
}

// Fails on any fault, each printed on a line of its own, since a failure's message is cut at a
// thousand characters.
void VerifyNoFaults(const QStringList &faults)
{
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(),
             qPrintable(QString("%1 faults, each printed above").arg(faults.size())));
}

} // namespace

// Every dialog and the Configure tab of every family on the small screens users have, in every
// interface language: each window inside the screen's free area, each text whole.
class SmallScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        TestSupport::StoreSetting("appVersion", TALVERIN_VERSION);
    }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    // One window of the language for the dialogs, the Preferences and the Configure tab, which
    // are checked in turn.
    void windowsFitAndKeepTheirTextsWhole_data()
    {
        QTest::addColumn<int>("language");
        const char *const names[kLanguageCount] = {
            "Chinese", "Danish", "German",     "English",  "French",  "Dutch",
            "Italian", "Polish", "Portuguese", "Japanese", "Spanish", "Vietnamese"};
        for (int language = 0; language < kLanguageCount; ++language)
            QTest::newRow(names[language]) << language;
    }
    void windowsFitAndKeepTheirTextsWhole()
    {
        QFETCH(int, language);
        LanguageBench bench(language);
        QCOMPARE(bench.app->loggers.size(), 1);
        const QStringList faults =
            DialogFaults(bench) + PreferencesFaults(bench) + ConfigureTabFaults(bench);
        VerifyNoFaults(faults);
    }

    // The Graph tab shows the whole plot with its axes without scrolling the window, after the
    // tallest tab was shown: the window does not keep that tab's height. Every preference of the
    // tab is on (the statistics table and marks, the legend, the value axis fitted to the
    // readings) and a logger with a spike near the right end shown: the spike, its Max mark and
    // the legend are in sight, and the page does not scroll sideways.
    void graphTabShowsTheWholePlot()
    {
        QStringList faults;
        for (int language = 0; language < kLanguageCount; ++language) {
            LanguageBench bench(language, SpikeRecording());
            MainWindow &window = *bench.window;
            SettingsRecord &settings = bench.app->settings;
            settings.showStatisticsTable = true;
            settings.showStatistics = true;
            settings.showLegends = true;
            settings.zoomFitToScreen = true;
            Ui_MainWindow *ui = window.Form();
            ui->m_tabWidget->setCurrentWidget(GraphPageOf(ui));
            window.UpdateDeviceTree(0);
            window.Timer();
            QCOMPARE(bench.app->SelectedIndexes(), QList<int>{0});
            QVERIFY(GraphOf(ui)->m_groupBoxMultiStat->isVisibleTo(&window));
            QCOMPARE(GraphOf(ui)->m_tableWidgetMultiStat->rowCount(), 1);
            QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
            auto *scroll = qobject_cast<QScrollArea *>(window.centralWidget());
            QVERIFY(scroll != nullptr);
            for (const SmallScreen &small : kSmallScreens) {
                ui->m_tabWidget->setCurrentWidget(ConfigPageOf(ui));
                ui->m_tabWidget->setCurrentWidget(GraphPageOf(ui));
                QStringList found =
                    FitFaults(&window, kDesignedWindow, small.available, *GraphPageOf(ui));
                graph->replot();
                found << PlotOutOfView(scroll, graph);
                for (const QString &fault : qAsConst(found))
                    faults << QString("language %1 on %2: %3").arg(language).arg(small.name, fault);
            }
        }
        VerifyNoFaults(faults);
    }
};

TALVERIN_TEST(SmallScreenTest)
#include "SmallScreenTest.moc"
