#pragma once

#include "app/SettingsBits.h"
#include "platform/WholeFile.h"

#include <QByteArray>
#include <QFileInfoList>
#include <QString>

class AppState;
struct SavedDataFile;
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

// Whether what stands at path is in the way of a file written there: an entry that is no regular
// file (a link, a folder, a FIFO, a device).
bool InTheWay(const QString &path);
// Whether anything stands at a name of the set named base (its path without extension): a file,
// or any other entry (a link, a folder, a FIFO, a device), which is in the way as a file is.
bool Exists(const QString &base);

// Where a data file is saved under the name base.
struct Place
{
    QString base;              // the set's name; empty when every copy up to the last is taken
    bool holdsAlready = false; // its data file holds these very bytes: nothing is to be written
    // The data file of the name base holds this very recording with something of its own (a
    // note, another configuration), and was kept.
    bool sameRecordingKept = false;
    // What stands at a name of base and sent the save beside it when it is no data file that
    // could be read there (an entry that is no regular file at any name of the set, or a data
    // file that may not be read or is larger than any): its path, empty when none, and what the
    // bounded reader found there.
    QString inTheWay;
    WholeFile::Reading found = WholeFile::Reading::Read;
};
// The one rule of where a data file is saved under the name base, so that nothing a user put into
// a saved file is written over: base itself while nothing stands at a name of its set, or while
// its data file keeps nothing the new one lacks (see KeepsNothingMore) and no other entry than a
// regular file stands at its names, else the first copy "base (2)", "base (3)", ... that is so.
Place PlaceFor(const QString &base, const SavedDataFile &file, AppState *owner);
// Whether the saved data file at path keeps nothing that file lacks: a regular file (no link)
// that holds the same bytes up to the trailer (the same logger, configuration and readings) and
// in its trailer no note or the same one, or that holds this recording just as the same record
// wrote it there last or read it from there (what the user changes of the record since goes
// over it). Its download
// time is when it was read, nothing a user put there. same: whether it holds these very bytes.
bool KeepsNothingMore(const QString &path, const SavedDataFile &file, AppState *owner,
                      bool *same = nullptr);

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
