#include "views/FittedLegend.h"

void FittedLegend::Install(QCustomPlot *plot)
{
    QCPLegend *old = plot->legend;
    QCPLayoutInset *inset = plot->axisRect()->insetLayout();
    if (old == nullptr || dynamic_cast<FittedLegend *>(old) != nullptr || old->layout() != inset)
        return;
    struct Place
    {
        QCPLayoutElement *element;
        QCPLayoutInset::InsetPlacement placement;
        Qt::Alignment alignment;
        QRectF rect;
    };
    auto *legend = new FittedLegend;
    QList<Place> places;
    for (int i = 0; i < inset->elementCount(); ++i)
        places << Place{inset->elementAt(i) == old ? legend : inset->elementAt(i),
                        inset->insetPlacement(i), inset->insetAlignment(i), inset->insetRect(i)};
    while (inset->elementCount() > 0)
        inset->takeAt(0);
    for (const Place &place : qAsConst(places)) {
        inset->addElement(place.element, place.rect);
        const int index = inset->elementCount() - 1;
        inset->setInsetPlacement(index, place.placement);
        inset->setInsetAlignment(index, place.alignment);
    }
    legend->setLayer(old->layer());
    legend->setVisible(old->visible());
    plot->legend = legend;
    delete old;
}

void FittedLegend::KeepClearOf(QCustomPlot *plot, const QList<QCPItemText *> &texts)
{
    auto *legend = dynamic_cast<FittedLegend *>(plot->legend);
    if (legend == nullptr)
        return;
    legend->clearOf.clear();
    for (QCPItemText *text : texts)
        if (text != nullptr)
            legend->clearOf << text;
}

namespace {

QRect TextRect(QCPItemText *text)
{
    return QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition())
        .toAlignedRect();
}

} // namespace

void FittedLegend::update(UpdatePhase phase)
{
    if (phase == upLayout && layout() != nullptr) {
        const QRect bounds = layout()->rect();
        QRect drawn = outerRect();
        const int overflow = drawn.right() - bounds.right();
        if (overflow > 0)
            drawn.translate(-qMin(overflow, qMax(0, drawn.left() - bounds.left())), 0);
        // Each move goes down only, so the texts are passed in as many rounds as there are.
        for (int round = 0; round < clearOf.size(); ++round)
            for (QCPItemText *text : qAsConst(clearOf))
                if (text != nullptr && text->visible() && drawn.intersects(TextRect(text)))
                    drawn.moveTop(TextRect(text).bottom() + 1);
        if (drawn != outerRect())
            setOuterRect(drawn);
    }
    QCPLegend::update(phase);
}
