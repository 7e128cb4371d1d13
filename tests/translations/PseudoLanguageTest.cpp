/*
 * Runs the main window and its dialogs under a PseudoLanguage object and reports every shown text
 * with words outside the pseudo language's marks. ShownTexts reads what each kind of widget shows,
 * ActionTexts walks the menu tree and PlotTexts reads a plot's axes, legend and titles.
 * UnmarkedTexts runs PseudoLanguage::UnmarkedWords over each visible widget, skipping those named
 * in kNameLists. UnmarkedDialogTexts repeats that for every page of every tab widget in a dialog.
 * Each test keeps its PseudoLanguage alive from before the window is built until after the checks
 * end.
 */
#include "common/PseudoLanguage.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "dialogs/CAbout.h"
#include "dialogs/CFirmware.h"
#include "dialogs/CLcdMenu.h"
#include "dialogs/CPass.h"
#include "dialogs/CPassAsk.h"
#include "dialogs/CSettings.h"
#include "dialogs/CTemplateButton.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdminNewPass.h"
#include "useradmin/CUserAdminPass.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <qcustomplot.h>

namespace {

// Collects visible actions' texts depth first, descending into submenus; a hidden action is
// skipped before the recursion, so its submenu is skipped too.
QStringList ActionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (!action->isVisible())
            continue;
        texts << action->text();
        if (action->menu() != nullptr)
            texts << ActionTexts(action->menu()->actions());
    }
    return texts;
}

QStringList PlotTexts(QCustomPlot *plot)
{
    QStringList texts;
    // Only visible axes give their label, so a hidden axis's label is never checked.
    for (QCPAxis *axis : plot->axisRect()->axes())
        if (axis->visible())
            texts << axis->label();
    // Only legend items that stand for a plottable are read; their text is the plottable's name.
    for (int i = 0; i < plot->legend->itemCount(); ++i)
        if (auto *item = qobject_cast<QCPPlottableLegendItem *>(plot->legend->item(i)))
            texts << item->plottable()->name();
    // Titles are text elements placed in the plot's top layout.
    for (int i = 0; i < plot->plotLayout()->elementCount(); ++i)
        if (const auto *title = qobject_cast<QCPTextElement *>(plot->plotLayout()->elementAt(i)))
            texts << title->text();
    return texts;
}

// What a user reads on a shown widget.
QStringList ShownTexts(QWidget *widget)
{
    // The widget matches at most one of the first six kinds. The tab bar, combo box, table and
    // tree checks stand on their own and add to what was gathered. A line edit gives only its
    // placeholder, not its content.
    QStringList texts;
    if (const auto *label = qobject_cast<QLabel *>(widget))
        texts << label->text();
    else if (const auto *button = qobject_cast<QAbstractButton *>(widget))
        texts << button->text();
    else if (const auto *box = qobject_cast<QGroupBox *>(widget))
        texts << box->title();
    else if (const auto *bar = qobject_cast<QProgressBar *>(widget))
        texts << bar->text();
    else if (const auto *edit = qobject_cast<QLineEdit *>(widget))
        texts << edit->placeholderText();
    else if (auto *plot = qobject_cast<QCustomPlot *>(widget))
        texts << PlotTexts(plot);
    if (const auto *tabs = qobject_cast<QTabBar *>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    if (const auto *combo = qobject_cast<QComboBox *>(widget))
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    if (const auto *table = qobject_cast<QTableWidget *>(widget)) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *header = table->horizontalHeaderItem(column);
            // Header texts count only while the horizontal header is shown, but every cell's text
            // is read either way.
            if (header != nullptr && table->horizontalHeader()->isVisible())
                texts << header->text();
            for (int row = 0; row < table->rowCount(); ++row)
                if (const QTableWidgetItem *item = table->item(row, column))
                    texts << item->text();
        }
    }
    if (const auto *tree = qobject_cast<QTreeWidget *>(widget)) {
        // The header condition sits in the loop test, so a hidden header adds no column at all.
        for (int column = 0; column < tree->columnCount() && !tree->isHeaderHidden(); ++column)
            texts << tree->headerItem()->text(column);
        // const_cast is needed because QTreeWidgetItemIterator takes a non-const tree.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
            for (int column = 0; column < tree->columnCount(); ++column)
                texts << (*it)->text(column);
    }
    return texts;
}

// Names that stay as they are: the languages, each in one fixed form, and the time zones by
// their identifiers and countries.
const QStringList kNameLists{"m_comboBoxLanguage", "m_comboBoxTimeZone",
                             "m_labelTimeZoneDescription"};

// What a shown window holds outside the pseudo language's marks, one line per text.
QStringList UnmarkedTexts(QWidget *window, const QList<QPair<QString, QStringList>> &extra = {})
{
    // Extra entries, such as the menu texts, are checked the same way as widgets and are reported
    // under the name given with them.
    QList<QPair<QString, QStringList>> shown = extra;
    // findChildren searches the whole tree, but widgets that are not visible are dropped. For that
    // reason a tab widget's other pages must be made current before they are checked.
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->isVisible() && !kNameLists.contains(widget->objectName()))
            shown.append({widget->objectName(), ShownTexts(widget)});
    QStringList untranslated;
    for (const auto &[where, texts] : shown)
        for (const QString &text : texts)
            if (const QStringList words = PseudoLanguage::UnmarkedWords(text); !words.isEmpty())
                untranslated << QString("%1 in %2: \"%3\"").arg(words.join(' '), where, text);
    return untranslated;
}

