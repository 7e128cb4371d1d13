#pragma once

#include "loggers/ImageField.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

// What one configuration image changes against another, field by field, to be applied onto the
// image as it is later: a field is one edit, whole (a date, a limit, a name), and goes in only
// where that image still holds the whole field as it was. Where the later image changed a field
// the edit also changed (a calibration, certificate dates or counters that reached the logger
// meanwhile), the later image keeps it, so that no value is left half of one and half of the
// other; the edit of that field is not written and is named, unless the later image holds what
// the edit wrote. A changed byte outside the fields is an edit of its own.
class ImageEdits
{
public:
    static ImageEdits Between(const QByteArray &before, const QByteArray &after,
                              const QVector<ImageField> &fields);
    // The edits onto image; the names of the fields whose edit was not written go to kept.
    QByteArray AppliedTo(QByteArray image, QStringList *kept = nullptr) const;
    bool IsEmpty() const { return stretches.isEmpty(); }

private:
    struct Stretch
    {
        int offset;
        QByteArray before;
        QByteArray after;
        // The field's name and level; none for a byte outside the fields.
        const char *name = nullptr;
        const char *level = nullptr;
    };
    static QString NameOf(const Stretch &stretch);

    QVector<Stretch> stretches;
};
