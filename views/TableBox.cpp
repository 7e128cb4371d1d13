#include "views/TableBox.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Keeps the height of the table it belongs to at its rows' height, and the sideways scroll bar's
// height more while the columns are wider than the box.
class RowsHeight : public QObject
{
public:
    explicit RowsHeight(QTableWidget *table) : QObject(table), table(table)
    {
        connect(table->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &RowsHeight::Apply);
    }

    void Set(int height, int most)
    {
        rows = height;
        maximum = most;
        Apply();
    }

private:
    void Apply()
    {
        const QScrollBar *bar = table->horizontalScrollBar();
        const int barHeight = bar->maximum() > 0 ? bar->sizeHint().height() : 0;
        table->setFixedHeight(qMin(rows + barHeight, maximum));
    }

    QTableWidget *table;
    int rows = 0;
    int maximum = 0;
};

} // namespace

void FitTableBox(QTableWidget *table, int maximumHeight)
{
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The box asks for its whole content and takes less where the layout has less.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    const QScrollBar *scrollBar = table->verticalScrollBar();
    const int frame = 2 * table->frameWidth();
    const int width = table->horizontalHeader()->length() + table->verticalHeader()->width() +
                      frame + (scrollBar->isVisible() ? scrollBar->width() : 0);
    table->setMinimumWidth(0);
    table->setMaximumWidth(width);
    const int height =
        table->horizontalHeader()->height() + frame + table->verticalHeader()->length();
    RowsHeight *rows = nullptr;
    for (QObject *child : table->children())
        if (auto *kept = dynamic_cast<RowsHeight *>(child))
            rows = kept;
    if (rows == nullptr)
        rows = new RowsHeight(table);
    rows->Set(height, maximumHeight);
}
