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

    // The report window's boxes and times, which the window shows on the graph tab, come back
    // from the form code with the image's first and last records.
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
        record.model = model;
        record.modelCode = 17;
        model->ToRecording(&record);
        record.startTime = kLoggerFileStart;
        record.interval = 60;

        QWidget page;
        Ui_ConfigForm ui;
        ui.setupUi(&page);
        ConfigPage::ShownValues shown;
        const ConfigPage::BeyondTab beyond =
            FamilyConfigUi<CTakLcd>(*model, shown).ConfigToUi(&ui, &record);
        QVERIFY(beyond.reassessment);
        QVERIFY(beyond.reassessment->start);
        QVERIFY(beyond.reassessment->stop);
        QVERIFY(beyond.reassessment->times);
        QCOMPARE(beyond.reassessment->times->first, record.startTime.addSecs(60));
        QCOMPARE(beyond.reassessment->times->second, record.startTime.addSecs(120));
    }
};

TALVERIN_TEST(FormWithoutWindowTest)
#include "FormWithoutWindowTest.moc"
