// Fuzz target: a logger PDF template read back by each family's preparation for its
// placeholders, then, when prepared, as the reference of the double check of that family's
// report.
#include "app/LanguageSetting.h"
#include "common/LoggerFiles.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerPdfFile.h"
#include "loggers/ModelDispatch.h"
#include "pdf/CPdf.h"

namespace {

// A logger of one family with the plot fields its template draws from, and its template.
struct TemplateLogger
{
    int language; // of the interface while the template is written and read back
    LoggerRecord record;
    QByteArray image; // as before the preparation
    QByteArray pdf;
    QByteArray report; // the prepared template, as a logger without data shows it
};

// The state the templates are written and read back in, apart from the other targets' as the
// interface language changes with the logger, with the user store the program starts with.
AppState &TemplateState()
{
    static StartedState *state = [] {
        FuzzSupport &support = FuzzSupport::Get();
        auto *state = new StartedState;
        state->settings.mktActivationEvergy = FuzzSupport::kActivationEnergy;
        state->userStore = support.users;
        return state;
    }();
    return *state;
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray &Image(LoggerRecord &record)
{
    QByteArray *image = nullptr;
    VisitVxlModel(record, [&image](auto &model) { image = &model.image; });
    return *image;
}

// Plot origin, height, first-line and step fields of the temperature page (and, at humidity,
// of the humidity page) where the family keeps them.
void SetPlotFields(QByteArray &image, quint16 code)
{
    const int plot = code == 33 ? 600 : code == 16 ? 356 : 314;
    const int lines = code == 33 ? 730 : code == 16 ? 486 : 444;
    const int step = code == 33 ? 787 : code == 16 ? 545 : 503;
    ImageBytes::SetU16(image, plot, 135);
    ImageBytes::SetU16(image, plot + 4, 312);
    ImageBytes::SetU16(image, lines, 60);
    ImageBytes::SetU8(image, step, 10);
    ImageBytes::SetU16(image, 74, quint16(-40));
    ImageBytes::SetU16(image, 76, 80);
    if (code == 16 || code == 18) {
        ImageBytes::SetU16(image, code == 16 ? 558 : 676, 135);
        ImageBytes::SetU8(image, code == 16 ? 747 : 865, 10);
        ImageBytes::SetU16(image, code == 16 ? 154 : 518, 0);
        ImageBytes::SetU16(image, code == 16 ? 156 : 520, 100);
    }
}

TemplateLogger MakeLogger(quint16 code, const QByteArray &file, int language = kLanguageEnglish)
{
    FuzzSupport &support = FuzzSupport::Get();
    AppState &app = TemplateState();
    app.settings.language = language;
    if (language == kLanguageChinese && app.cjkLabels.isEmpty())
        app.InitChineseLabels();
    TemplateLogger logger;
    logger.language = language;
    CreateModel(logger.record, code, &app);
    logger.record.modelCode = code;
    const QString path = support.Write("template.vxl", file);
    VisitVxlModel(logger.record, [&](auto &model) {
        model.ReadFile(path, true);
        model.ToRecording(&logger.record);
        model.Statistics(&logger.record, true);
    });
    SetPlotFields(Image(logger.record), code);
    const QString pdf = support.Path("template.pdf");
    CPdf(&app).CreateLoggerPdf(&logger.record, pdf);
    logger.image = Image(logger.record);
    logger.pdf = Bytes(pdf);
    VisitVxlModel(logger.record, [&](auto &model) { model.PatchPdf(pdf); });
    logger.report = Bytes(pdf);
    return logger;
}

// One logger of each family, TakLcdMu recording humidity too, and the two families with a
// Chinese path in Chinese (hexadecimal strings), built once for the run.
QList<TemplateLogger> &Loggers()
{
    static QList<TemplateLogger> loggers{
        MakeLogger(17, LoggerFile(17, "LS9A0042")),
        MakeLogger(18, HumidityLoggerFile("LS9A0043")),
        MakeLogger(16, LoggerFile(16, "LS9A0044")),
        MakeLogger(33, LoggerFile(33, "LS9A0045")),
        MakeLogger(18, HumidityLoggerFile("LS9A0046"), kLanguageChinese),
        MakeLogger(16, LoggerFile(16, "LS9A0047"), kLanguageChinese)};
    return loggers;
}

// The input's length picks the family, so that every template meets every family as the
// mutations change its length.
void Run(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    TemplateLogger &logger = Loggers()[int(size % uint(Loggers().size()))];
    TemplateState().settings.language = logger.language;
    const QString path = support.Input(data, size, "template.pdf");
    bool prepared = false;
    VisitVxlModel(logger.record, [&](auto &model) {
        model.image = logger.image;
        prepared = model.PatchPdf(path).IsEmpty();
    });
    // As configuring does, only a prepared template is checked against.
    if (prepared) {
        support.Write("LOGGER.PDF", logger.report);
        LoggerPdfFile::Check(support.Path("LOGGER.VXL"), path);
    }
}

// Each family's template, blanks after its end bringing it to a length that picks its family.
QList<QByteArray> Seeds()
{
    QList<QByteArray> seeds;
    for (int family = 0; family < Loggers().size(); ++family) {
        QByteArray pdf = Loggers().at(family).pdf;
        while (pdf.size() % Loggers().size() != family)
            pdf.append(' ');
        seeds << pdf;
    }
    return seeds;
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"loggerTemplate", Run, Seeds});

} // namespace
