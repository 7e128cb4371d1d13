/*
 * Reads from a record's model object, reached through VisitVxlModel, the note the graph shows and
 * the reassessment window: its on flag and both ends, each read with ImageBytes::U16 at its offset
 * in the layout.
 */
#include "views/RecordGraphInfo.h"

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
        window.enabled = VxlFile::WindowOn(model.image, model.layout);
        window.start = ImageBytes::U16(model.image, model.layout.windowFirstOffset);
        window.stop = ImageBytes::U16(model.image, model.layout.windowLastOffset);
    });
    return window;
}
