#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/StartedState.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "configtab/ConfigPage.h"
#include "configtab/FamilyConfigUi.h"
#include "loggers/CTakLcd.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "report/RecordGraphInfo.h"
#include "ui_ConfigForm.h"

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

    // A logger whose image applies a report window over its first and last records fills a
    // bare form; the window the graph tab shows is read from the same record.
    void formIsFilledOnABareForm()
    {
        QTemporaryDir folder;
        const QString path = WriteFileIn(folder, "LOG.VXL", LoggerFile(17, "LC000003"));
        auto model = std::make_shared<CTakLcd>(app.get());
        QVERIFY(model->ReadFile(path, false));
        ImageBytes::SetU8(model->image, kWindowFlags, 0x01);
        ImageBytes::SetU16(model->image, kWindowFirst, 1);
        ImageBytes::SetU16(model->image, kWindowLast, 2);
        LoggerRecord record;
        record.model = model;
        record.modelCode = 17;
        model->ToRecording(&record);
        record.startTime = kLoggerFileStart;
        record.interval = 60;

        QWidget page;
        Ui_ConfigForm ui;
        ui.setupUi(&page);
        ConfigPage::ShownValues shown;
        FamilyConfigUi<CTakLcd>(*model, shown).ConfigToUi(&ui, &record);
        QCOMPARE(ui.m_lineEditConfDeviceSerial->text(), QString("LC000003"));
        // The graph's group reads the same image's window from the record.
        const ReassessmentWindow window = ReassessmentWindowOf(record);
        QVERIFY(window.enabled);
        QCOMPARE(window.start, 1);
        QCOMPARE(window.stop, 2);
    }
};

TALVERIN_TEST(FormWithoutWindowTest)
#include "FormWithoutWindowTest.moc"
