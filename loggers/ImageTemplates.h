#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct VxlLayout;

struct ByteRange
{
    int offset;
    int length;
};

// A byte whose savedMask bits come from the kept image and the other bits from the template.
struct MaskedByte
{
    int offset;
    quint8 savedMask;
};

// What loading a template keeps of the logger's own image: bytes, partly kept bytes, and the
// identity (device name and serial) unless the serial is a blank one ending in "000000". A
// deviceNameOffset of -1 keeps the serial alone.
class TemplateKeep
{
public:
    TemplateKeep(const QByteArray &image, const QList<ByteRange> &kept,
                 const QList<MaskedByte> &masked, int deviceNameOffset, int serialOffset);
    void Restore(QByteArray &image) const;

private:
    QByteArray saved;
    QList<ByteRange> kept;
    QList<MaskedByte> masked;
    int deviceNameOffset;
    int serialOffset;
};

// Count 0 and the reassessment window off.
void ClearCountAndWindow(QByteArray &image, const VxlLayout &layout);

// Whether the configuration file at path equals the image apart from the fields a logger changes
// by itself or that belong to the individual logger (the common ones and ownFields); serial
// stands in for the file's serial at serialOffset. The first compareLength bytes are compared.
bool SameTakConfiguration(const QByteArray &image, const QString &path, const QString &serial,
                          int serialOffset, const QList<ByteRange> &ownFields, int compareLength);
