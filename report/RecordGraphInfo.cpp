/*
 * Reads and writes, through VisitVxlModel, what the graph and the reassessment need of a record's
 * model: its note, the reassessment window held in its image, and the report graph's scales and
 * frame. Each result starts at its default, so a record the visitor does not call back for yields
 * an empty note, a disabled zero window or no frame.
 */
#include "report/RecordGraphInfo.h"

#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"
#include "report/RecordImage.h"

#include <algorithm>
#include <type_traits>

namespace {

// The report graph's time axis runs in twelve divisions from the trip's first time label.
constexpr int kTripDivisions = 12;

} // namespace

QString GraphTextOf(LoggerRecord &record)
{
    QString text;
    VisitVxlModel(record, [&](auto &model) { text = model.note; });
    return text;
}

ReassessmentWindow ReassessmentWindowOf(LoggerRecord &record)
{
    ReassessmentWindow window;
    VisitVxlModel(record, [&](auto &model) {
        const VxlLayout layout = LayoutOf(model);
        window.enabled = VxlFile::WindowOn(model.image, layout);
        window.start = ImageBytes::U16(model.image, layout.windowFirstOffset);
        window.stop = ImageBytes::U16(model.image, layout.windowLastOffset);
    });
    return window;
}

void SetReassessmentWindowOf(LoggerRecord &record, const ReassessmentWindow &window)
{
    VisitVxlModel(record, [&](auto &model) {
        const VxlLayout layout = LayoutOf(model);
        QByteArray &image = model.image;
        const quint8 flags = ImageBytes::U8(image, layout.windowFlagsOffset);
        // Only the windowApplied bit changes; the other flags of the byte are written back as
        // read.
        ImageBytes::SetU8(image, layout.windowFlagsOffset,
                          window.enabled ? flags | Vxl::windowApplied
                                         : flags & ~Vxl::windowApplied);
        ImageBytes::SetU16(image, layout.windowFirstOffset, quint16(window.start));
        ImageBytes::SetU16(image, layout.windowLastOffset, quint16(window.stop));
    });
}

const ReportGraph *ReportScaleOf(LoggerRecord &record, int graph)
{
    return record.model != nullptr ? record.model->ReportScale(record, graph) : nullptr;
}

std::optional<ReportFrame> ReportFrameOf(LoggerRecord &record)
{
    std::optional<ReportFrame> frame;
    VisitVxlModel(record, [&frame](auto &model) {
        // The axis runs from the first time label to the one twelve divisions on.
        frame = ReportFrame{model.TripTimeAt(0), model.TripTimeAt(kTripDivisions), 0, 0};
    });
    // Without a temperature scale there is no frame, even when the times were set.
    const ReportGraph *temperature = frame ? ReportScaleOf(record, 1) : nullptr;
    if (temperature == nullptr)
        return std::nullopt;
    frame->valueLow = temperature->graphMin;
    frame->valueHigh = temperature->graphMax;
    // Humidity only widens the range: temperature -20 to 40 and humidity 0 to 100 frame -20 to
    // 100.
    if (HoldsHumidity(record)) {
        if (const ReportGraph *humidity = ReportScaleOf(record, 2)) {
            frame->valueLow = std::min<int>(frame->valueLow, humidity->graphMin);
            frame->valueHigh = std::max<int>(frame->valueHigh, humidity->graphMax);
        }
    }
    return frame;
}

QDateTime UnstartedTripTime(const LoggerRecord &record)
{
    const RecordImage image(record);
    if (image.U8(Vxl::statusFlagsOffset) & Vxl::startAtSet) {
        const QDateTime programmed = image.ClockTime(Vxl::startAtOffset);
        // A programmed start whose bytes give no valid time falls back to the download time.
        if (programmed.isValid())
            return programmed;
    }
    return DownloadTime(record);
}
