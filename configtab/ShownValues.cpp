#include "configtab/ShownValues.h"

#include "ui_ConfigForm.h"

namespace ConfigPage {

// The property a widget of the class edits (its value, text, checked state, date), kept per
// class: Qt finds it by walking every property of the class and its bases.
QMetaProperty UserProperty(const QWidget *widget)
{
    static QHash<const QMetaObject *, QMetaProperty> known;
    const QMetaObject *type = widget->metaObject();
    auto found = known.constFind(type);
    if (found == known.cend())
        found = known.insert(type, type->userProperty());
    return *found;
}

void ShownValues::Rekey(const RecordKey &before, const RecordKey &after)
{
    if (record == before)
        record = after;
}

void ShownValues::Take(Ui_ConfigForm *ui)
{
    values.clear();
    // The alarm group sits right on the page: its parent holds every widget of the page.
    const QWidget *page = ui->m_groupBoxConfAlarm->parentWidget();
    for (const QWidget *widget : page->findChildren<QWidget *>()) {
        const QMetaProperty property = UserProperty(widget);
        if (property.isValid())
            values.insert(widget, property.read(widget));
    }
}

void ShownValues::Take(const QWidget *widget)
{
    values.insert(widget, UserProperty(widget).read(widget));
}

bool ShownValues::Changed(const QWidget *widget) const
{
    const auto value = values.constFind(widget);
    return value == values.cend() || UserProperty(widget).read(widget) != *value;
}

QHash<QWidget *, QVariant> ShownValues::Edits() const
{
    QHash<QWidget *, QVariant> edits;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        auto *widget = const_cast<QWidget *>(value.key());
        const QVariant now = UserProperty(widget).read(widget);
        if (now != value.value())
            edits.insert(widget, now);
    }
    return edits;
}

} // namespace ConfigPage
