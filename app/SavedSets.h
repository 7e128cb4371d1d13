#pragma once

#include "app/SettingsBits.h"

#include <QByteArray>
#include <QFileInfoList>
#include <QString>

class AppState;
struct SavedRecording;

// The files of a download saved together, a set: named after the logger's serial and trip
// ("LM123456_0003"), with a time stamp "_yyyyMMdd_hhmmss" where the preferences ask for it and a
// copy number " (2)" where it went beside an earlier set, one file of each kind chosen.
namespace SavedSets {

struct Kind
{
    Automation::Bit bit;
    const char *extension;
};
// The kinds of file of a set, in the order they are written.
constexpr Kind kKinds[] = {{Automation::SaveVxl, ".vxl"},
                           {Automation::SaveTxt, ".txt"},
                           {Automation::SaveCsv, ".csv"},
                           {Automation::SavePdf, ".pdf"},
                           {Automation::SaveJpg, ".jpg"}};

// The most copies of one name: "base", "base (2)", ... "base (999)".
constexpr int kMostCopies = 999;
// The name of copy number copy of base: base itself for 1, else "base (2)", "base (3)", ...
QString CopyName(const QString &base, int copy);

// Whether any file of the set named base (its path without extension) is there.
bool Exists(const QString &base);

// The one rule of where a recording is saved under the name base, so that nothing saved is
// written over by another recording: base itself while no file of its set exists or its data
// file holds this very recording, else the first copy "base (2)", "base (3)", ... that is so.
// Empty when every copy up to the last is taken.
QString PlaceFor(const QString &base, const SavedRecording &recording, AppState *owner);

// The files of one trip saved in the folders a save may have used, found in one look that
// costs at most a bounded number of listed entries and data files read in all: a folder
// crowded with other files blocks nothing, and a set beyond the bound is not found (a download
// then goes beside it rather than over it).
class TripFiles
{
public:
    // The most entries the look lists, and the most data files it reads, over all its folders.
    static constexpr int kMostEntries = 65536;
    static constexpr int kMostDataFiles = 64;

    // trip: the name of the trip's files up to their time stamp ("LM123456_0003").
    explicit TripFiles(const QString &trip);

    // Adds the trip's regular files of folder (no link followed), as far as the bound goes.
    void LookIn(const QString &folder);

    // The trip's files found, folder after folder in the order they were looked in.
    const QFileInfoList &Found() const { return found; }

    // The set whose data file holds recording, as its path without extension; empty when none.
    // The most recently written data files are read first.
    QString Holding(const SavedRecording &recording, AppState *owner) const;

    // A file found with the extension that holds bytes already; empty when none.
    QString HoldingBytes(const QString &extension, const QByteArray &bytes) const;

private:
    QString trip;
    QFileInfoList found;
    int entriesLeft = kMostEntries;
};

} // namespace SavedSets
