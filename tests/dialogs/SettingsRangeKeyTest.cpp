#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Widgets.h"
#include "common/WindowParts.h"

#include "dialogs/CSettings.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcd.h"
#include "loggers/ImageBytes.h"
#include "mainwindow/MainWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <memory>

// The preferences edit the report ranges of the logger they were opened for, found again by its
// record key at each edit: once that record has left the list, an edit changes no model (neither
// the gone one's nor a same-serial twin's read afresh in its place, nor a second logger's) and a
// box says so once.
class SettingsRangeKeyTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    CMainApp *app = nullptr;

    // A TakLcd record of serial and data file, with an image of 100 samples.
    LoggerRecord TakLcdRecord(const QString &serial, const QString &filePath)
    {
        LoggerRecord record;
        record.modelCode = 17;
        record.serial = serial;
        record.filePath = filePath;
        record.name = serial;
        record.sensorRange[0] = -40;
        record.sensorRange[1] = 80;
        record.model = std::make_shared<CTakLcd>(app);
        record.ModelAs<CTakLcd>()->image = QByteArray(512, 0);
        ImageBytes::SetText(record.ModelAs<CTakLcd>()->image, 181, 17, serial);
        ImageBytes::SetU16(record.ModelAs<CTakLcd>()->image, 64, 100);
        return record;
    }

    // Types value into the spin box as a user does.
    static void TypeInto(QSpinBox *spin, int value)
    {
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::number(value));
    }

private slots:
    void init()
    {
        TestSupport::ClearSettingsStore();
        window = std::make_unique<MainWindow>();
        app = PartsOf(*window).mainApp;
        // The records have no volumes: the poll would remove them before the test does.
        app->timer1Sec->stop();
    }
    void cleanup() { window.reset(); }

    void editOfAGoneLoggerChangesNothing_data()
    {
        QTest::addColumn<bool>("twin");
        QTest::newRow("gone") << false;
        QTest::newRow("same-serial twin in its place") << true;
    }
    void editOfAGoneLoggerChangesNothing()
    {
        QFETCH(bool, twin);
        app->loggers << TakLcdRecord("SN-1", "/media/a/DATA.VXL")
                     << TakLcdRecord("SN-2", "/media/b/DATA.VXL");
        const LoggerRecord kept = app->loggers.first();
        const LoggerRecord second = app->loggers.last();
        CSettings dialog(*app, PartsOf(*window).graphTab, &app->settings, RecordKey::Of(kept));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *top = Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY1");
        QVERIFY(top->isEnabled());

        app->loggers.removeFirst();
        if (twin)
            app->loggers << TakLcdRecord("SN-1", "/media/a/DATA.VXL");
        DialogAnswerer answerer;
        answerer.Press(QMessageBox::Ok);
        TypeInto(top, 33);
        QTRY_COMPARE(answerer.texts.size(), 1);
        QCOMPARE(answerer.texts.first(),
                 QString("SN-1 was disconnected or closed: its report ranges were left as they "
                         "were."));
        QCOMPARE(answerer.Pending(), 0);
        QVERIFY(!top->isEnabled());
        QVERIFY(!Child<QCheckBox>(dialog, "m_checkBoxManualRange1")->isEnabled());
        QVERIFY(!kept.ModelAs<CTakLcd>()->pdfRange1Set);
        QVERIFY(!second.ModelAs<CTakLcd>()->pdfRange1Set);
        if (twin)
            QVERIFY(!app->loggers.last().ModelAs<CTakLcd>()->pdfRange1Set);

        // Told once: taking the range from the graph changes nothing and says nothing again.
        Child<QPushButton>(dialog, "m_pushButtonPdfRangeGetFromGraph1")->click();
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(!kept.ModelAs<CTakLcd>()->pdfRange1Set);
    }

    // While the logger is listed the edit reaches its model and no other, whichever is current.
    void editReachesTheKeyedLoggerOnly()
    {
        app->loggers << TakLcdRecord("SN-1", "/media/a/DATA.VXL")
                     << TakLcdRecord("SN-2", "/media/b/DATA.VXL");
        app->MakeCurrent(0);
        CSettings dialog(*app, PartsOf(*window).graphTab, &app->settings,
                         RecordKey::Of(app->loggers.last()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        DialogAnswerer answerer;
        TypeInto(Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY1"), 33);
        QTRY_VERIFY(app->loggers.last().ModelAs<CTakLcd>()->pdfRange1Set);
        QCOMPARE(app->loggers.last().ModelAs<CTakLcd>()->pdfRangeMaxY1, 33.0);
        QVERIFY(!app->loggers.first().ModelAs<CTakLcd>()->pdfRange1Set);
        QVERIFY(answerer.texts.isEmpty());
    }

    // The box that tells of the gone logger is a loop of its own: the preferences closed inside
    // it are closed once it is answered, and nothing else happens.
    void closedWhileTheBoxIsOpen()
    {
        app->loggers << TakLcdRecord("SN-1", "/media/a/DATA.VXL");
        const LoggerRecord kept = app->loggers.first();
        CSettings dialog(*app, PartsOf(*window).graphTab, &app->settings, RecordKey::Of(kept));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        app->loggers.clear();
        DialogAnswerer answerer;
        answerer.beforeAnswer = [&dialog](QDialog *) { dialog.reject(); };
        answerer.Press(QMessageBox::Ok);
        TypeInto(Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMinY1"), 5);
        QTRY_COMPARE(answerer.Pending(), 0);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(!kept.ModelAs<CTakLcd>()->pdfRange1Set);
    }
};

TALVERIN_TEST(SettingsRangeKeyTest)
#include "SettingsRangeKeyTest.moc"
