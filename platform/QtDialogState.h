#pragma once

#include <QString>

// Qt's own dialogs keep their state in QSettings of the organisation "QtProject": the file dialog
// its folders and history, read whole each time one is built and written when it closes, the
// colour dialog its custom colours. Qt looks for that file in the user's configuration folder and
// in every system configuration folder the environment names, and opens each entry there, a FIFO
// waited on for ever. The program keeps that state in a folder of its own instead.
namespace QtDialogState {

// The most the state file holds: a file dialog's history and folders take a few kilobytes.
inline constexpr qint64 kMaxBytes = qint64(1) << 20;

// Points Qt's settings of every format and scope at the folder "Qt" beside the settings store, as
// the environment names it now; no folder named later, nor a system configuration folder, is read.
// Called once at start, before the first dialog.
void KeepInProgramFolder();
// The path of the state file in that folder.
QString FileName();
// Called before each of Qt's dialogs is built: an entry at the state file that is no regular file
// of at most kMaxBytes (a FIFO, a device, a folder, a link) is moved aside (DamagedEntry), so that
// the dialog reads a sound file or none.
void ClearWay();

} // namespace QtDialogState
