/*
 * Qt Test suite that drives a live MainWindow's graph tab. Each test builds logger records in
 * memory, or opens files from disk or a fake volume, and selects one through the device tree. It
 * then checks the tree rows and LEDs, the QCustomPlot curves and marks, the graph's context menu,
 * the preferences dialog's report range, and saving a note into a file. init gives each test a
 * fresh, shown window with the one-second timer stopped, so tests call window->Timer() by hand
 * wherever periodic work must run. Widgets are reached through helpers such as GraphOf, PartsOf
 * and OpenMenu, and the anonymous-namespace helpers write model images and read LED pictures and
 * menu texts.
 */
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LocalZone.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"
#include "common/Widgets.h"
#include "common/WindowParts.h"
#include "views/PlotFixture.h"

#include "dialogs/CSettings.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcd.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/CoTub.h"
#include "loggers/ImageBytes.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"
#include "views/CPlot.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

namespace {

// Identity texts, sample count and reached bits written into a model's image.
template <typename Model>
void FillImage(Model &model, int identity, int count, quint8 reached, int reachedOffset2 = 0,
               quint8 reached2 = 0)
{
    // The image starts as zeros at the model's full size, so any byte not written below reads as
    // zero. The two texts sit in adjacent 17-byte fields: identity 164 puts "Dev17" at 164 and
    // "SN17" at 181 for a model code of 17.
    model.image = QByteArray(Model::imageSize, 0);
    ImageBytes::SetText(model.image, identity, 17, "Dev" + QString::number(Model::modelCode));
    ImageBytes::SetText(model.image, identity + 17, 17, "SN" + QString::number(Model::modelCode));
    ImageBytes::SetU16(model.image, 64, quint16(count));
    ImageBytes::SetU8(model.image, 119, reached);
    // A zero offset means no second byte is written, so offset 0 itself cannot be targeted through
    // this parameter.
    if (reachedOffset2)
        ImageBytes::SetU8(model.image, reachedOffset2, reached2);
}

QImage Led(int bits)
{
    // Builds the expected picture from the app's pixmap for these bits, scaled to 75x15 with
    // aspect kept and smooth filtering. It returns a QImage so QCOMPARE against LedOf compares
    // pixels, not pixmap objects.
    return CMainApp::LedPixmap(bits)
        .scaled(75, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .toImage();
}

QImage LedOf(QTreeWidgetItem *item)
{
    // An item without an LED decoration yields a null pixmap, and so a null image.
    return item->data(kLedColumn, Qt::DecorationRole).value<QPixmap>().toImage();
}

QStringList TextsOf(QMenu *menu)
{
    // Only visible actions are collected, in menu order, so hidden entries never count against the
    // expected lists of graphMenuEntries.
    QStringList texts;
    for (QAction *action : menu->actions())
        if (action->isVisible())
            texts << action->text();
    return texts;
}

QAction *ActionOf(QMenu *menu, const QString &text)
{
    // Matches exact text whether the action is visible or not, and returns the first match.
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    // Returns nullptr when no action has this text.
    return nullptr;
}

} // namespace

class MainWindowGraphTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // Non-owning views into the window, set in init; they are usable only between init and
    // cleanup.
    Ui_MainWindow *ui = nullptr;
    CMainApp *app = nullptr;

    // Two connected loggers (TakLcd, TakLcdMu with humidity) and an oTub file.
    void AddLoggers()
    {
        // Index 0: a downloaded TakLcd (dataValid set) of 100 wave readings, whose reached byte
        // 0x01 becomes its row LED in treeRowsAndLeds.
        LoggerRecord takLcd = PlotFixture::Record(17, PlotFixture::Wave(100));
        takLcd.model = std::make_shared<CTakLcd>(app);
        FillImage(*takLcd.ModelAs<CTakLcd>(), 164, 100, 0x01);
        takLcd.dataValid = 1;
        takLcd.name = "Cold room";

        // Index 1: a second channel of 100 constant 55.0 readings. treeRowsAndLeds expects the row
        // and humidity-channel LEDs to show 0x04 and the temperature channel's to show 0x00, from
        // the bytes written below.
        LoggerRecord takLcdMu =
            PlotFixture::Record(18, PlotFixture::Wave(100), QVector<double>(100, 55.0));
        takLcdMu.model = std::make_shared<CTakLcdMu>(app);
        FillImage(*takLcdMu.ModelAs<CTakLcdMu>(), 164, 200, 0x00, 563, 0x04);
        ImageBytes::SetU8(takLcdMu.ModelAs<CTakLcdMu>()->image, 11, 0x04);
        takLcdMu.dataValid = 1;

        // Index 2: two channels, marked as opened from a file, which adds "Add / Edit Text" to its
        // graph menu; its identity fields start at 444 rather than 164.
        LoggerRecord oTub =
            PlotFixture::Record(33, PlotFixture::Wave(100), PlotFixture::Wave(100, 3));
        oTub.model = std::make_shared<CoTub>(app);
        FillImage(*oTub.ModelAs<CoTub>(), 444, 100, 0x02);
        oTub.fromFile = 1;

        // The append order fixes the indexes 0, 1 and 2 that the tests pass to Select and use in
        // loggers[].
        app->loggers << takLcd << takLcdMu << oTub;
    }

