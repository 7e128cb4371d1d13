/*
 * Drives a shown MainWindow through its logger tree, its Configure, Data and Graph tabs and its
 * File menu, checking that what each view shows and saves follows the record picked in the tree
 * rather than a place in the list. init builds a fresh window for every test, over an emptied
 * settings store and a new temporary folder used as the home path, and cleanup destroys both
 * again. The private helpers write logger files into that folder, open them through the
 * command-line path, and click tree rows through the viewport as a user would. The
 * anonymous-namespace helpers read the Data tab's report table and work out how wide a cell must
 * be.
 */
#include "common/ConfigTabForm.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Widgets.h"
#include "common/WindowParts.h"

#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The text right of the row labelled label in the report table; empty when there is none.
QString ReportValue(QTableWidget *table, const QString &label)
{
    // Rows whose first or fourth cell has no item are passed over, so a label row without a value
    // in column 3 also gives an empty string.
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, 0);
        if (item != nullptr && item->text() == label && table->item(row, 3) != nullptr)
            return table->item(row, 3)->text();
    }
    return QString();
}

// The number of rows below the "Data" title.
int DataRowCount(QTableWidget *table)
{
    // Counts the rows after the first "Data" title: a title in row 10 of a 14-row table gives 14 -
    // 10 - 1 = 3. The -1 for no title keeps that case apart from a title with no rows under it.
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, 0);
        if (item != nullptr && item->text() == "Data")
            return table->rowCount() - row - 1;
    }
    return -1;
}

// Width that a cell's content needs so that nothing of it is cut.
int NeededWidth(QTableWidget *table, const QTableWidgetItem *item)
{
    // The focus-frame margin plus one pixel is allowed on each side of the cell's content.
    const int margin =
        table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    // A font set on the item itself outranks the table's font, as it is the font the cell is drawn
    // with.
    const QFont font = item->data(Qt::FontRole).isValid() ? item->data(Qt::FontRole).value<QFont>()
                                                          : table->font();
    int width = item->text().isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(item->text());
    const QPixmap picture = item->data(Qt::DecorationRole).value<QPixmap>();
    // An icon adds its own width, plus a margin pair between icon and text only when there is
    // text: with 50 pixels of text, a 16-pixel icon and a margin of 3, this gives 50 + 16 + 6, and
    // the return adds 6 more for 78.
    if (!picture.isNull())
        width += picture.width() + (width > 0 ? 2 * margin : 0);
    return width + 2 * margin;
}

} // namespace

class SelectedLoggerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // Held by pointer so that cleanup can destroy the window before the folder; ui and app point
    // into it and are valid only from init to the next destruction.
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;
    CMainApp *app = nullptr;

    QString WriteLoggerFile(const QString &name, const QByteArray &content)
    {
        return WriteFileIn(*folder, name, content);
    }

    // A TakLcd file whose device name and serial are given.
    QString TakLcdFile(const QByteArray &deviceName, const QByteArray &serial)
    {
        QByteArray content = LoggerFile(17, serial);
        // The name and its terminating zero replace exactly as many bytes, so the file keeps its
        // length and the serial stored further on keeps its offset.
        content.replace(164, deviceName.size() + 1, deviceName + '\0');
        return WriteLoggerFile(QString::fromLatin1(serial) + ".vxl", content);
    }

    void Open(const QString &path)
    {
        PartsOf(*window).openActs->OpenCommandLineFile(path);
        // The window's Timer is run by hand, so that its views follow the opened file before the
        // test checks them.
        window->Timer();
    }

    void Click(int logger)
    {
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        const QRect rect = tree->visualItemRect(tree->topLevelItem(logger));
        // A point 40 pixels into the name column, at the row's vertical centre, so the click goes
        // through the viewport's mouse handling like a user's.
        const QPoint inName(tree->header()->sectionViewportPosition(0) + 40, rect.center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, inName);
    }

    void ShowPage(QWidget *page) { ui->m_tabWidget->setCurrentWidget(page); }

