#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QTextDocument>

// The texts of the shown widgets under root that their widget cuts: a one-line label narrower
// than its text, a word-wrapped label lower than its lines, a check box or radio button
// narrower than its box and text.
inline QStringList CutTexts(const QWidget &root)
{
    QStringList cut;
    const auto add = [&cut](const QWidget *widget, const QString &text, int has, int needed) {
        cut << QString("%1 \"%2\": %3 of %4 pixels")
                   .arg(widget->objectName(), text)
                   .arg(has)
                   .arg(needed);
    };
    for (const QLabel *label : root.findChildren<QLabel *>()) {
        const QString text = label->text();
        if (!label->isVisible() || text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() ||
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            continue;
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (label->height() < needed)
                add(label, text, label->height(), needed);
        } else {
            const int needed = label->fontMetrics().size(0, text).width();
            if (room.width() < needed)
                add(label, text, room.width(), needed);
        }
    }
    for (const QAbstractButton *box : root.findChildren<QAbstractButton *>()) {
        if (!box->isVisible() || box->text().isEmpty() ||
            (qobject_cast<const QCheckBox *>(box) == nullptr &&
             qobject_cast<const QRadioButton *>(box) == nullptr))
            continue;
        if (box->width() < box->sizeHint().width())
            add(box, box->text(), box->width(), box->sizeHint().width());
    }
    return cut;
}
