#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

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
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <qcustomplot.h>

namespace {

const QString kOpen = QStringLiteral("\u2039");
const QString kClose = QStringLiteral("\u203A");

// A language whose every translation is its source between marks: what the window shows
// outside the marks was built without a translation call.
class PseudoLanguage : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (source == nullptr || *source == '\0')
            return QString();
        return kOpen + QString::fromUtf8(source) + kClose;
    }
};

// Data of the test's logger files and names that no language translates.
const QStringList kNames{"TakLcd", "TakLcdMu", "TakMu", "oTub", "GMT", "Talverin", "Vorix"};

// Words of three or more letters a text holds outside the marks.
QStringList UnmarkedWords(QString text)
{
    static const QRegularExpression tag("<[^>]*>");
    static const QRegularExpression marked(kOpen + "[^" + kOpen + kClose + "]*" + kClose);
    static const QRegularExpression word("(?<![\\w./:\\\\])[A-Za-z]{3,}(?![\\w./\\\\])");
    text.remove(tag);
    for (QString previous; previous != text;) {
        previous = text;
        text.replace(marked, " ");
    }
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        if (!kNames.contains(found))
            words << found;
    }
    return words;
}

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
    for (QCPAxis *axis : plot->axisRect()->axes())
        if (axis->visible())
            texts << axis->label();
    for (int i = 0; i < plot->legend->itemCount(); ++i)
        if (auto *item = qobject_cast<QCPPlottableLegendItem *>(plot->legend->item(i)))
            texts << item->plottable()->name();
    for (int i = 0; i < plot->plotLayout()->elementCount(); ++i)
        if (const auto *title = qobject_cast<QCPTextElement *>(plot->plotLayout()->elementAt(i)))
            texts << title->text();
    return texts;
}

// What a user reads on a shown widget.
QStringList ShownTexts(QWidget *widget)
{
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
            if (header != nullptr && table->horizontalHeader()->isVisible())
                texts << header->text();
            for (int row = 0; row < table->rowCount(); ++row)
                if (const QTableWidgetItem *item = table->item(row, column))
                    texts << item->text();
        }
    }
    if (const auto *tree = qobject_cast<QTreeWidget *>(widget)) {
        for (int column = 0; column < tree->columnCount() && !tree->isHeaderHidden(); ++column)
            texts << tree->headerItem()->text(column);
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
            for (int column = 0; column < tree->columnCount(); ++column)
                texts << (*it)->text(column);
    }
    return texts;
}

} // namespace

// The window run in a pseudo language: every text it shows went through a translation call.
class PseudoLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::StoreSetting("serverUrl", "http://127.0.0.1:9");
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
        TestSupport::StoreSetting("appVersion", TALVERIN_VERSION);
        TestSupport::StoreSetting("modeTemplateEnable", 1);
    }

    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void everyShownTextTranslated()
    {
        PseudoLanguage pseudo;
        QCoreApplication::installTranslator(&pseudo);
        QTemporaryDir folder;
        QStringList untranslated;
        {
            MainWindow window;
            CMainApp &app = *window.mainApp;
            app.timer1Sec->stop();
            // Every section of the data table: configuration, alarms, summary and readings.
            app.settings.dataStatus = 0x0F;
            window.show();
            Ui_MainWindow *ui = window.Form();
            for (const quint16 model : {17, 16, 33, 18}) {
                const QString path = folder.filePath(QString("M%1.VXL").arg(model));
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(LoggerFile(model, "AB123456"));
                file.close();
                window.OpenCommandLineFile(path);
                window.Timer();
                for (int tab = 0; tab < ui->m_tabWidget->count(); ++tab) {
                    ui->m_tabWidget->setCurrentIndex(tab);
                    window.Timer();
                    QList<QPair<QString, QStringList>> shown{
                        {"menu", ActionTexts(ui->menuBar->actions())}};
                    for (QWidget *widget : window.findChildren<QWidget *>())
                        if (widget->isVisible())
                            shown.append({widget->objectName(), ShownTexts(widget)});
                    for (const auto &[where, texts] : shown)
                        for (const QString &text : texts)
                            if (const QStringList words = UnmarkedWords(text); !words.isEmpty())
                                untranslated << QString("%1 in %2: \"%3\"")
                                                    .arg(words.join(' '), where, text);
                }
            }
        }
        QCoreApplication::removeTranslator(&pseudo);
        untranslated.removeDuplicates();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    }
};

TALVERIN_TEST(PseudoLanguageTest)
#include "PseudoLanguageTest.moc"
