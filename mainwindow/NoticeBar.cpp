/*
 * Draws the status bar's message so that it fits the room the visible permanent widgets leave.
 * MessageRect finds that room, ShownText cuts the message to it with FittedLine, and paintEvent
 * draws the panel, then the item frames, then that cut text. The constructor keeps the tool tip
 * holding the whole message and repaints on each change.
 */
#include "mainwindow/NoticeBar.h"

#include "mainwindow/FittedLine.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStyleOption>

namespace {

// QStatusBar's own margins around its message, in pixels.
constexpr int kLeftMargin = 6;
constexpr int kRightMargin = 12;
// Room between the message and a permanent widget's frame; the size grip gets none.
constexpr int kGap = 2;

} // namespace

NoticeBar::NoticeBar(QWidget *parent) : QStatusBar(parent)
{
    // The repaint is needed because paintEvent draws the message itself; the tool tip follows
    // every change, including a cleared message.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString &message) {
        setToolTip(message);
        update();
    });
}

QString NoticeBar::ShownText() const
{
    return FittedLine(fontMetrics(), currentMessage(), MessageRect().width());
}

QRect NoticeBar::MessageRect() const
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    int left = kLeftMargin;
    int right = width() - kRightMargin;
    for (const QWidget *widget : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisible())
            continue;
        const bool grip = qobject_cast<const QSizeGrip *>(widget) != nullptr;
        // In a right-to-left layout the widgets sit at the left, so the left edge moves past each
        // widget's right edge; otherwise the right edge stops before each widget's x. Example:
        // width 400 and one widget at x 300 give right min(388, 298) = 298, so the rect spans 6 to
        // 298, width 292.
        if (rightToLeft)
            left = qMax(left, widget->geometry().right() + 1 + (grip ? 0 : kGap));
        else
            right = qMin(right, widget->x() - (grip ? 0 : kGap));
    }
    return QRect(left, 0, right - left, height());
}

// As QStatusBar paints itself, the message fitted to its room.
void NoticeBar::paintEvent(QPaintEvent *event)
{
    const QString message = currentMessage();
    QPainter painter(this);
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, this);
    for (QWidget *widget : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect frame = widget->geometry().adjusted(-2, -1, 2, 1);
        if (!widget->isVisible() || qobject_cast<QSizeGrip *>(widget) != nullptr ||
            !event->rect().intersects(frame))
            continue;
        QStyleOption item;
        item.rect = frame;
        item.palette = palette();
        item.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &item, &painter, widget);
    }
    if (message.isEmpty())
        return;
    painter.setPen(palette().windowText().color());
    painter.drawText(MessageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     ShownText());
}
