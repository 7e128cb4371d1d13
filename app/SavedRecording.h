#pragma once

#include <QByteArray>
#include <QString>

class AppState;
struct LoggerRecord;

// What an automatic save needs to know of a recording to decide whether a saved file may be
// replaced by it.
struct SavedRecording
{
    quint16 modelCode = 0;
    QString serial;
    quint16 trip = 0;
    QByteArray start; // the start clock record of the whole recording
    int samples = 0;  // sample units present
    bool window = false;

    // Same logger, trip and start: a later download of the same recording.
    bool SameRecordingAs(const SavedRecording &other) const;
    // The file holding this recording may give way to newer: the same recording, no more samples
    // and no report window.
    bool MayBeReplacedBy(const SavedRecording &newer) const;
};

// The recording of a record of a .vxl family; modelCode 0 for any other record.
SavedRecording RecordingOf(LoggerRecord &record);
// The recording held by the .vxl file at path; false when it cannot be read as one.
bool ReadSavedRecording(const QString &path, AppState *owner, SavedRecording &recording);
