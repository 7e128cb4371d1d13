#include "dialogs/PlainTexts.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace {

// Turns a label that would guess its text's format into a plain one, once, as it is polished: a
// label's size hint polishes it first, so nothing of its text is laid out as rich text before.
class PlainLabels : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            auto *label = qobject_cast<QLabel *>(watched);
            if (label != nullptr && label->textFormat() == Qt::AutoText)
                label->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};

} // namespace

void KeepTextsPlain(QApplication &application)
{
    static QPointer<PlainLabels> installed;
    if (installed == nullptr || installed->parent() != &application) {
        installed = new PlainLabels(&application);
        application.installEventFilter(installed);
    }
}
