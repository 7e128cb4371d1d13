#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/StartedState.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "loggers/CTakLcd.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "ui_MainWindow.h"

#include <QDateTimeEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The TakLcd's report window: bit 0 of the word at 276 applies it; its first and last records
// at 280 and 282.
constexpr int kWindowFlags = 276;
constexpr int kWindowFirst = 280;
constexpr int kWindowLast = 282;

} // namespace

// The families' form code shows a logger on a form with no window behind it and no application
// object, only the core's state.
class FormWithoutWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;

private slots:
    void initTestCase() { app = std::make_unique<StartedState>(); }

    // The report window's times are shown without being heard as the user's edits.
    void reportWindowIsShownOnABareForm()
    {
        QTemporaryDir folder;
        const QString path = WriteFileIn(folder, "LOG.VXL", LoggerFile(17, "LC000003"));
        auto model = std::make_shared<CTakLcd>(app.get());
        QVERIFY(model->ReadFile(path, false));
        ImageBytes::SetU8(model->image, kWindowFlags, 0x01);
        ImageBytes::SetU16(model->image, kWindowFirst, 1);
        ImageBytes::SetU16(model->image, kWindowLast, 2);
        LoggerRecord record;
        record.takLcd = model;
        record.modelCode = 17;
        model->ToRecording(&record);
        record.startTime = kLoggerFileStart;
        record.interval = 60;

        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        QSignalSpy startEdited(ui.m_dateTimeEditReassessmentStart, &QDateTimeEdit::dateTimeChanged);
        QSignalSpy stopEdited(ui.m_dateTimeEditReassessmentStop, &QDateTimeEdit::dateTimeChanged);
        model->ConfigToUi(&ui, &record);
        QVERIFY(ui.m_checkBoxReassessmentStart->isChecked());
        QCOMPARE(ui.m_dateTimeEditReassessmentStart->dateTime(), record.startTime.addSecs(60));
        QCOMPARE(ui.m_dateTimeEditReassessmentStop->dateTime(), record.startTime.addSecs(120));
        QCOMPARE(startEdited.count(), 0);
        QCOMPARE(stopEdited.count(), 0);
    }
};

TALVERIN_TEST(FormWithoutWindowTest)
#include "FormWithoutWindowTest.moc"
