#pragma once

#include "platform/WholeFile.h"

#include <QImage>
#include <QString>

// A template button's picture, a file the user chose: read through the one bounded reader and
// decoded from the bytes it returned.
namespace TemplatePicture {

// A picture's file, read whole: a photograph fits.
inline constexpr qint64 kMostBytes = qint64(32) << 20;
// The most pixels a picture is decoded at whole: more makes no picture, but in a format that
// decodes at a smaller size (JPEG).
inline constexpr qint64 kMostPixels = qint64(64) << 20;

// The picture at path, fitted into a square of side pixels (decoded at that size where its
// format allows); a null image when it cannot be read (found gets what stood at path), is no
// image, or has more than kMostPixels in a format that decodes whole only.
QImage Read(const QString &path, int side, WholeFile::Reading &found);

} // namespace TemplatePicture
