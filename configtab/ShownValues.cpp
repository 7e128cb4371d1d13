#include "configtab/ShownValues.h"

#include "ui_ConfigForm.h"

#include <QMetaProperty>

namespace ConfigPage {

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
        const QMetaProperty property = widget->metaObject()->userProperty();
        if (property.isValid())
            values.insert(widget, property.read(widget));
    }
}

void ShownValues::Take(const QWidget *widget)
{
    values.insert(widget, widget->metaObject()->userProperty().read(widget));
}

bool ShownValues::Changed(const QWidget *widget) const
{
    const auto value = values.constFind(widget);
    return value == values.cend() || widget->metaObject()->userProperty().read(widget) != *value;
}

QHash<QWidget *, QVariant> ShownValues::Edits() const
{
    QHash<QWidget *, QVariant> edits;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        auto *widget = const_cast<QWidget *>(value.key());
        const QVariant now = widget->metaObject()->userProperty().read(widget);
        if (now != value.value())
            edits.insert(widget, now);
    }
    return edits;
}

} // namespace ConfigPage
