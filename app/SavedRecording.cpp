/*
 * Sums up a .vxl-family record, or a .vxl file read from disk, as a SavedRecording and compares
 * two such summaries. Every road goes through RecordingOfModel, reached through VisitVxlModel,
 * which hands the lambda the record's concrete model type. DataFileOf also collects the file's
 * bytes and the digests a later save needs to tell its own earlier files apart. ReadSavedRecording
 * builds a throwaway record from the file's model code, loads the file into it, and sums it up the
 * same way.
 */
#include "app/SavedRecording.h"

#include "app/CFile.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

// The start clock record copied out of the image is this many bytes long.
constexpr int kClockRecordBytes = 8;

template <typename Model>
SavedRecording RecordingOfModel(const Model &model, quint16 modelCode, int mostSamples)
{
    const VxlLayout layout = LayoutOf(model);
    SavedRecording recording;
    recording.modelCode = modelCode;
    recording.serial = Model::Description().FileSerial(model.image);
    recording.trip = ImageBytes::U16(model.image, Vxl::tripsUsedOffset);
    // Under a window the image holds the window's count and start; the whole recording's are kept.
    const bool window = VxlFile::WindowOn(model.image, layout);
    // Under a window the whole recording's count and start come from the model's saved fields, not
    // from the image.
    const int count = window ? model.savedCount : ImageBytes::U16(model.image, Vxl::countOffset);
    recording.start =
        window ? model.savedStart : model.image.mid(Vxl::startTimeOffset, kClockRecordBytes);
    // The smallest of the count, the cap and the units really in the raw file; e.g. a count of 100
    // with 90 units present gives 90, so the hash never runs past the file's end.
    recording.samples =
        std::min({count, mostSamples,
                  VxlFile::UnitsPresent(model.rawFile, layout.sampleStart, layout.unitBytes)});
    recording.readings = QCryptographicHash::hash(
        model.rawFile.mid(layout.sampleStart, recording.samples * layout.unitBytes),
        QCryptographicHash::Sha256);
    return recording;
}

} // namespace

bool SavedRecording::SameReadingsAs(const SavedRecording &other) const
{
    // A modelCode of 0 never matches, so two records of no .vxl family are never the same
    // recording.
    return modelCode != 0 && modelCode == other.modelCode && serial == other.serial &&
           trip == other.trip && start == other.start && samples == other.samples &&
           readings == other.readings;
}

bool SavedRecording::ProvesLeftOnUnit(const SavedRecording &other) const
{
    // Only when neither side holds samples do logger and serial alone decide.
    if (samples != 0 || other.samples != 0)
        return SameReadingsAs(other);
    return modelCode != 0 && modelCode == other.modelCode && serial == other.serial;
}

SavedDataFile DataFileOf(LoggerRecord &record)
{
    SavedDataFile file;
    // When the lambda is not called, the default SavedDataFile, with no bytes, is returned.
    VisitVxlModel(record, [&](auto &model) {
        file.recording = RecordingOfModel(model, record.modelCode, std::numeric_limits<int>::max());
        file.bytes = VxlFile::Bytes(model, LayoutOf(model), &file.trailerAt);
        file.lastWritten = model.filePath;
        file.lastWrittenDigest = model.writtenDigest;
        file.readFrom = record.filePath;
        // An empty raw file leaves readDigest empty, and an empty digest never matches a file on
        // disk when a save compares them.
        if (!model.rawFile.isEmpty())
            file.readDigest = QCryptographicHash::hash(model.rawFile, QCryptographicHash::Sha256);
    });
    return file;
}

SavedRecording RecordingOf(LoggerRecord &record, int mostSamples)
{
    SavedRecording recording;
    VisitVxlModel(record, [&](auto &model) {
        recording = RecordingOfModel(model, record.modelCode, mostSamples);
    });
    return recording;
}

bool ReadSavedRecording(const QString &path, AppState *owner, SavedRecording &recording)
{
    if (!QFileInfo(path).isFile())
        return false;
    LoggerRecord saved;
    // The model is built from the code the file itself names, not from any record's.
    if (!CreateModel(saved, static_cast<quint16>(CFile::ReadVxlModel(path)), owner))
        return false;
    bool read = false;
    VisitVxlModel(saved, [&](auto &model) {
        if (!VxlFile::Load(model, path))
            return;
        // Takes the loaded content into the model before it is summed up, so the summary reflects
        // the file.
        model.TakeFileContent(LayoutOf(model));
        recording = RecordingOfModel(model, saved.modelCode, std::numeric_limits<int>::max());
        read = true;
    });
    return read;
}