private slots:
    void init()
    {
        TestSupport::ClearSettingsStore();
        // The store is emptied and this flag stored before the window is built, so every test
        // starts from the same settings.
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
        folder = std::make_unique<QTemporaryDir>();
        window = std::make_unique<MainWindow>();
        ui = window->Form();
        app = PartsOf(*window).mainApp;
        // The poll timer is stopped, so that nothing is read between steps; the tests that need a
        // poll tick call Timer1Sec themselves.
        app->timer1Sec->stop();
        // Saved files land straight in the temporary folder, which is where the save test looks
        // for AAAA0001_0000.vxl.
        app->settings.HomePath = folder->path();
        app->settings.subFolder = 0;
        app->settings.automtion = 0;
        // Showing the window and waiting for it to be exposed gives the tree real geometry, which
        // visualItemRect and the mouse clicks rely on.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // The window goes first, while the folder it was pointed at still exists.
        window.reset();
        folder.reset();
    }

    // A row picked before the tree is filled anew after a record left (it left while the tree was
    // kept, as while a choice's views are drawn) shows the record of that row, not the one that
    // moved into its place in the list: here a same-serial twin.
    void rowPickedAfterARecordLeftShowsItsOwnRecord()
    {
        Open(TakLcdFile("Alpha", "AAAA0001"));
        const QString bravo = TakLcdFile("Bravo", "BBBB0002");
        Open(bravo);
        QByteArray twin = LoggerFile(17, "BBBB0002");
        // The twin has Bravo's serial and differs only in its name, so a lookup by serial alone
        // could not tell the two apart.
        twin.replace(164, 5, QByteArray("Twin") + '\0');
        Open(WriteLoggerFile("Twin.vxl", twin));
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 3);

        // With flagKeepTree set the tree keeps its three rows while the list drops to two, so row
        // 1 still reads Bravo while list index 1 now holds the twin.
        PartsOf(*window).flagKeepTree = 1;
        app->RemoveRecord(0);
        PartsOf(*window).flagKeepTree = 0;
        QCOMPARE(tree->topLevelItem(1)->text(0), QString("Bravo"));
        // Picking that stale row must resolve to Bravo's own file, checked in the current record,
        // the Configure tab and the choice.
        tree->setCurrentItem(tree->topLevelItem(1));
        QVERIFY(app->CurrentRecord() != nullptr);
        QCOMPARE(app->CurrentRecord()->filePath, bravo);
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceName->text(), QString("Bravo"));
        QCOMPARE(app->choice.Selected().size(), 1);
        QCOMPARE(app->choice.Selected().first().logger.filePath, bravo);
    }

    // A record renamed on the Configure tab (its serial is part of its key) keeps its row: picked
    // again after another, the row shows the renamed record, not the one shown before it.
    void renamedRecordKeepsItsRow()
    {
        Open(TakLcdFile("Alpha", "LS000000"));
        Open(TakLcdFile("Bravo", "BBBB0002"));
        Click(0);
        QLineEdit *serial = ConfigOf(ui)->m_lineEditConfDeviceSerial;
        QCOMPARE(serial->text(), QString("LS000000"));
        QVERIFY(!serial->isReadOnly());
        serial->setFocus();
        serial->selectAll();
        // Tab moves the focus off the edit, which commits the new serial into record 0 and so
        // changes that record's key.
        QTest::keyClicks(serial, "LS777777");
        QTest::keyClick(serial, Qt::Key_Tab);
        QCOMPARE(app->loggers.at(0).serial, QString("LS777777"));

        // Picking the other row and then coming back makes the row look its record up again under
        // the new key.
        Click(1);
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceName->text(), QString("Bravo"));
        Click(0);
        QVERIFY(app->CurrentRecord() != nullptr);
        QCOMPARE(app->CurrentRecord()->serial, QString("LS777777"));
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceName->text(), QString("Alpha"));
        QCOMPARE(app->choice.Selected().size(), 1);
        QCOMPARE(app->choice.Selected().first().logger.serial, QString("LS777777"));
    }

    void saveWritesTheSelectedLoggersOwnSettings()
    {
        Open(TakLcdFile("Alpha", "AAAA0001"));
        Open(TakLcdFile("Bravo", "BBBB0002"));
        // The file opened last becomes current, so Alpha has to be picked by a click before
        // saving.
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), QString("BBBB0002"));
        Click(0);
        QCOMPARE(app->CurrentIndex(), 0);
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceName->text(), QString("Alpha"));
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), QString("AAAA0001"));

        ui->m_actionSave->trigger();
        // The saved file is named after the selected logger's serial; offsets 164 and 181 are
        // where TakLcdFile wrote the name and the serial.
        const QByteArray saved = ReadWholeFile(folder->filePath("AAAA0001_0000.vxl"));
        QVERIFY(saved.size() > 200);
        QCOMPARE(saved.mid(164, 6), QByteArray("Alpha\0", 6));
        QCOMPARE(saved.mid(181, 9), QByteArray("AAAA0001\0", 9));
        QVERIFY(!QFile::exists(folder->filePath("BBBB0002_0000.vxl")));
    }

    void dataTabShowsTheSelectedLogger_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("fromGraph");
        QTest::newRow("command-line open, from Configure") << false << false;
        QTest::newRow("download, from Configure") << true << false;
        QTest::newRow("download, from Graph") << true << true;
    }
    void dataTabShowsTheSelectedLogger()
    {
        QFETCH(bool, download);
        QFETCH(bool, fromGraph);
        FakeVolumes volumes;
        app->settings.dataStatus = 0x09;
        QTableWidget *table = DataTableOf(ui);
        // The page shown while the second logger arrives, so the Data tab is rebuilt only when it
        // is shown again.
        QWidget *otherPage = fromGraph ? GraphPageOf(ui) : ConfigPageOf(ui);

        Open(TakLcdFile("Alpha", "AAAA0001"));
        ShowPage(DataPageOf(ui));
        QCOMPARE(ReportValue(table, "Serial Number:"), QString("AAAA0001"));
        QCOMPARE(DataRowCount(table), 3);

        ShowPage(otherPage);
        if (download) {
            // One poll tick reads the plugged volume's file as the second record, and the window's
            // Timer brings the views up to date.
            volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "BBBB0002")));
            app->Timer1Sec();
            window->Timer();
        } else {
            Open(TakLcdFile("Bravo", "BBBB0002"));
        }
        // In both arms the arriving logger becomes current at index 1.
        QCOMPARE(app->CurrentIndex(), 1);
        ShowPage(DataPageOf(ui));
        QCOMPARE(ReportValue(table, "Serial Number:"), QString("BBBB0002"));
        QCOMPARE(DataRowCount(table), 3);

        ShowPage(otherPage);
        Click(0);
        ShowPage(DataPageOf(ui));
        QCOMPARE(ReportValue(table, "Serial Number:"), QString("AAAA0001"));
    }

    void quitEndsTheEventLoop()
    {
        QVERIFY(ui->menuFile->actions().contains(ui->m_actionQuit));
        QTimer failure;
        failure.setSingleShot(true);
        connect(&failure, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        // If Quit fails to end the event loop, this timer ends it after 10 seconds with code 1, so
        // the comparison fails instead of the test hanging.
        failure.start(10000);
        // Quit is queued, so it fires only once exec below has started the loop it has to end.
        QTimer::singleShot(0, ui->m_actionQuit, &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window->isVisible());
    }

    void dataTableColumnsHoldTheirTexts_data()
    {
        QTest::addColumn<QList<QByteArray>>("files");
        QTest::newRow("TakLcd") << QList<QByteArray>{LoggerFile(17, "LS9A0042")};
        QTest::newRow("TakLcdMu with humidity")
            << QList<QByteArray>{HumidityLoggerFile("LM4B0172")};
        QTest::newRow("TakMu") << QList<QByteArray>{LoggerFile(16, "TM000017")};
        QTest::newRow("oTub") << QList<QByteArray>{LoggerFile(33, "OT000001")};
        QTest::newRow("two humidity loggers")
            << QList<QByteArray>{HumidityLoggerFile("LM4B0172"), HumidityLoggerFile("LM4B0173")};
    }
    void dataTableColumnsHoldTheirTexts()
    {
        QFETCH(QList<QByteArray>, files);
        app->settings.dataStatus = 0x0F;
        for (int i = 0; i < files.size(); ++i)
            Open(WriteLoggerFile(QString("logger%1.vxl").arg(i), files.at(i)));
        // Every row is selected, so the Data tab lays out the columns of each logger together.
        for (int i = 0; i < files.size(); ++i)
            ui->m_treeWidgetLogger->topLevelItem(i)->setSelected(true);
        QCOMPARE(app->SelectedIndexes().size(), files.size());
        ShowPage(DataPageOf(ui));

        QTableWidget *table = DataTableOf(ui);
        QVERIFY(DataRowCount(table) >= 3);
        QVERIFY(table->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        const QHeaderView *header = table->horizontalHeader();
        const int headerMargin = table->style()->pixelMetric(QStyle::PM_HeaderMargin);
        // Each column must fit its header label plus a header margin on either side.
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString label = table->horizontalHeaderItem(column)->text();
            QVERIFY2(table->columnWidth(column) >=
                         header->fontMetrics().horizontalAdvance(label) + 2 * headerMargin,
                     qPrintable(label));
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                if (item == nullptr)
                    continue;
                // A spanned cell gets the sum of its columns, less one pixel when the grid is
                // drawn: two columns of 80 and 60 with a grid give -1 + 80 + 60 = 139.
                int width = table->showGrid() ? -1 : 0; // the grid line takes a pixel
                for (int k = 0; k < table->columnSpan(row, column); ++k)
                    width += table->columnWidth(column + k);
                QVERIFY2(
                    width >= NeededWidth(table, item),
                    qPrintable(
                        QString("row %1 column %2: %3").arg(row).arg(column).arg(item->text())));
            }
        }
    }

    void treeShowsNameSerialAndLedInsideTheDock_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::newRow("TakLcd") << LoggerFile(17, "LS9A0042") << "TakLcd"
                                << "LS9A0042";
        QTest::newRow("TakLcdMu") << HumidityLoggerFile("LM4B0172") << "TakLcdMuH"
                                  << "LM4B0172";
        QTest::newRow("TakMu") << LoggerFile(16, "TM000017") << "TakMu"
                               << "TM000017";
        QTest::newRow("oTub") << LoggerFile(33, "OT000001") << "oTub"
                              << "OT000001";
    }
    void treeShowsNameSerialAndLedInsideTheDock()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(QString, serial);
        Open(WriteLoggerFile("logger.vxl", file));
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        // The same checks run as opened and again after RefreshUi, so a refresh must keep the
        // name, the serial, the empty third column and the LED icon.
        for (int refresh = 0; refresh < 2; ++refresh) {
            QTreeWidgetItem *top = tree->topLevelItem(0);
            QCOMPARE(top->text(0), name);
            QCOMPARE(top->text(1), serial);
            QVERIFY(top->text(2).isEmpty());
            QVERIFY(!top->data(kLedColumn, Qt::DecorationRole).value<QPixmap>().isNull());
            window->RefreshUi();
        }
        const QHeaderView *header = tree->header();
        // The LED column must end inside the viewport, so it is shown without scrolling the dock.
        const int ledRight =
            header->sectionViewportPosition(kLedColumn) + header->sectionSize(kLedColumn);
        QVERIFY2(ledRight <= tree->viewport()->width(),
                 qPrintable(QString("%1 > %2").arg(ledRight).arg(tree->viewport()->width())));
    }

    void extTempTabFollowsTheSensors_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("external");
        QByteArray withProbe = LoggerFile(18, "LM000001");
        // The same model-18 file with only byte 11 changed is the row that must enable the tab.
        withProbe[11] = 0x03;
        QTest::newRow("TakLcdMu without probe") << LoggerFile(18, "LM000001") << false;
        QTest::newRow("TakLcdMu with probe") << withProbe << true;
        QTest::newRow("oTub") << LoggerFile(33, "OT000001") << false;
    }
    void extTempTabFollowsTheSensors()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, external);
        Open(WriteLoggerFile("logger.vxl", file));
        QTabWidget *alarms = ConfigOf(ui)->m_tabWidgetAlarm;
        // Both the tab's enabled flag in the tab bar and the page widget itself must follow the
        // file.
        QCOMPARE(alarms->isTabEnabled(alarms->indexOf(ConfigOf(ui)->m_tabExtTemp)), external);
        QCOMPARE(ConfigOf(ui)->m_tabExtTemp->isEnabled(), external);
    }

    // Bit 4 of the TakMu layout byte (11): the LED lights on demand.
    void ledOnDemandFollowsTheLayoutByte_data()
    {
        QTest::addColumn<quint8>("layout");
        QTest::addColumn<bool>("checked");
        QTest::newRow("temperature") << quint8(0x01) << false;
        QTest::newRow("temperature, LED on demand") << quint8(0x11) << true;
        // Only bit 4 (0x10) matters: 0x94 is 0x80 | 0x10 | 0x04 and 0x11 is 0x10 | 0x01, both with
        // it set, while 0x01 has it clear.
        QTest::newRow("humidity, LED on demand, display on") << quint8(0x94) << true;
    }
    void ledOnDemandFollowsTheLayoutByte()
    {
        QFETCH(quint8, layout);
        QFETCH(bool, checked);
        QByteArray file = LoggerFile(16, "TM000001");
        file[11] = char(layout);
        Open(WriteLoggerFile("logger.vxl", file));
        QCOMPARE(ConfigOf(ui)->m_checkBoxConfLedOnDemand->isChecked(), checked);
    }

    void closeAllClearsStatisticsAndLegend()
    {
        // Set before the files open, so the graph fills a statistics table and shows a legend for
        // the two records.
        app->settings.showStatisticsTable = true;
        app->settings.showLegends = true;
        Open(WriteLoggerFile("a.vxl", LoggerFile(17, "AAAA0001")));
        Open(WriteLoggerFile("b.vxl", HumidityLoggerFile("BBBB0002")));
        QVERIFY(GraphOf(ui)->m_tableWidgetMultiStat->rowCount() > 0);
        QVERIFY(GraphOf(ui)->m_widgetGraph->legend->visible());
        ui->m_actionCloseAllFiles->trigger();
        QCOMPARE(GraphOf(ui)->m_tableWidgetMultiStat->rowCount(), 0);
        QVERIFY(!GraphOf(ui)->m_widgetGraph->legend->visible());
    }

    // With the 9-point interface font of the desktop platforms, the window opens 900 pixels
    // high, or as high as a smaller screen leaves it.
    void windowOpensAt900PixelsHighOrTheScreens()
    {
        // From here on ui and app point into the destroyed window and are not used again; only the
        // new window is shown.
        window.reset();
        const QFont font = QApplication::font();
        QApplication::setFont(QFont("Sans Serif", 9));
        MainWindow shown;
        shown.show();
        const bool exposed = QTest::qWaitForWindowExposed(&shown);
        const int height = shown.height();
        // The font is put back before any check can end the test early, so later tests never
        // inherit the 9-point font.
        QApplication::setFont(font);
        QVERIFY(exposed);
        const int frame = shown.frameGeometry().height() - height;
        // The frame is the difference between the frame height and the client height; with 768
        // pixels of available screen height and a 30-pixel frame, the expected height is min(900,
        // 738) = 738.
        QCOMPARE(height, qMin(900, shown.screen()->availableGeometry().height() - frame));
    }
};

TALVERIN_TEST(SelectedLoggerTest)
#include "SelectedLoggerTest.moc"
