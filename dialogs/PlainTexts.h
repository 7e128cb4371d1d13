#pragma once

class QApplication;

// Every label of the application, a message box's, a tool tip's and a progress dialog's among
// them, shows its text as plain text unless the program made it rich itself (setTextFormat): a
// name read from a file, a logger or a server is shown as it is written, and a tag in it (an
// <img> naming a path, which Qt would open and wait on, or a data: address, which it would decode
// whole) is never laid out. Labels are made plain as they are polished, before any layout.
void KeepTextsPlain(QApplication &application);
