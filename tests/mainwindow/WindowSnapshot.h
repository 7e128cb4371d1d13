#pragma once

// What a main window shows of its records, as lines of text: the device tree (its rows, the rows
// selected and the current one), the tabs' and the menus' actions' enabled states, the graph (its
// title, legend, curves' counts and ends, the statistics beside it, the report window's group and
// the note row), the Data tab's rows and summary as the tab shows them once it is shown, and the
// configuration tab's fields. Two windows that show the same records the same way give the same
// lines: a window that heard a writer against one started afresh on the same volumes, files and
// selection. Include "ui_ConfigForm.h", "ui_GraphTab.h" and "ui_MainWindow.h" in the test source:
// the form headers are made for the sources that name them.

#include "common/ConfigTabForm.h"
#include "common/TabPages.h"
#include "common/Widgets.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <qcustomplot.h>

namespace WindowSnapshotLines {

// The time a record was read at, which a window started afresh reads later: the row says only
// that it holds one.
const QString kReadAtLabel = "Downloaded at:";

// Whether the user can see the widget on page: neither it nor a widget it lies in is hidden,
// and it does not lie on a tab that cannot be chosen. A tab that is not the current one can be:
// what lies on it counts as seen.
inline bool Seen(const QWidget *widget, const QWidget *page)
{
    for (const QWidget *each = widget; each != nullptr && each != page;
         each = each->parentWidget()) {
        const auto *stack = qobject_cast<const QStackedWidget *>(each->parentWidget());
        if (stack != nullptr) {
            const auto *tabs = qobject_cast<const QTabWidget *>(stack->parentWidget());
            if (tabs != nullptr && !tabs->isTabEnabled(tabs->indexOf(const_cast<QWidget *>(each))))
                return false;
            continue;
        }
        if (each->isHidden())
            return false;
    }
    return true;
}

// A date and time within ten minutes of now: what an edit shows of a time not set, taken when
// the window was made, or of a time moved from the past.
inline bool AboutNow(const QDateTime &shown)
{
    return qAbs(shown.secsTo(QDateTime::currentDateTime())) < 600;
}

// What a named widget of a page shows: its text, its state and whether it can be used; only
// that it is hidden, when the user cannot see it.
inline QString WidgetLine(const QWidget *widget, const QWidget *page)
{
    QString shown;
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        shown = edit->text();
    else if (const auto *time = qobject_cast<const QDateTimeEdit *>(widget))
        shown = AboutNow(time->dateTime()) ? "<about now>" : time->text();
    else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        shown = spin->text();
    else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        shown = combo->currentText();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        shown = button->text() + (button->isChecked() ? " [x]" : " [ ]");
    else if (const auto *label = qobject_cast<const QLabel *>(widget))
        shown = label->text();
    else if (const auto *bar = qobject_cast<const QProgressBar *>(widget))
        shown = QString("%1 %2").arg(bar->value()).arg(bar->text());
    else
        return QString();
    if (!Seen(widget, page))
        return widget->objectName() + ": hidden";
    return QString("%1: %2%3")
        .arg(widget->objectName(), shown, widget->isEnabled() ? "" : " disabled");
}

inline void AddPageWidgets(QStringList &lines, const QString &prefix, const QWidget *page)
{
    QStringList widgets;
    for (const QWidget *widget : page->findChildren<QWidget *>()) {
        if (!widget->objectName().startsWith("m_"))
            continue;
        const QString line = WidgetLine(widget, page);
        if (!line.isEmpty())
            widgets << prefix + line;
    }
    widgets.sort();
    lines << widgets;
}

inline void AddTable(QStringList &lines, const QString &prefix, const QTableWidget &table)
{
    lines << QString("%1: %2 rows, %3 columns%4")
                 .arg(prefix)
                 .arg(table.rowCount())
                 .arg(table.columnCount())
                 .arg(table.isEnabled() ? "" : ", disabled");
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem *item = table.item(row, column);
            cells << (item != nullptr ? item->text().trimmed() : QString());
        }
        if (cells.value(0) == kReadAtLabel)
            for (int column = 1; column < cells.size(); ++column)
                cells[column] = cells.at(column).isEmpty() ? QString() : "<read at>";
        lines << QString("%1 row %2: %3").arg(prefix).arg(row).arg(cells.join(" | "));
    }
}

