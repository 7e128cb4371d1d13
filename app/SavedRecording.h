#pragma once

#include <QByteArray>
#include <QString>
#include <limits>

class AppState;
struct LoggerRecord;

// A recording as its family reads a data file of it, whichever road read it: what every check of
// a data file read from disk against a record compares (whether a saved file holds the record's
// recording, whether a logger's volume still holds the logger).
struct SavedRecording
{
    quint16 modelCode = 0;
    QString serial; // as its family reads a data file of it (LoggerFamily::FileSerial)
    quint16 trip = 0;
    QByteArray start;    // the start clock record of the whole recording
    int samples = 0;     // sample units present
    QByteArray readings; // SHA-256 of the sample units present

    // Same logger, trip and start, and the same readings: the same recording read again.
    bool SameReadingsAs(const SavedRecording &other) const;
    // Whether a unit read back holds other, the recording left on it: the same logger, and where
    // either holds readings the same recording (SameReadingsAs). A unit without readings writes
    // its trip count and start itself: they prove nothing.
    bool ProvesLeftOnUnit(const SavedRecording &other) const;
};

// A data file as a save writes it: its recording, its bytes, and where its trailer (the
// download time and the note under the graph) begins; the file the record last wrote, with the
// SHA-256 of what it wrote there; and the file the record is known by, with the SHA-256 of the
// bytes it read from it.
struct SavedDataFile
{
    SavedRecording recording;
    QByteArray bytes;
    int trailerAt = 0;
    QString lastWritten;
    QByteArray lastWrittenDigest;
    QString readFrom;
    QByteArray readDigest;
};

// The data file a record of a .vxl family is saved as; no bytes for any other record.
SavedDataFile DataFileOf(LoggerRecord &record);

// The recording of a record of a .vxl family, or its first mostSamples units when it holds more;
// modelCode 0 for any other record.
SavedRecording RecordingOf(LoggerRecord &record, int mostSamples = std::numeric_limits<int>::max());
// The recording held by the .vxl file at path; false when it cannot be read as one.
bool ReadSavedRecording(const QString &path, AppState *owner, SavedRecording &recording);
