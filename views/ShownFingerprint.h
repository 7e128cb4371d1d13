#pragma once

#include <QByteArray>
#include <QList>

class AppState;

// What a view shows of the records listed at indexes, as one digest: each record's generation,
// its configuration image, the fields the report prints of it, and the display preferences
// (the unit, the report's sections and alarm colours). A view filled for a digest shows those
// records as they are while the digest stays the same. The samples are not read: they change
// only with the generation or the unit, so the digest stays cheap beside a fill of the table.
QByteArray ShownFingerprint(const AppState &state, const QList<int> &indexes);