inline void AddTree(QStringList &lines, const QTreeWidget &tree)
{
    const QTreeWidgetItem *current = tree.currentItem();
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *top = tree.topLevelItem(i);
        QStringList channels;
        for (int j = 0; j < top->childCount(); ++j) {
            const QTreeWidgetItem *child = top->child(j);
            channels << QString("%1%2%3%4")
                            .arg(child->text(1), child->checkState(0) == Qt::Checked ? " [x]" : "",
                                 child->isSelected() ? " selected" : "",
                                 child == current ? " current" : "");
        }
        lines << QString("tree row %1: %2 | %3%4%5%6 | %7")
                     .arg(i)
                     .arg(top->text(0), top->text(1),
                          top->data(kLedColumn, Qt::DecorationRole).isNull() ? "" : " | leds",
                          top->isSelected() ? " | selected" : "",
                          top == current ? " | current" : "", channels.join(", "));
    }
    lines << QString("tree: %1 rows, %2 selected, current %3")
                 .arg(tree.topLevelItemCount())
                 .arg(tree.selectedItems().size())
                 .arg(current == nullptr ? "none" : current->text(1));
}

inline void AddGraph(QStringList &lines, QCustomPlot &graph)
{
    QString title = "none";
    for (int i = 0; i < graph.plotLayout()->elementCount(); ++i)
        if (const auto *text = qobject_cast<QCPTextElement *>(graph.plotLayout()->elementAt(i)))
            title = text->text();
    lines << "graph title: " + QString(title).replace('\n', " / ");
    lines << QString("graph: %1 curves, legend %2 entries%3%4")
                 .arg(graph.graphCount())
                 .arg(graph.legend->itemCount())
                 .arg(graph.legend->visible() ? "" : " hidden")
                 .arg(graph.isEnabled() ? "" : ", disabled");
    for (int i = 0; i < graph.graphCount(); ++i) {
        const QCPGraph *curve = graph.graph(i);
        const QSharedPointer<QCPGraphDataContainer> data = curve->data();
        QString ends;
        if (!data->isEmpty())
            ends = QString(" from %1 %2 to %3 %4")
                       .arg(data->constBegin()->key, 0, 'f', 0)
                       .arg(data->constBegin()->value, 0, 'f', 2)
                       .arg((data->constEnd() - 1)->key, 0, 'f', 0)
                       .arg((data->constEnd() - 1)->value, 0, 'f', 2);
        lines << QString("graph curve %1: %2, %3 points%4%5")
                     .arg(i)
                     .arg(curve->name())
                     .arg(data->size())
                     .arg(ends, curve->visible() ? "" : " hidden");
    }
}

} // namespace WindowSnapshotLines

// The window's lines. The Data tab and the Graph tab are each shown by a click on its tab, as a
// user looks at them, and the tab shown before is clicked again at the end. The window must be
// shown.
inline QStringList WindowSnapshot(MainWindow &window)
{
    using namespace WindowSnapshotLines;
    Ui_MainWindow *ui = window.Form();
    QStringList lines;
    AddTree(lines, *ui->m_treeWidgetLogger);
    QTabWidget *tabs = ui->m_tabWidget;
    for (int i = 0; i < tabs->count(); ++i)
        lines
            << QString("tab %1%2").arg(tabs->tabText(i), tabs->isTabEnabled(i) ? "" : " disabled");
    QStringList actions;
    for (const QAction *action : window.findChildren<QAction *>())
        if (action->objectName().startsWith("m_action"))
            actions << QString("%1%2%3%4")
                           .arg(action->objectName(), action->isEnabled() ? "" : " disabled",
                                action->isVisible() ? "" : " hidden",
                                action->isChecked() ? " checked" : "");
    actions.sort();
    lines << actions;

    QWidget *shownBefore = tabs->currentWidget();
    ClickWindowTab(ui, DataPageOf(ui));
    AddTable(lines, "data", *DataTableOf(ui));
    ClickWindowTab(ui, GraphPageOf(ui));
    Ui_GraphTab *graph = GraphOf(ui);
    AddGraph(lines, *graph->m_widgetGraph);
    AddTable(lines, "statistics", *graph->m_tableWidgetMultiStat);
    AddPageWidgets(lines, "graph page ", GraphPageOf(ui));
    AddPageWidgets(lines, "form ", ConfigPageOf(ui));
    ClickWindowTab(ui, shownBefore);
    return lines;
}

// Fails when written and fresh differ: each line of one the other lacks is printed on a line of
// its own, marked with its window (a failure's message is cut at a thousand characters).
inline void VerifySameSnapshot(const QStringList &written, const QStringList &fresh)
{
    int differing = 0;
    for (const QString &line : written)
        if (!fresh.contains(line)) {
            qWarning().noquote() << "written: " + line;
            ++differing;
        }
    for (const QString &line : fresh)
        if (!written.contains(line)) {
            qWarning().noquote() << "fresh:   " + line;
            ++differing;
        }
    QVERIFY2(written == fresh,
             qPrintable(QString("%1 lines differ, each printed above").arg(differing)));
}
