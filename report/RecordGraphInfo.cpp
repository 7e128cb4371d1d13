#include "report/RecordGraphInfo.h"

#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"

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
        ImageBytes::SetU8(image, layout.windowFlagsOffset,
                          window.enabled ? flags | Vxl::windowApplied
                                         : flags & ~Vxl::windowApplied);
        ImageBytes::SetU16(image, layout.windowFirstOffset, quint16(window.start));
        ImageBytes::SetU16(image, layout.windowLastOffset, quint16(window.stop));
    });
}
