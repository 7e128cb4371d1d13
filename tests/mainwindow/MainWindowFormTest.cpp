/*
 * Builds the main window's generated form on a plain QMainWindow and inserts the generated forms
 * of eight tab pages after Home, in the window's order. It then checks the result: property
 * values, page order, menus and toolbar, the tree header, images, the focus chain, shortcut
 * ownership and a German translation. init rebuilds everything before each test function and
 * before the first row of each data table. Later rows of a table reuse that form, because they
 * only read it. The unique_ptr fields let Build throw away the previous window and Ui objects. The
 * plain Ui_ members are refilled by setupUi on each build.
 */
#include "common/SharedWindow.h"
#include "common/TestRegistry.h"

#include "ui_CalibrationTab.h"
#include "ui_ConfigForm.h"
#include "ui_DataTab.h"
#include "ui_DebugTab.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"
#include "ui_ProductionTab.h"
#include "ui_TemplateTab.h"
#include "ui_UsersTab.h"
#include "useradmin/CUserAdmin.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <memory>

// The form as built, before the main window trims it: built on a bare window, with the forms of
// the tabs that own their widgets in their places.
class MainWindowFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    // Ui objects hold only raw pointers into the window's widgets; the window owns the widgets
    // themselves.
    std::unique_ptr<Ui_MainWindow> ui;
    Ui_UsersTab users;
    Ui_ProductionTab production;
    Ui_CalibrationTab calibration;
    Ui_DebugTab debug;
    Ui_GraphTab graph;
    Ui_DataTab data;
    Ui_TemplateTab templates;
    std::unique_ptr<Ui_ConfigForm> config;
    // init asks it whether the current row comes after the first row of its data table, so such
    // rows skip the rebuild.
    TableRows tableRows;

    // The configuration tab's own form takes its place between Home and Graph, as in the window.
    void Build()
    {
        // The Ui holders are dropped before the window whose widgets they point to, so no pointer
        // outlives its widget.
        config.reset();
        ui.reset();
        window.reset();
        window = std::make_unique<QMainWindow>();
        ui = std::make_unique<Ui_MainWindow>();
        ui->setupUi(window.get());
        // The page the form shows stays shown as the tabs' pages go in before it.
        QWidget *shown = ui->m_tabWidget->currentWidget();
        // Pages start without a parent; insertTab reparents each one into the tab widget, which
        // then owns and deletes it with the window.
        auto *configPage = new QWidget;
        config = std::make_unique<Ui_ConfigForm>();
        config->setupUi(configPage);
        // Each page goes right after the previous one. This gives Home, Configure, Graph, Data,
        // Template, User / Admin, Production, Calibration, Debug, the order pagesInOrder expects.
        AddPage(configPage, ui->m_tabHome);
        auto *graphPage = new QWidget;
        graph.setupUi(graphPage);
        AddPage(graphPage, configPage);
        auto *dataPage = new QWidget;
        data.setupUi(dataPage);
        AddPage(dataPage, graphPage);
        auto *templatePage = new QWidget;
        templates.setupUi(templatePage);
        AddPage(templatePage, dataPage);
        auto *usersPage = new QWidget;
        users.setupUi(usersPage);
        AddPage(usersPage, templatePage);
        auto *productionPage = new QWidget;
        production.setupUi(productionPage);
        AddPage(productionPage, usersPage);
        auto *calibrationPage = new QWidget;
        calibration.setupUi(calibrationPage);
        AddPage(calibrationPage, productionPage);
        auto *debugPage = new QWidget;
        debug.setupUi(debugPage);
        AddPage(debugPage, calibrationPage);
        // Brings back the page shown before the inserts, whatever the inserts did to the current
        // index.
        ui->m_tabWidget->setCurrentWidget(shown);
    }

    void AddPage(QWidget *page, QWidget *after)
    {
        // The tab text is the page's window title, which the page form's setupUi sets. For
        // example, Home at index 0 puts the configuration page at index 1. If after is not in the
        // widget, indexOf gives -1 and the page goes first.
        ui->m_tabWidget->insertTab(ui->m_tabWidget->indexOf(after) + 1, page, page->windowTitle());
    }

    // Separators become "|", so a whole menu or toolbar, with its separator positions, compares as
    // one list. For the menu bar, the entries are the menus' own actions, whose texts are the menu
    // titles.
    static QStringList EntryTexts(QWidget *holder)
    {
        QStringList texts;
        for (QAction *action : holder->actions())
            texts << (action->isSeparator() ? QString("|") : action->text());
        return texts;
    }

