#pragma once

#include "loggers/VxlData.h"

// Where one family keeps its samples, texts and window in a .vxl file.
struct VxlLayout
{
    int headerBytes; // image bytes written at the head of the file
    int fillerBytes; // 0xFF bytes after them
    int sampleStart; // file offset of the first sample
    int unitBytes;   // bytes per unit of the count at offset 64
    int deviceNameOffset;
    int serialOffset;
    int descriptionOffset;
    int windowFlagsOffset;
    int windowFirstOffset;
    int windowLastOffset;
};

// Common image offsets and field widths.
namespace Vxl {
constexpr int modelCodeOffset = 1;
constexpr int intervalOffset = 12;
constexpr int startTimeOffset = 48;
constexpr int stopTimeOffset = 56;
constexpr int countOffset = 64;
constexpr int deviceNameWidth = 17;
constexpr int serialWidth = 17;
constexpr int descriptionWidth = 33;
constexpr int passwordWidth = 17;
// Far beyond the largest recording (1024 + 4 x 65535 bytes) and its note.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
} // namespace Vxl

namespace VxlFile {

// Reads the file (at most its first 16 MiB) into rawFile and its first bytes into the image (bytes
// past the end of a short file keep their values). False when the file cannot be opened; nothing
// changes then.
bool Load(VxlData &data, const QString &path);
// Empties unwritten texts, clamps the count to the samples present, keeps the saved count, start
// and stop, reads the trailer and switches off an unusable window.
void TakeContent(VxlData &data, const VxlLayout &layout);
// Keeps the image's count, start and stop as the whole recording's, which Write puts back under a
// window.
void KeepWholeRecording(VxlData &data);
// Writes image, filler, samples and trailer; with the window on, the whole recording is written
// from a copy of the image. Remembers path. False when the file cannot be written.
bool Write(VxlData &data, const VxlLayout &layout, const QString &path);

// Samples of unitBytes bytes present in raw from offset on.
int UnitsPresent(const QByteArray &raw, int offset, int unitBytes);
bool WindowOn(const QByteArray &image, const VxlLayout &layout);
// With the window on, cuts count (window length times unitsPerSample), start and stop time to
// the window, first clamping the window to the recording (start <= stop <= last sample).
void ApplyWindow(QByteArray &image, const VxlLayout &layout, int unitsPerSample);
void SetBcdTime(QByteArray &image, int offset, const QDateTime &dateTime);
QDateTime BcdTime(const QByteArray &image, int offset);

} // namespace VxlFile