    void Select(int index)
    {
        // A QCOMPARE failure below returns only from Select; the calling test goes on, though the
        // failure is recorded.
        window->UpdateDeviceTree(index);
        QCOMPARE(app->CurrentIndex(), index);
    }

    // A pointer move as the widget receives it, with the buttons held.
    static void MoveTo(QWidget *widget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
    {
        // The button field is NoButton because a move changes no button, while the held buttons
        // travel in the buttons argument. sendEvent delivers synchronously, so its effects are
        // visible on return.
        QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // One connected TakLcd with these readings, shown.
    void ShowTakLcd(const QVector<double> &values)
    {
        // The sample count in the image is taken from values.size(), and the reached byte is left
        // at zero.
        LoggerRecord record = PlotFixture::Record(17, values);
        record.model = std::make_shared<CTakLcd>(app);
        FillImage(*record.ModelAs<CTakLcd>(), 164, values.size(), 0x00);
        record.dataValid = 1;
        // Select(0) shows this record only when the list was empty beforehand, as it is in a fresh
        // window.
        app->loggers << record;
        Select(0);
    }

    void RightClickGraph()
    {
        // Emitting the signal runs the window's menu handler without a real click, whatever the
        // pointer position; the menu it opens is fetched afterwards with OpenMenu.
        emit GraphOf(ui)->m_widgetGraph->customContextMenuRequested(QPoint(100, 100));
    }

private slots:
    void init()
    {
        // Clearing the store keeps settings written by an earlier test from reaching this one.
        TestSupport::ClearSettingsStore();
        window = std::make_unique<MainWindow>();
        ui = window->Form();
        app = PartsOf(*window).mainApp;
        // The records are added without volumes: the poll would remove them under the tests'
        // references.
        app->timer1Sec->stop();
        // Waiting for exposure gives the axis rect, legend and graph widget real geometry, which
        // the pointer, wheel and capture tests depend on.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ui->m_tabWidget->setCurrentWidget(GraphPageOf(ui));
    }
    // Each test gets a new window, so no record or widget state carries over.
    void cleanup() { window.reset(); }

    void treeRowsAndLeds()
    {
        AddLoggers();
        // A record with no model and only internal byte 2 set; the checks below expect a row "Tor"
        // with no children and no LED.
        LoggerRecord tor{};
        tor.internal.bytes[2] = 32;
        app->loggers << tor;
        Select(2);
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 4);
        QCOMPARE(tree->columnCount(), 7);
        // The tree has seven columns, and the first is 106 pixels wide.
        QCOMPARE(tree->columnWidth(0), 106);
        QTreeWidgetItem *takLcd = tree->topLevelItem(0);
        QCOMPARE(takLcd->text(0), QString("Dev17"));
        QCOMPARE(takLcd->text(1), QString("SN17"));
        QVERIFY(takLcd->text(2).isEmpty());
        QCOMPARE(LedOf(takLcd), Led(0x01));
        QCOMPARE(takLcd->childCount(), 1);
        // A TakLcd has a single channel child, labelled in column 1.
        QCOMPARE(takLcd->child(0)->text(1), QString("intTemp."));

        QTreeWidgetItem *takLcdMu = tree->topLevelItem(1);
        QCOMPARE(takLcdMu->childCount(), 2);
        QCOMPARE(takLcdMu->child(1)->text(1), QString("intHum."));
        QCOMPARE(LedOf(takLcdMu), Led(0x04));
        QCOMPARE(LedOf(takLcdMu->child(0)), Led(0x00));
        QCOMPARE(LedOf(takLcdMu->child(1)), Led(0x04));
        // The humidity channel starts checked, so its curve is drawn.
        QCOMPARE(takLcdMu->child(1)->checkState(0), Qt::Checked);

        QTreeWidgetItem *oTub = tree->topLevelItem(2);
        QCOMPARE(oTub->text(0), QString("Dev33"));
        QCOMPARE(oTub->childCount(), 2);
        QCOMPARE(oTub->child(1)->text(1), QString("extTemp."));
        // The second oTub channel has no LED at all, while its row shows the 0x02 pattern.
        QVERIFY(oTub->child(1)->data(kLedColumn, Qt::DecorationRole).isNull());
        QCOMPARE(LedOf(oTub), Led(0x02));

        QTreeWidgetItem *torItem = tree->topLevelItem(3);
        QCOMPARE(torItem->text(0), QString("Tor"));
        QCOMPARE(torItem->childCount(), 0);
        QVERIFY(torItem->data(kLedColumn, Qt::DecorationRole).isNull());

        // Making the row current selected the file and drew its two curves.
        QCOMPARE(tree->currentItem(), oTub);
        QCOMPARE(app->SelectedIndexes(), QList<int>{2});
        QVERIFY(PartsOf(*window).graphTab->plot);
        QCOMPARE(GraphOf(ui)->m_widgetGraph->graphCount(), 2);
        QVERIFY(GraphOf(ui)->m_widgetGraph->isEnabled());
    }

    // The tree is refilled at every plug: its LED strips are one picture per pattern, the same at
    // each refill, since every new picture the view draws takes a place in Qt's pixmap cache.
    void treeLedsAreOnePicturePerPattern()
    {
        AddLoggers();
        Select(0);
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        // cacheKey is the same for pixmaps that share one image, so equal keys show that the view
        // was handed the same picture.
        const auto pictureOf = [tree](int row, int child) {
            QTreeWidgetItem *item = tree->topLevelItem(row);
            if (child >= 0)
                item = item->child(child);
            return item->data(kLedColumn, Qt::DecorationRole).value<QPixmap>().cacheKey();
        };
        const qint64 takLcd = pictureOf(0, -1);
        const qint64 takLcdMu = pictureOf(1, -1);
        // Different bit patterns give different pictures, while a channel whose bits match its row
        // shares the row's picture.
        QVERIFY(takLcd != takLcdMu);
        QCOMPARE(pictureOf(1, 1), takLcdMu);

        // Two rebuilds, then every key must still match what it was before them.
        Select(1);
        Select(0);
        QCOMPARE(pictureOf(0, -1), takLcd);
        QCOMPARE(pictureOf(1, -1), takLcdMu);
        QCOMPARE(pictureOf(1, 1), takLcdMu);
    }

    void selectionOfChannelsListsTheLogger()
    {
        AddLoggers();
        Select(0);
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        // Clearing first leaves the humidity child as the only selected item.
        tree->clearSelection();
        tree->topLevelItem(1)->child(1)->setSelected(true);
        QCOMPARE(app->SelectedIndexes(), QList<int>{1});
        QCOMPARE(app->CurrentIndex(), 1);
        tree->topLevelItem(1)->setSelected(true);
        // The row and its child are both selected, and each adds its logger index, so the list
        // holds 1 twice with no merging.
        QCOMPARE(app->SelectedIndexes(), (QList<int>{1, 1}));
    }

    void uncheckedChannelHidesItsCurveAcrossRebuilds()
    {
        AddLoggers();
        Select(1);
        QCOMPARE(GraphOf(ui)->m_widgetGraph->graphCount(), 2);
        QTreeWidgetItem *humidity = ui->m_treeWidgetLogger->topLevelItem(1)->child(1);
        humidity->setCheckState(0, Qt::Unchecked);
        // The test emits itemClicked itself after changing the check state, so the window's click
        // handler reads the new state.
        emit ui->m_treeWidgetLogger->itemClicked(humidity, 0);
        QCOMPARE(app->loggers[1].channelShown[1], quint8(0));
        QCOMPARE(GraphOf(ui)->m_widgetGraph->graphCount(), 1);
        // The rebuilt tree takes its check states from channelShown, so the unchecked state
        // survives.
        window->UpdateDeviceTree(1);
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItem(1)->child(1)->checkState(0), Qt::Unchecked);
    }

