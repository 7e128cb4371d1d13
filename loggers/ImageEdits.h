#pragma once

#include <QByteArray>
#include <QVector>

// What one configuration image changes against another, as stretches of changed bytes, to be
// applied onto the image as it is later: a stretch is applied only where that image still holds
// every byte the stretch replaced. Where the later image changed any byte of a stretch (a
// calibration, certificate dates or counters that reached the logger meanwhile), the later image
// keeps the whole stretch, so that no value is left half of one and half of the other.
class ImageEdits
{
public:
    static ImageEdits Between(const QByteArray &before, const QByteArray &after);
    QByteArray AppliedTo(QByteArray image) const;
    bool IsEmpty() const { return stretches.isEmpty(); }

private:
    struct Stretch
    {
        int offset;
        QByteArray before;
        QByteArray after;
    };
    QVector<Stretch> stretches;
};
