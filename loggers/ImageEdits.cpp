#include "loggers/ImageEdits.h"

ImageEdits ImageEdits::Between(const QByteArray &before, const QByteArray &after)
{
    ImageEdits edits;
    const int size = qMin(before.size(), after.size());
    for (int i = 0; i < size;) {
        if (before.at(i) == after.at(i)) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < size && before.at(i) != after.at(i))
            ++i;
        edits.stretches.append({start, before.mid(start, i - start), after.mid(start, i - start)});
    }
    return edits;
}

QByteArray ImageEdits::AppliedTo(QByteArray image) const
{
    for (const Stretch &stretch : stretches) {
        if (image.mid(stretch.offset, stretch.before.size()) == stretch.before)
            image.replace(stretch.offset, stretch.after.size(), stretch.after);
    }
    return image;
}
