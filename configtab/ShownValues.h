#pragma once

#include "loggers/RecordKey.h"

#include <QHash>
#include <QMetaProperty>
#include <QVariant>

class QWidget;
class Ui_ConfigForm;

namespace ConfigPage {

// The property a widget edits, its class's user property (a spin box's value, a box's checked
// state); not valid for a widget that edits none.
QMetaProperty UserProperty(const QWidget *widget);

// The configuration page's widget values as one record's image was last shown. Storing writes a
// field only when its widget has changed since, so that showing an image and storing it back
// changes no byte (values the page rounds, clamps or cannot show stay as the logger wrote them).
class ShownValues
{
public:
    ShownValues() = default;
    // The values of the record under key, none taken yet.
    explicit ShownValues(const RecordKey &key) : record(key) {}

    // Whether these are the values shown of record.
    bool Names(const LoggerRecord &shown) const { return record.Names(shown); }
    // The record is known from now on by after.
    void Rekey(const RecordKey &before, const RecordKey &after);

    void Take(Ui_ConfigForm *ui);
    // The widget's value as it is now counts as shown.
    void Take(const QWidget *widget);
    // True when the widget holds another value than when taken, or when nothing was taken.
    bool Changed(const QWidget *widget) const;
    // The widgets that hold another value than when taken, with the values they hold now.
    QHash<QWidget *, QVariant> Edits() const;

private:
    RecordKey record;
    QHash<const QWidget *, QVariant> values;
};

} // namespace ConfigPage
