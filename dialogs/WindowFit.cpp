#include "dialogs/WindowFit.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>

namespace {

// Fits the window it watches into its screen's free area whenever the window is shown.
class ScreenFit : public QObject
{
public:
    explicit ScreenFit(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            FitToContent(static_cast<QWidget *>(watched));
        return false;
    }
};

// A scroll area that asks its layout for the whole of its content, or for at most a bound that
// a small screen sets: then its content scrolls, the scroll bar beside it.
class BoundedScrollArea : public QScrollArea
{
public:
    void Bound(const QSize &most)
    {
        bound = most;
        updateGeometry();
    }
    QSize Bounds() const { return bound; }

    QSize minimumSizeHint() const override
    {
        const int frame = 2 * frameWidth();
        const QWidget *form = widget();
        const QSize content =
            QSize(form->minimumSizeHint().width(),
                  qMax(form->sizeHint().height(), form->minimumSizeHint().height()))
                .expandedTo(form->minimumSize());
        const QSize whole = content + QSize(frame, frame);
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const bool tall = whole.height() > bound.height();
        const bool wide = whole.width() + (tall ? bar : 0) > bound.width();
        const QSize asked(wide ? bound.width() : whole.width() + (tall ? bar : 0),
                          tall ? bound.height() : whole.height() + (wide ? bar : 0));
        return asked.boundedTo(bound).expandedTo(QScrollArea::minimumSizeHint());
    }

private:
    QSize bound{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

// Gives the page shown its size policy and every other page an ignored one, which layouts leave
// out of their sizes.
class ShownPageSize : public QObject
{
public:
    explicit ShownPageSize(QTabWidget *tabs) : QObject(tabs), tabs(tabs)
    {
        connect(tabs, &QTabWidget::currentChanged, this, &ShownPageSize::Apply);
        Apply();
    }

private:
    void Apply()
    {
        const QSizePolicy ignored(QSizePolicy::Ignored, QSizePolicy::Ignored);
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget *page = tabs->widget(i);
            if (!policies.contains(page))
                policies.insert(page, page->sizePolicy());
            page->setSizePolicy(page == tabs->currentWidget() ? policies.value(page) : ignored);
        }
        tabs->updateGeometry();
    }

    QTabWidget *tabs;
    // Each page's own size policy, by the page; pages live as long as the tabs.
    QHash<const QWidget *, QSizePolicy> policies;
};

void ApplyLayout(QWidget *window)
{
    if (window->layout() != nullptr)
        window->layout()->activate();
}

// Bounds the window's scroll areas, in the directions where the window's minimum size exceeds
// room, by that excess. The scroll bar that a bound brings takes room across it: a second pass
// bounds that direction too.
void BoundScrollAreas(QWidget *window, const QSize &room)
{
    QList<BoundedScrollArea *> areas;
    for (QScrollArea *area : window->findChildren<QScrollArea *>())
        if (auto *bounded = dynamic_cast<BoundedScrollArea *>(area))
            areas << bounded;
    if (areas.isEmpty())
        return;
    for (BoundedScrollArea *area : areas)
        area->Bound(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    ApplyLayout(window);
    for (int pass = 0; pass < 2; ++pass) {
        const QSize excess = (window->minimumSizeHint() - room).expandedTo(QSize(0, 0));
        if (excess.isNull())
            return;
        for (BoundedScrollArea *area : areas) {
            const QSize asked = area->minimumSizeHint();
            const QSize bound = area->Bounds();
            area->Bound(QSize(
                excess.width() > 0 ? qMax(0, asked.width() - excess.width()) : bound.width(),
                excess.height() > 0 ? qMax(0, asked.height() - excess.height()) : bound.height()));
        }
        ApplyLayout(window);
    }
}

} // namespace

QRect FittedWindowGeometry(const QSize &wanted, const QSize &minimum, const QMargins &frame,
                           const QRect &available)
{
    const QSize room = available.marginsRemoved(frame).size();
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);
    QRect outer = QRect(QPoint(), size).marginsAdded(frame);
    outer.moveCenter(available.center());
    outer.moveLeft(qMax(outer.left(), available.left()));
    outer.moveTop(qMax(outer.top(), available.top()));
    return outer.marginsRemoved(frame);
}

QMargins FrameMargins(const QWidget &window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

void FitWindowInto(QWidget *window, const QRect &available)
{
    const QMargins frame = FrameMargins(*window);
    BoundScrollAreas(window, available.marginsRemoved(frame).size());
    if (available.contains(window->frameGeometry()))
        return;
    window->setGeometry(
        FittedWindowGeometry(window->size(), window->minimumSizeHint(), frame, available));
}

void KeepOnScreen(QWidget *window)
{
    new ScreenFit(window);
}

// A layout's minimum height leaves out its wrapped texts' lines: their height at the window's
// width is asked of the layout.
void FitToContent(QWidget *window)
{
    if (QLayout *layout = window->layout()) {
        layout->activate();
        const int needed = layout->hasHeightForWidth()
                               ? layout->totalHeightForWidth(window->width())
                               : layout->totalMinimumSize().height();
        if (needed > window->height())
            window->resize(window->width(), needed);
    }
    if (window->screen() != nullptr)
        FitWindowInto(window, window->screen()->availableGeometry());
}

void ScrollInside(QScrollArea *area, QWidget *content)
{
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
}

// The area takes content's place in the layout before content moves into it: a layout drops the
// widgets that leave its widget.
void ScrollInPlace(QWidget *content)
{
    // Never shorter than its size hint, so that no row of it is squeezed below its own height.
    QSizePolicy policy = content->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    content->setSizePolicy(policy);
    auto *area = new BoundedScrollArea;
    delete content->parentWidget()->layout()->replaceWidget(content, area);
    ScrollInside(area, content);
}

void SizeToShownPage(QTabWidget *tabs)
{
    new ShownPageSize(tabs);
}
