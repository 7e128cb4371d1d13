// Writing the logger PDF template of each family and patching it for the logger, as a
// configuration run does.
#include "tests/views/TableFixture.h"

#include "app/LanguageSetting.h"
#include "app/Resources.h"
#include "pdf/CPdf.h"
#include "platform/HeapTuning.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <benchmark/benchmark.h>

namespace {

// main sets this to a temporary directory before any benchmark runs, and every iteration
// overwrites the same temp.pdf in it.
QString outputFolder;

// A logger of the model with the identity and ranges its template shows.
LoggerRecord &AddLogger(TableFixture &fixture, quint16 model, bool humidity)
{
    LoggerRecord &record = fixture.Add(model, {});
    QByteArray &image = TableFixture::Image(record);
    // The name field's offset depends on the model: 444 for 33, 244 for 16 and 164 for any other.
    // The next two text fields follow at +17 and +34.
    const int name = model == 33 ? 444 : model == 16 ? 244 : 164;
    ImageBytes::SetText(image, name, 17, "Logger");
    ImageBytes::SetText(image, name + 17, 17, "LS9A0042");
    ImageBytes::SetText(image, name + 34, 33, "Cold room 4");
    ImageBytes::SetU8(image, 11, humidity ? 0x04 : 0x01);
    // The cast stores -40 as the 16-bit word 65496.
    ImageBytes::SetU16(image, 74, quint16(-40));
    ImageBytes::SetU16(image, 76, 80);
    // Only models 16 and 18 get this extra pair of words. They go at 154 and 156 for model 16, and
    // at 518 and 520 for model 18.
    if (model == 16 || model == 18) {
        ImageBytes::SetU16(image, model == 16 ? 154 : 518, 0);
        ImageBytes::SetU16(image, model == 16 ? 156 : 520, 100);
    }
    return record;
}

// Arguments: model code, humidity page (0 or 1), interface language (0 Chinese with its
// catalogue, 3 English).
void WriteAndPatchTemplate(benchmark::State &state)
{
    TableFixture fixture;
    fixture.app->settings.language = int(state.range(2));
    QTranslator catalogue;
    // Only language 0 loads the Chinese labels and installs the catalogue. The catalogue is a
    // local, so it stays installed through the whole timed loop.
    if (state.range(2) == 0) {
        fixture.app->InitChineseLabels();
        catalogue.load(TranslationResource(0));
        QCoreApplication::installTranslator(&catalogue);
    }
    LoggerRecord &record = AddLogger(fixture, quint16(state.range(0)), state.range(1) != 0);
    const QString path = outputFolder + "/temp.pdf";
    for (auto _ : state) {
        // A new CPdf is built in each iteration, so its construction is timed along with the
        // writing and the patching.
        CPdf pdf(fixture.app.get());
        QString status = pdf.CreateLoggerPdf(&record, path);
        // The English text of every patch result is appended to the creation status. Any non-empty
        // text ends the run as an error.
        VisitVxlModel(record, [&](auto &model) { status += model.PatchPdf(path).English(); });
        if (!status.isEmpty()) {
            state.SkipWithError(qPrintable(status));
            break;
        }
    }
}
// Each triple is {model, humidity page, language}. Only models 16 and 18 are run with the humidity
// page or in Chinese.
BENCHMARK(WriteAndPatchTemplate)
    ->Args({17, 0, 3})
    ->Args({33, 0, 3})
    ->Args({18, 0, 3})
    ->Args({18, 1, 3})
    ->Args({16, 0, 3})
    ->Args({16, 1, 3})
    ->Args({18, 0, 0})
    ->Args({18, 1, 0})
    ->Args({16, 0, 0})
    ->Args({16, 1, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    KeepFreedHeapMemory();
    QTemporaryDir home;
    QTemporaryDir output;
    // With HOME and XDG_CONFIG_HOME in a temporary directory, any settings written during the runs
    // stay out of the user's own.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    // The offscreen platform is chosen only when the caller has not set one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    outputFolder = output.path();
    // The application is created after the environment is set, because Qt reads the platform
    // choice when it is constructed.
    QApplication application(argc, argv);
    InitTalverinResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
