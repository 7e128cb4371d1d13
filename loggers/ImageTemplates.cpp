/*
 * Helps load a template onto a logger's configuration image and compare configurations.
 * TemplateKeep copies the logger's image when built. After the template has replaced it, Restore
 * puts back the kept ranges, the identity and the masked bits from that copy. ClearCountAndWindow
 * zeroes the count and the reassessment window fields. SameTakConfiguration overlays a file's
 * image with the image's own logger bytes and serial before comparing a prefix of the two.
 */
#include "loggers/ImageTemplates.h"

#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/VxlFile.h"

TemplateKeep::TemplateKeep(const QByteArray &image, const QList<ByteRange> &kept,
                           const QList<MaskedByte> &masked, int deviceNameOffset, int serialOffset)
    : saved(image), kept(kept), masked(masked), deviceNameOffset(deviceNameOffset),
      serialOffset(serialOffset)
{
}

void TemplateKeep::Restore(QByteArray &image) const
{
    QList<ByteRange> restored = kept;
    // A saved serial ending in "000000" leaves the template's device name and serial in place. Any
    // other brings both back from the saved image, or the serial alone when deviceNameOffset is
    // negative.
    if (!ImageBytes::Text(saved, serialOffset, Vxl::serialWidth)
             .endsWith(QLatin1String("000000"))) {
        if (deviceNameOffset >= 0)
            restored << ByteRange{deviceNameOffset, Vxl::deviceNameWidth};
        restored << ByteRange{serialOffset, Vxl::serialWidth};
    }
    for (const ByteRange &range : restored)
        image.replace(range.offset, range.length, saved.mid(range.offset, range.length));
    for (const MaskedByte &byte : masked) {
        // Example: template byte 0xA5, saved 0x3C and mask 0x0F give (0xA5 & 0xF0) | (0x3C & 0x0F)
        // = 0xAC.
        const quint8 fromTemplate = ImageBytes::U8(image, byte.offset) & ~byte.savedMask;
        const quint8 fromSaved = ImageBytes::U8(saved, byte.offset) & byte.savedMask;
        ImageBytes::SetU8(image, byte.offset, fromTemplate | fromSaved);
    }
}

void ClearCountAndWindow(QByteArray &image, const VxlLayout &layout)
{
    ImageBytes::SetU16(image, Vxl::countOffset, 0);
    ImageBytes::SetU32(image, layout.windowFlagsOffset, 0);
    ImageBytes::SetU16(image, layout.windowFirstOffset, 0);
    ImageBytes::SetU16(image, layout.windowLastOffset, 0);
}

bool SameTakConfiguration(const QByteArray &image, const QString &path, const QString &serial,
                          int serialOffset, const QList<ByteRange> &ownFields, int compareLength)
{
    QByteArray other;
    if (VxlFile::ReadBytes(path, other) != WholeFile::Reading::Read)
        return false;
    // The file is cut to the image's length, and a file shorter than the compared prefix counts as
    // different.
    other.truncate(image.size());
    if (other.size() < compareLength)
        return false;
    static const QList<MaskedByte> loggerBits = {{Vxl::statusFlagsOffset, 0x60},
                                                 {Vxl::causeFlagsOffset, 0x10}};
    // The masked bits are copied from image into the file's bytes, so those bits can never tell
    // the two apart.
    for (const MaskedByte &byte : loggerBits) {
        const quint8 value = (ImageBytes::U8(other, byte.offset) & ~byte.savedMask) |
                             (ImageBytes::U8(image, byte.offset) & byte.savedMask);
        ImageBytes::SetU8(other, byte.offset, value);
    }
    static const QList<ByteRange> loggerFields = {
        {Vxl::firmwareMajorOffset, 2},
        {Vxl::startAtOffset + 1, 1},
        {Vxl::stopAtOffset + 1, 1},
        {Vxl::temperatureBlock + ChannelBlock::loggerWord, 4},
        {Vxl::temperatureBlock + ChannelBlock::minimum, 8}};
    for (const QList<ByteRange> *ranges : {&loggerFields, &ownFields}) {
        for (const ByteRange &range : *ranges)
            other.replace(range.offset, range.length, image.mid(range.offset, range.length));
    }
    // The file's serial is overwritten with serial, so a different stored serial alone never makes
    // the configurations differ.
    ImageBytes::SetText(other, serialOffset, Vxl::serialWidth, serial);
    return other.left(compareLength) == image.left(compareLength);
}