    void emptyListDisablesGraphAndTable()
    {
        // With no loggers, the tree is rebuilt with no current row and the selection is
        // recomputed.
        window->UpdateDeviceTree(-1);
        window->UpdateSelectedLoggers();
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 0);
        QCOMPARE(app->CurrentIndex(), -1);
        QVERIFY(!GraphOf(ui)->m_widgetGraph->isEnabled());
        QVERIFY(!DataTableOf(ui)->isEnabled());
        QVERIFY(!ConfigOf(ui)->m_groupBoxConfGeneral->isEnabled());
        // Once the list-changed news is delivered, the graph tab holds no plot object.
        app->news.TellListChanged();
        QVERIFY(!PartsOf(*window).graphTab->plot);
    }

    // The preferences' report range past 2037: 02:30 on 29/03/2090 in Paris, which Qt's own zone
    // rules take for the hour the clocks skip (summer time since the 26th by the zone's rules), is
    // shown as the local clock shows it; a time typed there is the instant the zone's rules give.
    void reportRangePast2037()
    {
        const LocalZone paris("Europe/Paris");
        AddLoggers();
        LoggerRecord &record = app->loggers[1];
        CTakLcdMu &model = *record.ModelAs<CTakLcdMu>();
        // 00:30 UTC is 02:30 summer time, 03:30 UTC 05:30.
        const QDateTime from(QDate(2090, 3, 29), QTime(0, 30), Qt::UTC);
        // The manual range is set on the model directly: three hours from the start instant.
        model.pdfRange1Set = true;
        model.pdfRangeStartX1 = from;
        model.pdfRangeEndX1 = from.addSecs(3 * 3600);
        CSettings dialog(*app, PartsOf(*window).graphTab, &app->settings, RecordKey::Of(record));
        auto *start = dialog.findChild<QDateTimeEdit *>("m_dateTimeEditPdfRangeStartX1");
        auto *end = dialog.findChild<QDateTimeEdit *>("m_dateTimeEditPdfRangeEndX1");
        auto *tabs = dialog.findChild<QTabWidget *>("m_tabWidgetSettings");
        // The start editor's tab is made current so that the editor is visible once the dialog
        // shows.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(start))
                tabs->setCurrentIndex(i);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(start->text(), QString("29/03/2090 02:30"));
        QCOMPARE(end->text(), QString("29/03/2090 05:30"));

        // One minute step on the start editor moves the model's start by 60 seconds at once and
        // leaves the end as it was.
        StepSection(start, QDateTimeEdit::MinuteSection, 1);
        QCOMPARE(start->text(), QString("29/03/2090 02:31"));
        QCOMPARE(model.pdfRangeStartX1.toSecsSinceEpoch(), from.addSecs(60).toSecsSinceEpoch());
        QCOMPARE(model.pdfRangeEndX1.toSecsSinceEpoch(), from.addSecs(3 * 3600).toSecsSinceEpoch());
        dialog.close();
    }

    void graphMenuEntries_data()
    {
        // Each row gives a logger index and the exact visible menu texts, in order.
        QTest::addColumn<int>("logger");
        QTest::addColumn<QStringList>("entries");
        const QStringList common{"Zoom Fit to Screen",    "Reset Zoom",
                                 "Show Statistics",       "Show Legends",
                                 "Show Statistics Table", "Capture Graph"};
        // The six common entries are the whole menu for a downloaded logger.
        QTest::newRow("downloaded logger") << 0 << common;
        QTest::newRow("file opened from disk") << 2 << (QStringList(common) << "Add / Edit Text");
        // The dual-channel model adds one report range entry per channel after the common ones.
        QTest::newRow("TakLcdMu with humidity")
            << 1
            << (QStringList(common) << "Set Graph's range to Temperature PDF"
                                    << "Set Graph's range to Humidity PDF");
    }

    void preferencesStartFromTheReportScaleWithinTheSensorRange()
    {
        AddLoggers();
        Select(0);
        LoggerRecord &takLcd = app->loggers[0];
        {
            // Braces scope this dialog, so it is destroyed before the second one opens.
            CSettings dialog(*app, PartsOf(*window).graphTab, &app->settings,
                             RecordKey::Of(takLcd));
            // With no manual range, the report range starts from the graph's current scale.
            QVERIFY(!takLcd.ModelAs<CTakLcd>()->pdfRange1Set);
            QCOMPARE(takLcd.ModelAs<CTakLcd>()->pdfRangeMaxY1,
                     double(takLcd.ModelAs<CTakLcd>()->graphMax));
            QCOMPARE(takLcd.ModelAs<CTakLcd>()->pdfRangeMinY1,
                     double(takLcd.ModelAs<CTakLcd>()->graphMin));
            // The spin boxes are bounded by 80 and -40 in Celsius.
            QCOMPARE(dialog.findChild<QSpinBox *>("m_spinBoxPdfRangeMaxY1")->maximum(), 80);
            QCOMPARE(dialog.findChild<QSpinBox *>("m_spinBoxPdfRangeMinY1")->minimum(), -40);
        }
        LoggerRecord &takLcdMu = app->loggers[1];
        // A manual top of 70 on channel 2 shows as typed, under a limit of 100; channel 1, still
        // unset, is seeded from graphMax.
        takLcdMu.ModelAs<CTakLcdMu>()->pdfRange2Set = true;
        takLcdMu.ModelAs<CTakLcdMu>()->pdfRangeMaxY2 = 70;
        CSettings dialog(*app, PartsOf(*window).graphTab, &app->settings, RecordKey::Of(takLcdMu));
        QCOMPARE(dialog.findChild<QSpinBox *>("m_spinBoxPdfRangeMaxY2")->maximum(), 100);
        QCOMPARE(dialog.findChild<QSpinBox *>("m_spinBoxPdfRangeMaxY2")->value(), 70);
        QCOMPARE(takLcdMu.ModelAs<CTakLcdMu>()->pdfRangeMaxY1,
                 double(takLcdMu.ModelAs<CTakLcdMu>()->graphMax));
        // Editing the bottom marks channel 1 as manual at once and stores 5.
        dialog.findChild<QSpinBox *>("m_spinBoxPdfRangeMinY1")->setValue(5);
        QVERIFY(takLcdMu.ModelAs<CTakLcdMu>()->pdfRange1Set);
        QCOMPARE(takLcdMu.ModelAs<CTakLcdMu>()->pdfRangeMinY1, 5.0);
    }

    // In Fahrenheit the manual top reaches the sensor's top in Fahrenheit, and the report's scale
    // takes the top as typed; back in Celsius the same top reads in Celsius.
    void manualTopTypedInFahrenheitReachesTheReport()
    {
        AddLoggers();
        app->settings.modeCelsius = false;
        Select(0);
        LoggerRecord &takLcd = app->loggers[0];
        {
            CSettings dialog(*app, PartsOf(*window).graphTab, &app->settings,
                             RecordKey::Of(takLcd));
            QSpinBox *top = dialog.findChild<QSpinBox *>("m_spinBoxPdfRangeMaxY1");
            // The limits are in Fahrenheit: 80°C × 9/5 + 32 = 176, and -40 is the same on both
            // scales.
            QCOMPARE(top->maximum(), 176);
            QCOMPARE(dialog.findChild<QSpinBox *>("m_spinBoxPdfRangeMinY1")->minimum(), -40);
            top->setFocus();
            // Ctrl+A selects the box's text so that the typed "95" replaces it rather than adding
            // to it.
            QTest::keyClick(top, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(top, "95");
            QCOMPARE(top->value(), 95);
        }
        CTakLcd &model = *takLcd.ModelAs<CTakLcd>();
        QVERIFY(model.pdfRange1Set);
        // GraphScale sets graphMax to the first step at or above 95: it is at least 95, and one
        // step lower is already below 95.
        model.GraphScale();
        QVERIFY2(model.graphMax >= 95 && model.graphMax - model.graphStep < 95,
                 qPrintable(QString("%1..%2").arg(model.graphMin).arg(model.graphMax)));
        app->settings.modeCelsius = true;
        CSettings dialog(*app, PartsOf(*window).graphTab, &app->settings, RecordKey::Of(takLcd));
        // In Celsius the same top reads (95 − 32) × 5/9 = 35, under the Celsius limit of 80.
        QCOMPARE(dialog.findChild<QSpinBox *>("m_spinBoxPdfRangeMaxY1")->value(), 35);
        QCOMPARE(dialog.findChild<QSpinBox *>("m_spinBoxPdfRangeMaxY1")->maximum(), 80);
    }

    // A recording at the sensor's lower limit has its statistics like any other: in the marks
    // and in the table beside the graph.
    void lowerLimitRecordingShowsItsStatistics()
    {
        app->settings.showStatistics = true;
        app->settings.showStatisticsTable = true;
        // Thirty readings, all at -40.
        ShowTakLcd(QVector<double>(30, -40.0));
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        const double first = app->loggers[0].timeValues.at(0).first();
        // A window that starts 300 after the first time and ends 1500 after it; Timer then
        // refreshes the table and the marks for it.
        graph->xAxis->setRange(first + 300, first + 1500);
        window->Timer();
        const QStringList row = {GraphOf(ui)->m_tableWidgetMultiStat->item(0, 1)->text(),
                                 GraphOf(ui)->m_tableWidgetMultiStat->item(0, 2)->text(),
                                 GraphOf(ui)->m_tableWidgetMultiStat->item(0, 3)->text()};
        // Columns 1 to 3 of the first table row all read -40.00.
        QCOMPARE(row, (QStringList{"-40.00", "-40.00", "-40.00"}));
        QStringList marks;
        for (QCPItemText *text : ItemsOf<QCPItemText>(graph))
            marks << text->text();
        // escape makes each prefix match literally; every mark must end in "-40.00°C".
        for (const char *prefix : {"Max:", "Min:", "Avg: "})
            QVERIFY2(marks.indexOf(QRegularExpression("^" + QRegularExpression::escape(prefix) +
                                                      ".*-40\\.00°C$")) >= 0,
                     qPrintable(marks.join(" | ")));
    }

    // After a wheel zoom the marks drawn on the graph give the new range's statistics at once,
    // with nothing else (a pointer move, the table beside the graph changing size) redrawing it.
    void wheelZoomRefreshesTheMarksAtOnce()
    {
        app->settings.showStatistics = true;
        app->settings.showStatisticsTable = false;
        // Thirty zeros followed by thirty tens, so the average depends on how much of each half
        // stays in view after the zoom.
        QVector<double> values(60, 0.0);
        for (int i = 30; i < 60; ++i)
            values[i] = 10.0;
        ShowTakLcd(values);
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        QString drawn;
        // Every replot records the current "Avg: " mark, so drawn always holds the most recently
        // drawn text.
        connect(graph, &QCustomPlot::afterReplot, this, [&] {
            for (QCPItemText *text : ItemsOf<QCPItemText>(graph))
                if (text->text().startsWith("Avg: "))
                    drawn = text->text();
        });
        window->Timer();
        const QRect area = graph->axisRect()->rect();
        // One wheel notch (angle delta 120) forward, three quarters of the way across the axis
        // rect, so the zoom keeps the later, higher readings in view.
        const QPoint at(area.left() + area.width() * 3 / 4, area.center().y());
        QWheelEvent wheel(at, graph->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(graph, &wheel);
        const QCPRange visible = graph->xAxis->range();
        const QList<double> times = app->loggers[0].timeValues.at(0);
        double sum = 0;
        int count = 0;
        // The expected average covers the readings inside the new range: 10 zeros and 30 tens, for
        // example, give 300 / 40 = 7.50.
        for (int i = 0; i < times.size(); ++i)
            if (times.at(i) >= visible.lower && times.at(i) <= visible.upper) {
                sum += values[i];
                ++count;
            }
        // The zoom must narrow the view without emptying it; otherwise the average would not test
        // anything.
        QVERIFY(count > 0 && count < 60);
        const QString average = QString::number(sum / count, 'f', 2);
        // QTRY_COMPARE spins the event loop until the replot delivers the matching mark or the
        // timeout passes.
        QTRY_COMPARE(drawn, "Avg: " + average + "°C");
    }

    // The visible window becomes the report graph's manual range, from the graph menu (inside
    // the sensor's range) and from the preferences' button (as shown).
    void visibleRangeBecomesTheReportRange()
    {
        AddLoggers();
        Select(1);
        LoggerRecord &record = app->loggers[1];
        CTakLcdMu &model = *record.ModelAs<CTakLcdMu>();
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        const double first = record.timeValues.at(0).first();
        // An x window 600 to 3000 seconds after the first time, and a y range below the sensor's
        // low end.
        graph->xAxis->setRange(first + 600, first + 3000);
        graph->yAxis->setRange(-60, 30);
        graph->replot();
        // ZoomRect gives x in minutes from the start, so the 600 and 3000 second offsets become 10
        // and 50, within one either way.
        const QRect visible = PartsOf(*window).graphTab->plot->ZoomRect(&record);
        QVERIFY2(qAbs(visible.left() - 10) <= 1 && qAbs(visible.right() - 50) <= 1,
                 qPrintable(QString("%1..%2").arg(visible.left()).arg(visible.right())));

        RightClickGraph();
        ActionOf(OpenMenu(window.get()), "Set Graph's range to Temperature PDF")->trigger();
        QVERIFY(model.pdfRange1Set);
        QVERIFY(!model.pdfRange2Set);
        // Minutes convert back to seconds: start + 10 × 60 and start + 50 × 60.
        QCOMPARE(model.pdfRangeStartX1, record.startTime.addSecs(visible.left() * 60));
        QCOMPARE(model.pdfRangeEndX1, record.startTime.addSecs(visible.right() * 60));
        // The rect's bottom holds the higher y value, which becomes the report's top.
        QCOMPARE(model.pdfRangeMaxY1, double(visible.bottom()));
        QCOMPARE(model.pdfRangeMinY1, -40.0); // the sensor's low end, not -60

        RightClickGraph();
        ActionOf(OpenMenu(window.get()), "Set Graph's range to Humidity PDF")->trigger();
        QVERIFY(model.pdfRange2Set);
        QCOMPARE(model.pdfRangeMinY2, 0.0);

        // With the flag cleared, the dialog's button must set the range anew from the graph.
        model.pdfRange1Set = false;
        CSettings dialog(*app, PartsOf(*window).graphTab, &app->settings, RecordKey::Of(record));
        dialog.findChild<QPushButton *>("m_pushButtonPdfRangeGetFromGraph1")->click();
        QVERIFY(model.pdfRange1Set);
        // Unlike the menu entry, the button takes the shown bottom of -60 and does not raise it to
        // the sensor's -40.
        QCOMPARE(model.pdfRangeMinY1, double(visible.top()));
        // The box shows the bottom the report takes, though below the sensor's low end.
        QCOMPARE(dialog.findChild<QSpinBox *>("m_spinBoxPdfRangeMinY1")->value(), visible.top());
        QVERIFY(dialog.findChild<QCheckBox *>("m_checkBoxManualRange1")->isChecked());
        QCOMPARE(dialog.findChild<QDateTimeEdit *>("m_dateTimeEditPdfRangeStartX1")->dateTime(),
                 model.pdfRangeStartX1);
    }
    void graphMenuEntries()
    {
        QFETCH(int, logger);
        QFETCH(QStringList, entries);
        RightClickGraph();
        // With no logger loaded, a right click opens no menu.
        QVERIFY(!OpenMenu(window.get())); // nothing open: no menu

        AddLoggers();
        // Both settings are set before Select, so the menu's check marks reflect them.
        app->settings.showLegends = true;
        app->settings.zoomFitToScreen = false;
        Select(logger);
        RightClickGraph();
        QMenu *menu = OpenMenu(window.get());
        QVERIFY(menu);
        QCOMPARE(TextsOf(menu), entries);
        QVERIFY(ActionOf(menu, "Show Legends")->isChecked());
        QVERIFY(!ActionOf(menu, "Zoom Fit to Screen")->isChecked());
        QVERIFY(!ActionOf(menu, "Reset Zoom")->isCheckable());
        menu->close();
    }

    void resetZoomAndFitToScreen()
    {
        AddLoggers();
        Select(0);
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        const QCPRange full = graph->xAxis->range();
        // Narrow the view to the first 600 seconds, so that Reset Zoom has something to restore.
        graph->xAxis->setRange(full.lower, full.lower + 600);
        RightClickGraph();
        ActionOf(OpenMenu(window.get()), "Reset Zoom")->trigger();
        QCOMPARE(graph->xAxis->range(), full);

        RightClickGraph();
        ActionOf(OpenMenu(window.get()), "Zoom Fit to Screen")->trigger();
        QVERIFY(app->settings.zoomFitToScreen);
        // Fit to screen changes the in-memory setting but leaves the stored value absent or false.
        QVERIFY(!TestSupport::HasStoredSetting("zoomFitToScreen") ||
                !TestSupport::StoredSetting("zoomFitToScreen").toBool());
        // The wave's readings run from 20.00 to 24.9997, both on a step as drawn: each keeps a
        // step of room.
        QCOMPARE(graph->yAxis->range().upper, 30.0);
        // With a step of 5: 20 − 5 = 15 below, and 24.9997 on the step 25, plus 5, gives 30 above.
        QCOMPARE(graph->yAxis->range().lower, 15.0);

        const bool legends = app->settings.showLegends;
        RightClickGraph();
        ActionOf(OpenMenu(window.get()), "Show Legends")->trigger();
        // The legend toggle is stored at once and flips the legend's visibility.
        QCOMPARE(TestSupport::StoredSetting("showLegends").toBool(), !legends);
        QCOMPARE(graph->legend->visible(), !legends);
    }

    void legendDragMovesLegendNotAxes()
    {
        AddLoggers();
        app->settings.showLegends = true;
        Select(0);
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        QCPLayoutInset *inset = graph->axisRect()->insetLayout();
        // The legend's rect is given as fractions of the axis rect: left 0.5, top 0.1, width 0.3,
        // height 0.1.
        inset->setInsetRect(0, QRectF(0.5, 0.1, 0.3, 0.1));
        graph->replot();
        const QCPRange range = graph->xAxis->range();
        const QPoint start = graph->legend->outerRect().center();
        const QRect r = graph->axisRect()->rect();
        // The drag moves by a tenth of the width to the left and a fifth of the height down, so
        // the legend should move to left 0.4 and top 0.3.
        const QPoint end = start + QPoint(-r.width() / 10, r.height() / 5);
        QTest::mousePress(graph, Qt::LeftButton, {}, start);
        MoveTo(graph, end, Qt::LeftButton);
        QTest::mouseRelease(graph, Qt::LeftButton, {}, end);
        const QRectF moved = app->settings.plotLegendCurrent;
        QVERIFY(qAbs(moved.left() - 0.4) < 0.01);
        QVERIFY(qAbs(moved.top() - 0.3) < 0.01);
        QCOMPARE(moved.size(), QSizeF(0.3, 0.1));
        // The drag moved only the legend: the x range is unchanged and no tracer remains.
        QCOMPARE(graph->xAxis->range(), range);
        QVERIFY(ItemsOf<QCPItemTracer>(graph).isEmpty());

        // Never wholly out of the plot.
        QTest::mousePress(graph, Qt::LeftButton, {}, graph->legend->outerRect().center());
        // The pointer goes far beyond the widget; the stored top-left must stay below 1.0 on both
        // axes.
        MoveTo(graph, QPoint(graph->width() + 500, graph->height() + 500), Qt::LeftButton);
        QTest::mouseRelease(graph, Qt::LeftButton, {},
                            QPoint(graph->width() - 1, graph->height() - 1));
        QVERIFY(app->settings.plotLegendCurrent.left() < 1.0);
        QVERIFY(app->settings.plotLegendCurrent.top() < 1.0);
    }

    void tracerFollowsPointerAndLeavesWithIt()
    {
        AddLoggers();
        Select(0);
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        const QPoint inside = graph->axisRect()->rect().center();
        MoveTo(graph, inside);
        // A move inside the axis rect adds one tracer, stores the pointer position and raises the
        // redraw flag.
        QCOMPARE(ItemsOf<QCPItemTracer>(graph).size(), 1);
        QCOMPARE(PartsOf(*window).graphTab->mousePos, inside);
        QCOMPARE(PartsOf(*window).graphTab->flagTracerRedraw, quint8(1));
        // The page does not report the pointer over it, so the next Timer tick clears the flag and
        // removes the tracer.
        QVERIFY(!GraphPageOf(ui)->underMouse());
        window->Timer();
        QCOMPARE(PartsOf(*window).graphTab->flagTracerRedraw, quint8(0));
        QVERIFY(ItemsOf<QCPItemTracer>(graph).isEmpty());
    }

    void captureAndJpg()
    {
        AddLoggers();
        Select(0);
        // Clearing first means the pixmap checked below can only have come from this capture.
        QApplication::clipboard()->clear();
        RightClickGraph();
        ActionOf(OpenMenu(window.get()), "Capture Graph")->trigger();
        QCOMPARE(QApplication::clipboard()->pixmap().size(), GraphOf(ui)->m_widgetGraph->size());
        QCOMPARE(ui->statusBar->currentMessage(), QString("Copy Graph to Clipboard."));

        QTemporaryDir dir;
        const QString path = dir.filePath("auto.jpg");
        PartsOf(*window).graphTab->SaveGraphJpg(path);
        // The saved JPEG is 1024x768, independent of the widget's size.
        QCOMPARE(QImage(path).size(), QSize(1024, 768));
    }

    void addTextWritesFileAndTitle()
    {
        AddLoggers();
        QTemporaryDir dir;
        LoggerRecord &file = app->loggers[0];
        // Marked as not downloaded and given a path in a temporary folder before Select, so the
        // menu offers "Add / Edit Text".
        file.dataValid = 0;
        file.filePath = dir.filePath("trip.vxl");
        Select(0);
        RightClickGraph();
        ActionOf(OpenMenu(window.get()), "Add / Edit Text")->trigger();
        QVERIFY(GraphOf(ui)->m_lineEditAddEditText2Graph->isVisible());
        GraphOf(ui)->m_lineEditAddEditText2Graph->setText("Pallet 4");
        QTest::mouseClick(GraphOf(ui)->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        QVERIFY(!GraphOf(ui)->m_lineEditAddEditText2Graph->isVisible());
        QCOMPARE(ui->statusBar->currentMessage(), "Saved:" + file.filePath);
        CTakLcd reread(app);
        // Reading the file back proves the note was written into it.
        QVERIFY(reread.ReadFile(file.filePath, true));
        QCOMPARE(reread.note, QString("Pallet 4"));
        auto *title =
            qobject_cast<QCPTextElement *>(GraphOf(ui)->m_widgetGraph->plotLayout()->element(0, 0));
        QVERIFY(title);
        QVERIFY(title->text().endsWith("\nPallet 4"));
    }

    // The note goes into the file it was opened from only while that file holds what was read
    // from it; a logger's own data file on its volume, or a file replaced or changed on disk
    // since, keeps its bytes, and the user is told why.
    void graphNoteKeepsWhatTheFileHolds_data()
    {
        QList<quint16> fifty;
        QList<quint16> seventy;
        // The first 50 values go to fifty and the next 20 to seventy; seventy then becomes fifty +
        // seventy, the same recording extended to 70 readings.
        for (int i = 0; i < 70; ++i)
            (i < 50 ? fifty : seventy) << quint16(2000 + i);
        seventy = fifty + seventy;
        const QDateTime read(QDate(2025, 6, 2), QTime(9, 0));
        // The file as opened holds the 50 readings and a trailer note of "mine".
        const QByteArray opened =
            LoggerFileBuilder(17, "NT0001", fifty).Trailer(read, "mine").Bytes();
        QTest::addColumn<bool>("onVolume");
        QTest::addColumn<QByteArray>("opened");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QString>("refusal");
        // Each row gives whether the file lies on a volume, the bytes first opened, the bytes
        // written over it afterwards (empty for none) and a fragment of the expected refusal
        // (empty when saving must succeed).
        QTest::newRow("logger's own data file") << true << OnVolume(LoggerFile(17, "NT0001"))
                                                << QByteArray() << "lies on the logger volume";
        QTest::newRow("another recording put in its place")
            << false << opened
            << LoggerFileBuilder(17, "NT0001", seventy).Trailer(read, "theirs").Bytes()
            << "changed since it was opened";
        QTest::newRow("another note put into it")
            << false << opened
            << LoggerFileBuilder(17, "NT0001", fifty).Trailer(read, "theirs").Bytes()
            << "changed since it was opened";
        QTest::newRow("as it was opened") << false << opened << QByteArray() << QString();
    }

    void graphNoteKeepsWhatTheFileHolds()
    {
        QFETCH(bool, onVolume);
        QFETCH(QByteArray, opened);
        QFETCH(QByteArray, replacement);
        QFETCH(QString, refusal);
        FakeVolumes volumes;
        QTemporaryDir folder;
        const QString path =
            onVolume ? volumes.Plug("TakLcd", "LOG.VXL", opened) : folder.filePath("X.vxl");
        QVERIFY(onVolume || WriteAll(path, opened));
        PartsOf(*window).openActs->OpenLoggerFiles({path});
        QCOMPARE(app->loggers.size(), 1);
        Select(0);
        // The replacement is written after the file was opened, so the disk no longer holds what
        // was read.
        if (!replacement.isEmpty())
            QVERIFY(WriteAll(path, replacement));
        // The bytes are captured after any replacement, so a refusal must leave exactly these
        // bytes.
        const QByteArray before = ReadWholeFile(path);

        DialogAnswerer answerer;
        // Any message box is answered with Ok, and its text is recorded.
        answerer.PressAlways(QMessageBox::Ok);
        RightClickGraph();
        ActionOf(OpenMenu(window.get()), "Add / Edit Text")->trigger();
        QLineEdit *note = GraphOf(ui)->m_lineEditAddEditText2Graph;
        QTest::mouseClick(note, Qt::LeftButton);
        note->selectAll();
        QTest::keyClicks(note, "Pallet 4");
        QTest::mouseClick(GraphOf(ui)->m_pushButtonAddEditText2Graph, Qt::LeftButton);

        // The unchanged-file case shows no box, saves, and reads back the new note.
        if (refusal.isEmpty()) {
            QCOMPARE(answerer.texts, QStringList());
            QCOMPARE(ui->statusBar->currentMessage(), "Saved:" + path);
            CTakLcd reread(app);
            QVERIFY(reread.ReadFile(path, true));
            QCOMPARE(reread.note, QString("Pallet 4"));
            return;
        }
        QCOMPARE(ReadWholeFile(path), before);
        QCOMPARE(answerer.texts.size(), 1);
        // The box names the file once.
        QVERIFY2(answerer.texts.first().count(path) == 1 &&
                     answerer.texts.first().contains(refusal),
                 qPrintable(answerer.texts.first()));
        // A refusal never reports a save on the status bar.
        QVERIFY(!ui->statusBar->currentMessage().startsWith("Saved:"));
    }

private:
    template <typename Item> static QList<Item *> ItemsOf(QCustomPlot *plot)
    {
        // qobject_cast keeps only items of the requested type, in the plot's item order, so
        // tracers and text items are counted apart.
        QList<Item *> items;
        for (int i = 0; i < plot->itemCount(); ++i)
            if (auto *item = qobject_cast<Item *>(plot->item(i)))
                items.append(item);
        return items;
    }
};

TALVERIN_TEST(MainWindowGraphTest)
#include "MainWindowGraphTest.moc"