private slots:
    // Each test gets a form of its own; the rows of a table (widget properties, focus chain) read
    // it and change nothing, so they share one.
    void init()
    {
        // germanTranslation calls Build again itself, after installing its translator.
        if (!tableRows.LaterRow())
            Build();
    }
    void cleanupTestCase()
    {
        // Same teardown order as Build: Ui holders first, then the window that owns the widgets.
        config.reset();
        ui.reset();
        window.reset();
    }

    void widgetProperties_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        // Each row is named "object.property", for example "m_tabWidget.count", so a failing row
        // names what it checked.
        const auto row = [](const char *name, const char *cls, const char *property,
                            const QVariant &expected) {
            QTest::addRow("%s.%s", name, property) << name << cls << property << expected;
        };
        // Shared by the two duration fields that show days, hours, minutes and seconds.
        const QString duration = "yy'd' hh'h'mm'm'ss's'";
        // frame
        row("MainWindow", "QMainWindow", "size", QSize(1526, 1040));
        // The calibration page it showed is the calibration tab's own form now.
        row("m_tabWidget", "QTabWidget", "currentIndex", 0);
        // Nine pages: Home plus the eight pages Build inserts.
        row("m_tabWidget", "QTabWidget", "count", 9);
        row("m_treeWidgetLogger", "QTreeWidget", "selectionMode",
            int(QAbstractItemView::ExtendedSelection));
        // 0 is QDockWidget::NoDockWidgetFeatures, so the dock cannot be closed, moved or floated.
        row("m_dockWidgetFile", "QDockWidget", "features", 0);
        row("m_dockWidgetFile", "QDockWidget", "minimumSize", QSize(290, 125));
        row("m_dockWidgetFile", "QDockWidget", "windowTitle", "Data Loggers / Files");
        row("m_mainToolBar", "QToolBar", "iconSize", QSize(48, 48));
        row("m_mainToolBar", "QToolBar", "movable", false);
        row("m_mainToolBar", "QToolBar", "floatable", false);
        row("m_actionNew_Tor", "QAction", "visible", false);
        row("m_actionReassessment", "QAction", "checkable", true);
        row("m_actionSaveTextFile", "QAction", "toolTip", "Save Text File");
        row("m_actionOpen", "QAction", "shortcut", QKeySequence("Ctrl+O"));
        // Home
        row("m_widgetWebHome", "QWebEngineView", "sizePolicy",
            QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        // Configure: alarms
        row("m_spinBoxConfAlarm_IH_L", "QDoubleSpinBox", "decimals", 1);
        row("m_spinBoxConfAlarm_IH_L", "QDoubleSpinBox", "singleStep", 0.1);
        row("m_spinBoxConfAlarm_ET_HH", "QDoubleSpinBox", "maximum", 100.0); // 99.99, 1 decimal
        row("m_horizontalSlider_IT_HH", "QSlider", "maximum", 100);
        row("m_horizontalSlider_IT_HH", "QSlider", "singleStep", 10);
        row("m_horizontalSlider_IT_L", "QSlider", "singleStep", 1);
        row("m_horizontalSlider_IT_L", "QSlider", "tickInterval", 10);
        row("m_horizontalSlider_IH_H", "QSlider", "maximum", 99);
        row("m_horizontalSlider_ET_HH", "QSlider", "minimumSize", QSize(120, 0));
        row("m_horizontalSlider_ET_L", "QSlider", "minimumSize", QSize(0, 0));
        row("m_checkBoxConfAlarm_ET_LL", "QCheckBox", "text", "Extra low");
        row("m_checkBoxConfAlarm_ET_LL", "QCheckBox", "layoutDirection", int(Qt::RightToLeft));
        row("m_timeEditConfAlarmTotalHumLL", "QDateTimeEdit", "displayFormat", duration);
        row("m_timeEditConfAlarmDelayIntTempHH", "QDateTimeEdit", "dateTime",
            QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        row("label_12", "QLabel", "text", "Consecutive");
        row("m_tabIntHum", "QWidget", "objectName", "m_tabIntHum");
        // Configure: start, stop, memory, general
        row("m_dateTimeEditConfInterval", "QDateTimeEdit", "displayFormat", duration);
        row("m_dateTimeEditConfStopDelay", "QDateTimeEdit", "displayFormat",
            "zzz'd' hh'h'mm'm'ss's'");
        row("m_dateTimeEditConfStopDelay", "QDateTimeEdit", "minimumDate", QDate(2000, 1, 1));
        row("m_dateTimeEditConfStopDelay", "QDateTimeEdit", "currentSection",
            int(QDateTimeEdit::MSecSection));
        row("m_dateTimeEditConfStopTime", "QDateTimeEdit", "buttonSymbols",
            int(QAbstractSpinBox::NoButtons));
        row("m_dateTimeEditConfStopTime", "QDateTimeEdit", "calendarPopup", true);
        row("m_dateTimeEditConfStartDelay", "QDateTimeEdit", "displayFormat", "yy'd' hh'h'mm'm'");
        row("m_dateTimeEditConfStartTempDelay", "QDateTimeEdit", "displayFormat", "hh'h'mm'm'");
        row("m_checkBoxConfStartTempDelay", "QLabel", "text", "with delay");
        row("m_checkBoxConfStopTime", "QCheckBox", "layoutDirection", int(Qt::LeftToRight));
        // 16777215 is Qt's QWIDGETSIZE_MAX, meaning the height is unbounded.
        row("m_spinBoxConfStartTemp", "QDoubleSpinBox", "maximumSize", QSize(75, 16777215));
        row("m_progressBarMem", "QProgressBar", "value", 24);
        row("m_labelBatt", "QLabel", "styleSheet", "image: url(:/Pictures/batt4.png);");
        row("m_labelConfStartStopArrow", "QLabel", "minimumSize", QSize(64, 106));
        row("m_lineEditConfPassword", "QLineEdit", "echoMode", int(QLineEdit::Password));
        row("m_lineEditConfPassword", "QLineEdit", "readOnly", true);
        row("m_labelConfMaxTrip", "QLabel", "text", "Max. Trip (65535)");
        row("m_dateEditConfCalDue", "QDateEdit", "displayFormat", "dd/MM/yyyy");
        row("m_comboBoxConfStartTemp", "QComboBox", "count", 0);
        row("m_pushButtonConfigureLogger", "QPushButton", "minimumSize", QSize(0, 48));
        row("line_2", "QFrame", "frameShape", int(QFrame::HLine));
        row("m_groupBoxConfAlarm", "QGroupBox", "flat", true);
        // Graph and Data
        row("m_widgetGraph", "QCustomPlot", "sizePolicy",
            QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding));
        row("m_tableWidgetMultiStat", "QTableWidget", "maximumSize", QSize(16777215, 100));
        row("m_dateTimeEditReassessmentStop", "QDateTimeEdit", "displayFormat",
            "dd/MM/yyyy hh:mm:ss");
        row("m_pushButtonReassessmentUpdateData", "QPushButton", "text", "Save and Update Data");
        row("m_groupBoxMultiStat", "QGroupBox", "alignment", int(Qt::AlignCenter));
        // 0 is QAbstractItemView::NoEditTriggers, so the table's cells cannot be edited in place.
        row("m_tableWidgetTable", "QTableWidget", "editTriggers", 0);
        row("m_tableWidgetTable", "QTableWidget", "alternatingRowColors", true);
        row("m_tableWidgetTable", "QTableWidget", "selectionBehavior",
            int(QAbstractItemView::SelectRows));
        // Template
        row("m_pushButtonTemplate_17", "QPushButton", "checkable", true);
        row("m_pushButtonTemplate_17", "QPushButton", "minimumSize", QSize(132, 132));
        row("m_pushButtonTemplate_30", "QPushButton", "iconSize", QSize(128, 128));
        row("m_labelTemplateButton_30", "QLabel", "text", "...");
        row("m_pushButtonTemplateButtonEdit", "QPushButton", "minimumSize", QSize(38, 32));
        row("m_pushButtonTemplateButtonEdit", "QPushButton", "text", "");
        row("m_labelTemplateButtonInfo", "QLabel", "styleSheet", "color: rgb(200, 0, 0);");
        row("m_checkBoxTemplateButtonAdmin", "QCheckBox", "text", "Admin");
        // User / Admin
        row("m_lineEditUserAdminPassword", "QLineEdit", "echoMode", int(QLineEdit::Password));
        row("m_lineEditUserAdminPassword2", "QLineEdit", "echoMode", int(QLineEdit::Password));
        // Tied to the class constant, so the form's limit and the password length the class uses
        // stay the same.
        row("m_lineEditUserAdminPassword2", "QLineEdit", "maxLength",
            CUserAdmin::kPasswordMaxLength);
        row("m_lineEditUserAdminTimeOut", "QLineEdit", "maxLength", 4);
        row("m_spinBoxUserAdminPassDuration", "QSpinBox", "maximum", 365);
        row("m_radioButtonUserAdminActiveNo", "QRadioButton", "autoExclusive", false);
        row("m_plainTextEditUserAdminAudit", "QPlainTextEdit", "readOnly", true);
        row("label_38", "QLabel", "text", "Re-enter password:");
        row("m_dateTimeEditUserAdminPassExp", "QDateTimeEdit", "displayFormat", "hh:mm dd/MM/yyyy");
        row("m_listWidgetUserAdminList", "QListWidget", "maximumSize", QSize(186, 16777215));
        // Production
        row("m_widgetGraphProd", "QCustomPlot", "objectName", "m_widgetGraphProd");
        row("m_lineEditProdTempMin", "QLineEdit", "maximumSize", QSize(50, 16777215));
        row("m_labelProdInfo", "QLabel", "text", "...");
        row("m_checkBoxProdCheckTime", "QCheckBox", "text", "Check Date and Time <60s");
        row("m_comboBoxProdDeviceType", "QComboBox", "count", 0);
        // Calibration
        row("m_spinBoxCalNbPoints", "QSpinBox", "maximum", 8);
        row("m_spinBoxCalOffsetHum", "QDoubleSpinBox", "minimum", -100.0);
        row("m_spinBoxCalOffsetHum", "QDoubleSpinBox", "maximum", 99.99);
        row("m_spinBoxCalOffsetHum", "QDoubleSpinBox", "singleStep", 0.01);
        row("m_dateEditCalRepDue", "QDateEdit", "displayFormat", "MM/dd/yyyy");
        row("m_dateEditCalRepDue", "QDateEdit", "calendarPopup", true);
        row("m_radioButtonCalTemp", "QRadioButton", "checked", true);
        row("m_radioButtonCalHum", "QRadioButton", "checked", false);
        row("m_pushButtonCalSet", "QPushButton", "checkable", true);
        row("m_pushButtonCalMatch", "QPushButton", "text", "Get");
        row("m_pushButtonCalGetSetConf", "QPushButton", "toolTip", "Get, Set & Configure");
        row("label_23", "QLabel", "text", QString::fromUtf8("Stability +/-(\u00b0C):"));
        row("m_tableWidgetCal", "QTableWidget", "selectionMode",
            int(QAbstractItemView::SingleSelection));
        row("m_tabWidgetCalibration", "QTabWidget", "currentIndex", 0);
        // Debug
        row("m_pushButtonDebugCHeckUpgrade", "QPushButton", "text", "Check Upgrade");
        row("m_dateEditDebugStatementBatchDate", "QDateEdit", "displayFormat", "MM/dd/yyyy");
        row("m_dateEditDebugStatementBatchDate", "QDateEdit", "calendarPopup", false);
        row("m_listWidgetDebugInfo", "QListWidget", "count", 0);
    }
    void widgetProperties()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        // findChild searches only descendants, so the row for the window itself resolves to the
        // window directly.
        QObject *object = name == "MainWindow" ? window.get() : window->findChild<QObject *>(name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(QString(object->metaObject()->className()), className);
        const QVariant actual = object->property(qPrintable(property));
        // An invalid result means the object has no property of that name. Checking this first
        // gives a clear failure instead of a confusing comparison.
        QVERIFY2(actual.isValid(), qPrintable(property));
        // Enum and flag properties come back typed as their own enum. Converting both sides to int
        // compares the numbers; string rows get the same treatment through toString. Other values,
        // such as sizes, booleans, doubles, size policies and key sequences, are compared as
        // variants.
        if (expected.type() == QVariant::Int)
            QCOMPARE(actual.toInt(), expected.toInt());
        else if (expected.type() == QVariant::String)
            QCOMPARE(actual.toString(), expected.toString());
        else
            QCOMPARE(actual, expected);
    }

    void pagesInOrder()
    {
        const QStringList titles = {"Home",         "Configure",  "Graph",       "Data", "Template",
                                    "User / Admin", "Production", "Calibration", "Debug"};
        QCOMPARE(ui->m_tabWidget->count(), titles.size());
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(ui->m_tabWidget->tabText(i), titles.at(i));
        // Home stays current after the eight inserts, which shows that Build's restore of the
        // shown page worked.
        QCOMPARE(ui->m_tabWidget->currentWidget(), ui->m_tabHome);
        // Pages of inner tab widgets inside two tab forms, which come from those forms rather than
        // from the main form.
        QCOMPARE(config->m_tabWidgetAlarm->currentWidget(), config->m_tabIntTemp);
        QCOMPARE(config->m_tabWidgetAlarm->tabText(2), QString("Ext. Temp."));
        QCOMPARE(calibration.m_tabWidgetCalibration->tabText(1), QString("PDF Report"));
    }

    void menusAndToolBar()
    {
        // Menu-bar order is File, Logger, Help, Edit, with Edit last.
        QCOMPARE(EntryTexts(ui->menuBar), QStringList({"File", "Logger", "Help", "Edit"}));
        QCOMPARE(EntryTexts(ui->menuFile),
                 QStringList({"New", "Open", "Save", "Save As...", "Save Text", "Save Excel",
                              "Save PDF", "|", "Close this file", "Close All Files", "|",
                              "User / Admin Backup", "User / Admin Restore", "Logout", "|", "About",
                              "Preferences...", "Quit"}));
        QCOMPARE(EntryTexts(ui->menuNew),
                 QStringList({"Tor", "Tak", "TakMu", "TakMuH", "TakLcd", "TakLcdMu", "TakLcdMuH",
                              "TakLcdMuE", "TakLcdMuEL", "uJar"}));
        // Only the size of Help is pinned, not its entries.
        QCOMPARE(EntryTexts(ui->menuHelp).size(), 9);
        QCOMPARE(EntryTexts(ui->menuLogger).first(), QString("Program Logger"));
        QCOMPARE(EntryTexts(ui->m_mainToolBar),
                 QStringList({"Open", "Save", "Save Text", "Save Excel", "Save PDF", "Device list",
                              "|", "Program Logger", "|", "Preferences...", "Logout", "|"}));
        // The toolbar sits on the left and may only go there.
        QCOMPARE(window->toolBarArea(ui->m_mainToolBar), Qt::LeftToolBarArea);
        QCOMPARE(ui->m_mainToolBar->allowedAreas(), Qt::LeftToolBarArea);
        QCOMPARE(window->dockWidgetArea(ui->m_dockWidgetFile), Qt::LeftDockWidgetArea);
        // Close and Debug are actions with no menu or toolbar showing them.
        QVERIFY(ui->m_actionClose->associatedWidgets().isEmpty());
        QVERIFY(ui->m_actionDebug->associatedWidgets().isEmpty());
        // Equal cache keys mean Save As uses the same icon data as Save.
        QCOMPARE(ui->m_actionSave_As->icon().cacheKey(), ui->m_actionSave->icon().cacheKey());
    }

    void deviceTreeHeader()
    {
        // The logger tree names three columns but hides its header.
        QTreeWidgetItem *header = ui->m_treeWidgetLogger->headerItem();
        QCOMPARE(header->text(0), QString("Type"));
        QCOMPARE(header->text(1), QString("Name"));
        QCOMPARE(header->text(2), QString("Serial"));
        QVERIFY(ui->m_treeWidgetLogger->isHeaderHidden());
        QVERIFY(data.m_tableWidgetTable->verticalHeader()->isHidden());
    }

    void picturesOfTheFormExist()
    {
        // Each action with an icon must render at the toolbar's 48-pixel size, which catches icons
        // whose image can't be loaded.
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->icon().isNull())
                continue;
            QVERIFY2(!action->icon().pixmap(48, 48).isNull(), qPrintable(action->objectName()));
        }
        // Images not reached through any action's icon, such as the battery picture set by
        // m_labelBatt's style sheet.
        for (const char *path :
             {":/Pictures/batt4.png", ":/Pictures/enable.png", ":/Pictures/cancel.png",
              ":/Pictures/edit.png", ":/Pictures/process.png", ":/Pictures/arrow_cycle.png"})
            QVERIFY2(!QPixmap(path).isNull(), path);
    }

    void focusChainRuns_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Each row says that, in tab order, the first widget after from and its own children is
        // to.
        QTest::newRow("user page start") << "m_listWidgetUserAdminList"
                                         << "m_lineEditUserAdminUserName";
        QTest::newRow("start side before stop side") << "m_dateTimeEditConfStartTempDelay"
                                                     << "m_dateTimeEditConfStopTime";
        QTest::newRow("report window") << "m_checkBoxReassessmentStop"
                                       << "m_checkBoxReassessmentStart";
        QTest::newRow("template panel") << "m_pushButtonTemplate_9"
                                        << "m_checkBoxTemplateButtonAdmin";
        QTest::newRow("calibration page") << "m_pushButtonCalClose"
                                          << "m_lineEditCalId";
        QTest::newRow("calibration report") << "m_pushButtonCalRepAuto"
                                            << "m_tableWidgetCalRepLoggerList";
        QTest::newRow("production page") << "m_checkBoxProdReadSensor"
                                         << "m_checkBoxProdCheckVersion";
        QTest::newRow("debug run") << "m_pushButtonDebugSavePDF"
                                   << "m_listWidgetDebugInfo";
        QTest::newRow("chain end") << "m_timeEditConfAlarmDelayIntTempH"
                                   << "m_timeEditConfAlarmDelayIntTempL";
    }
    void focusChainRuns()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QWidget *first = window->findChild<QWidget *>(from);
        QVERIFY(first);
        // Widgets inside from, such as a spin box's inner line edit, are skipped, so the check is
        // against the next separate widget.
        QWidget *next = first->nextInFocusChain();
        while (first->isAncestorOf(next))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), to);
    }

    // One key, one owner: Ctrl+P reaches Preferences, Enter the Enable button.
    void sharedKeysHaveOneOwner()
    {
        // Ctrl+P belongs only to Preferences; Program Logger has no shortcut.
        QCOMPARE(ui->m_actionPreferences->shortcut(), QKeySequence("Ctrl+P"));
        QVERIFY(ui->m_actionProgramLogger->shortcut().isEmpty());
        // Only Enable answers Enter; Disable and Edit have no key.
        QCOMPARE(templates.m_pushButtonTemplateButtonEnable->shortcut(), QKeySequence("Enter"));
        QVERIFY(templates.m_pushButtonTemplateButtonDisable->shortcut().isEmpty());
        QVERIFY(templates.m_pushButtonTemplateButtonEdit->shortcut().isEmpty());

        // The Template page must be visible for its Enable button's shortcut to fire.
        ui->m_tabWidget->setCurrentWidget(ui->m_tabWidget->findChild<QWidget *>("m_tabTemplate"));
        window->show();
        window->activateWindow();
        // Shortcuts need the active window; the test fails if the window does not become active in
        // time.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QSignalSpy preferences(ui->m_actionPreferences, &QAction::triggered);
        QSignalSpy program(ui->m_actionProgramLogger, &QAction::triggered);
        QSignalSpy open(ui->m_actionOpen, &QAction::triggered);
        QSignalSpy enable(templates.m_pushButtonTemplateButtonEnable, &QPushButton::clicked);
        // If two actions shared Ctrl+P, Qt would treat the key as ambiguous and trigger neither,
        // so Preferences firing once shows it has one owner. Ctrl+O checks that Open's shortcut
        // still works in the same window.
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_Enter);
        QCOMPARE(preferences.count(), 1);
        QCOMPARE(program.count(), 0);
        QCOMPARE(open.count(), 1);
        QTRY_COMPARE(enable.count(), 1); // a button's shortcut clicks it after a short delay
    }

    void germanTranslation()
    {
        // The translator is loaded from the app's resources and must load before it is installed.
        QTranslator translator;
        QVERIFY(translator.load(":/Lang/VorixManager_de.qm"));
        // Installed only while Build runs, so setupUi picks up the German texts. It is removed
        // before the local translator is destroyed, and the texts already set stay German.
        QCoreApplication::installTranslator(&translator);
        Build();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(ui->menuFile->title(), QString("Datei"));
        QCOMPARE(ui->m_actionOpen->text(), QString::fromUtf8("\u00d6ffnen"));
        QCOMPARE(ui->m_tabWidget->tabText(1), QString("Konfigurieren"));
        // The translation also changes the date format, to the German day.month.year form.
        QCOMPARE(config->m_dateEditConfCalDate->displayFormat(), QString("dd.MM.yyyy"));
        // Texts that are the same in German, so they must come out unchanged.
        QCOMPARE(ui->m_treeWidgetLogger->headerItem()->text(0), QString("Type"));
        QCOMPARE(ui->m_tabWidget->tabText(2), QString("Graph"));
    }
};

// Registers the class with the suite; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
TALVERIN_TEST(MainWindowFormTest)
#include "MainWindowFormTest.moc"
