/*
 * Records, between two configuration images, each changed field as one stretch and each changed
 * byte outside the fields as a one-byte stretch, then replays those stretches onto a third image.
 * Between builds the list once. AppliedTo walks it in order and writes a stretch only where the
 * image still holds its before bytes. It reports the others by the name NameOf gives.
 */
#include "loggers/ImageEdits.h"

#include <QCoreApplication>

ImageEdits ImageEdits::Between(const QByteArray &before, const QByteArray &after,
                               const QVector<ImageField> &fields)
{
    ImageEdits edits;
    // Only the bytes both images hold are compared. A field reaching past the shorter image is
    // skipped, and its bytes within range are then compared one by one below as loose bytes.
    const int size = qMin(before.size(), after.size());
    QVector<bool> inField(size, false);
    for (const ImageField &field : fields) {
        if (field.offset < 0 || field.offset + field.size > size)
            continue;
        for (int i = field.offset; i < field.offset + field.size; ++i)
            inField[i] = true;
        const QByteArray was = before.mid(field.offset, field.size);
        const QByteArray is = after.mid(field.offset, field.size);
        if (was != is)
            edits.stretches.append({field.offset, was, is, field.name, field.level});
    }
    for (int i = 0; i < size; ++i)
        if (!inField.at(i) && before.at(i) != after.at(i))
            edits.stretches.append({i, before.mid(i, 1), after.mid(i, 1)});
    return edits;
}

QByteArray ImageEdits::AppliedTo(QByteArray image, QStringList *kept) const
{
    for (const Stretch &stretch : stretches) {
        const QByteArray now = image.mid(stretch.offset, stretch.before.size());
        if (now == stretch.before) {
            // before and after are cut at the same offset and size, so the stretch replaces
            // exactly the bytes it compared.
            image.replace(stretch.offset, stretch.after.size(), stretch.after);
            continue;
        }
        // What reached the image meanwhile is the edit itself: nothing is lost.
        if (now == stretch.after)
            continue;
        if (kept != nullptr && !kept->contains(NameOf(stretch)))
            kept->append(NameOf(stretch));
    }
    return image;
}

QString ImageEdits::NameOf(const Stretch &stretch)
{
    if (stretch.name == nullptr)
        return QCoreApplication::translate("ImageField", "byte %1").arg(stretch.offset);
    const QString name = QCoreApplication::translate("ImageField", stretch.name);
    return stretch.level != nullptr ? name + ' ' + stretch.level : name;
}
