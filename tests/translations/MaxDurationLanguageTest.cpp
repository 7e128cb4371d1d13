#include "common/ConfigTabForm.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

constexpr int kItalian = 6;

// The longest recording of the record's memory at interval seconds as the configuration tab shows
// it in Italian, whose day is "g": the capacity (u16 at 66) times the interval, over the words a
// sample takes.
QString ItalianMaximum(LoggerRecord &record, qint64 interval)
{
    qint64 seconds = ImageBytes::U16(ImageOf(record), 66) * interval;
    if (record.wordsPerSample > 0)
        seconds /= record.wordsPerSample;
    return QString::asprintf("(=%03lldg %02lldh%02lldm%02llds max.)", seconds / 86400,
                             seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

} // namespace

// The longest recording the configuration tab shows beside the interval is in the interface's
// language on every family's way to it: a new file of the family shown, and an interval typed.
class MaxDurationLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void maximumInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("typed");
        for (const char *action :
             {"m_actionNew_TakLcd", "m_actionNew_TakLcdMu", "m_actionNew_TakMu"})
            for (const bool typed : {false, true})
                QTest::addRow("%s, %s", action, typed ? "interval typed" : "new file")
                    << QString(action) << typed;
    }
    void maximumInTheInterfaceLanguage()
    {
        QFETCH(QString, action);
        QFETCH(bool, typed);
        QTranslator italian;
        QVERIFY(italian.load(":/Lang/VorixManager_it.qm"));
        QCoreApplication::installTranslator(&italian);
        QTemporaryDir home;
        {
            MainWindow window;
            CMainApp &app = *PartsOf(window).mainApp;
            app.timer1Sec->stop();
            app.settings.HomePath = home.path();
            app.settings.language = kItalian;
            Ui_MainWindow *ui = window.Form();
            window.findChild<QAction *>(action)->trigger();
            window.Timer();
            LoggerRecord &record = app.loggers.last();
            QLabel *maximum = ConfigOf(ui)->m_labelConfDurationMax;
            if (!typed) {
                QCOMPARE(maximum->text(),
                         ItalianMaximum(record, ImageBytes::U32(ImageOf(record), 12)));
            } else {
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                ui->m_tabWidget->setCurrentWidget(ConfigPageOf(ui));
                QDateTimeEdit *interval = ConfigOf(ui)->m_dateTimeEditConfInterval;
                interval->setFocus();
                // Two minutes typed over the days' figures, each section whole.
                QTest::keyClick(interval, Qt::Key_Home);
                QTest::keyClick(interval, Qt::Key_Right, Qt::ShiftModifier);
                QTest::keyClick(interval, Qt::Key_Right, Qt::ShiftModifier);
                QTest::keyClicks(interval, "00000200");
                QTest::keyClick(interval, Qt::Key_Return);
                QCOMPARE(maximum->text(), ItalianMaximum(record, 120));
            }
        }
        QCoreApplication::removeTranslator(&italian);
    }
};

TALVERIN_TEST(MaxDurationLanguageTest)
#include "MaxDurationLanguageTest.moc"
