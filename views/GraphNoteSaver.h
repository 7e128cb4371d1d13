#pragma once

class QString;

// The note under the graph written into the selected loggers' own files, a route that writes to
// the store (SaveActs implements it for the graph tab).
class GraphNoteSaver
{
public:
    // False when the note was refused and nothing was written.
    virtual bool SaveGraphNote(const QString &text) = 0;

protected:
    ~GraphNoteSaver() = default;
};
