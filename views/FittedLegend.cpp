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

void FittedLegend::update(UpdatePhase phase)
{
    if (phase == upLayout && layout() != nullptr) {
        const QRect bounds = layout()->rect();
        QRect drawn = outerRect();
        const int overflow = drawn.right() - bounds.right();
        if (overflow > 0) {
            drawn.translate(-qMin(overflow, qMax(0, drawn.left() - bounds.left())), 0);
            setOuterRect(drawn);
        }
    }
    QCPLegend::update(phase);
}
