/*
 * Words a warning when the data file a record's model last read is smaller than the head its
 * family holds ahead of samples: for a Tor model, the whole internal structure; for a Vxl model,
 * its layout's sample start.
 */
#include "loggers/ShortDataFile.h"

#include "loggers/CTor.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"

#include <QDir>

QString ShortDataFile::Word(LoggerRecord &record, const QString &path)
{
    qint64 bytes = 0;
    qint64 head = 0;
    QString family;
    if (const CTor *tor = record.ModelAs<CTor>()) {
        bytes = tor->fileBytes;
        head = loggerInternalStruct::size;
        family = QStringLiteral("Tor");
    }
    VisitVxlModel(record, [&](auto &model) {
        bytes = model.rawFile.size();
        head = LayoutOf(model).sampleStart;
        family = QString::fromLatin1(model.Description().modelName);
    });
    // A record of neither family leaves both sizes at 0, and 0 >= 0 returns an empty word.
    if (bytes >= head)
        return QString();
    return tr("%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): "
              "it may be damaged.")
        .arg(QDir::toNativeSeparators(path), family)
        .arg(bytes)
        .arg(head);
}
