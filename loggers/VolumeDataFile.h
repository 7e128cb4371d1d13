#pragma once

#include "loggers/VxlFile.h"

// A logger's data file on its volume: the raw read at download and the
// configuration image written as the logger's new data file.
namespace VolumeDataFile {

// The layout of a family's data file for the image it starts with.
using LayoutOf = VxlLayout (*)(const QByteArray &image);

// Reads the data file at path whole into data: the image (imageSize bytes) with its count, start
// and stop kept as the whole recording's, the window switched off and the download time. False,
// with data unchanged, when the file cannot be read whole, is shorter than the family's fileSize
// or than the samples its count names, or is longer than Vxl::maxFileBytes.
bool Read(VxlData &data, LayoutOf layoutOf, int imageSize, int fileSize, const QString &path);
// Writes the first imageSize bytes of image, then 0xFF up to fileSize bytes.
bool WriteConfig(const QByteArray &image, int imageSize, int fileSize, const QString &path);

// Remembers the prepared logger PDF at path and its size (0 when missing); returns the size.
int SetPdfFile(VxlData &data, const QString &path);

} // namespace VolumeDataFile