// The same for a dialog, shown page by page.
QStringList UnmarkedDialogTexts(QDialog *dialog)
{
    dialog->show();
    QStringList untranslated;
    const QList<QTabWidget *> pages = dialog->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : pages)
        for (int page = 0; page < tabs->count(); ++page) {
            // Making the page current shows its widgets, so the next scan sees them.
            tabs->setCurrentIndex(page);
            untranslated << UnmarkedTexts(dialog);
        }
    // This final scan also covers dialogs that have no tab widget. On a dialog with pages it
    // repeats the last page, and callers later drop those duplicate lines.
    untranslated << UnmarkedTexts(dialog);
    dialog->hide();
    for (QString &line : untranslated)
        line.prepend(dialog->metaObject()->className() + QString(": "));
    return untranslated;
}

} // namespace

// The window run in a pseudo language: every text it shows went through a translation call.
class PseudoLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These settings are stored before any window is built, so every test starts from them.
        // cleanupTestCase clears them at the end.
        TestSupport::StoreOfflineSettings();
        TestSupport::StoreSetting("appVersion", TALVERIN_VERSION);
        TestSupport::StoreSetting("modeTemplateEnable", 1);
    }

    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void everyShownTextTranslated()
    {
        PseudoLanguage pseudo;
        QTemporaryDir folder;
        QStringList untranslated;
        {
            MainWindow window;
            CMainApp &app = *PartsOf(window).mainApp;
            // The one-second timer is stopped, and the test drives updates itself with
            // window.Timer().
            app.timer1Sec->stop();
            // Every section of the data table: configuration, alarms, summary and readings.
            app.settings.dataStatus = 0x0F;
            window.show();
            Ui_MainWindow *ui = window.Form();
            // A logger file is written for each model and opened as if it came from the command
            // line. Every main tab is then made current and scanned.
            for (const quint16 model : {17, 16, 33, 18}) {
                const QString path = folder.filePath(QString("M%1.VXL").arg(model));
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(LoggerFile(model, "AB123456"));
                file.close();
                PartsOf(window).openActs->OpenCommandLineFile(path);
                window.Timer();
                for (int tab = 0; tab < ui->m_tabWidget->count(); ++tab) {
                    ui->m_tabWidget->setCurrentIndex(tab);
                    window.Timer();
                    // The menu bar's submenus are closed, so they are not visible widgets. Their
                    // texts are therefore passed in as an extra entry named "menu".
                    untranslated << UnmarkedTexts(&window,
                                                  {{"menu", ActionTexts(ui->menuBar->actions())}});
                }
            }
        }
        // The same unmarked text shows up on many tabs and for many files, so repeated lines are
        // merged into one.
        untranslated.removeDuplicates();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    }

    // Every dialog, every page of it.
    void everyDialogTranslated()
    {
        PseudoLanguage pseudo;
        QTemporaryDir folder;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        const QString path = folder.filePath("M18.VXL");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LoggerFile(18, "AB123456"));
        file.close();
        PartsOf(window).openActs->OpenCommandLineFile(path);
        window.Timer();
        // The Settings, Firmware and LCD menu dialogs need the opened logger's record, so the test
        // stops here if no record is current.
        LoggerRecord *record = app.CurrentRecord();
        QVERIFY(record != nullptr);
        QStringList untranslated;
        CSettings settings(app, PartsOf(window).graphTab, &app.settings, RecordKey::Of(*record));
        // Each dialog is built on the stack and checked right away. UnmarkedDialogTexts shows it,
        // scans it and hides it again.
        untranslated << UnmarkedDialogTexts(&settings);
        CFirmware firmware(&app, &window, *PartsOf(window).auditTrail, record);
        untranslated << UnmarkedDialogTexts(&firmware);
        CPass password(&window, QString(), false);
        untranslated << UnmarkedDialogTexts(&password);
        CPassAsk passwordAsk(&window, "secret", false);
        untranslated << UnmarkedDialogTexts(&passwordAsk);
        CLcdMenu lcdMenu(&window, record);
        untranslated << UnmarkedDialogTexts(&lcdMenu);
        CTemplateButton templateButton(0, TemplateButtonRecord(), &app.settings);
        untranslated << UnmarkedDialogTexts(&templateButton);
        CAbout about(&window);
        untranslated << UnmarkedDialogTexts(&about);
        CUserAdminPass login(&window);
        untranslated << UnmarkedDialogTexts(&login);
        CUserAdminNewPass newPassword(&window, "admin", QString());
        untranslated << UnmarkedDialogTexts(&newPassword);
        untranslated.removeDuplicates();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    }
};

TALVERIN_TEST(PseudoLanguageTest)
#include "PseudoLanguageTest.moc"
