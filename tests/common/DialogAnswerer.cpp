/*
 * Answers the modal dialogs shown while the answerer lives, through an application-wide event
 * filter that sees each dialog as it is shown. For each dialog it picks an answer in this order:
 * the front queued answer if it fits the dialog's type, then the PressAlways button for message
 * boxes, then AnswerAlways. The answer is posted to run in the dialog's own event loop. Give
 * repeats it until the dialog closes.
 */
#include "DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace {

// When the box has no such button, rejecting it still closes it, so the caller is never left
// waiting.
void PressOn(QMessageBox *box, QMessageBox::StandardButton button)
{
    if (QAbstractButton *pressed = box->button(button))
        pressed->click();
    else
        box->reject();
}

} // namespace

DialogAnswerer::DialogAnswerer()
{
    qApp->installEventFilter(this);
}

DialogAnswerer::~DialogAnswerer()
{
    qApp->removeEventFilter(this);
}

DialogAnswerer &DialogAnswerer::ChooseFile(const QString &path)
{
    return Next<QFileDialog>([path](QFileDialog *dialog) {
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(path);
        static_cast<QDialog *>(dialog)->accept();
    });
}

DialogAnswerer &DialogAnswerer::CancelFile()
{
    return Next<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
}

DialogAnswerer &DialogAnswerer::Press(QMessageBox::StandardButton button)
{
    return Next<QMessageBox>([button](QMessageBox *box) { PressOn(box, button); });
}

bool DialogAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (event->type() != QEvent::Show || dialog == nullptr || !dialog->isWindow() ||
        !dialog->isModal())
        return false;
    auto *box = qobject_cast<QMessageBox *>(dialog);
    if (box != nullptr)
        texts.append(box->text());
    std::function<void(QDialog *)> give;
    // Only the queue's front is tried. If it does not fit, it stays queued; a message box shown
    // before a queued ChooseFile goes to the fallbacks instead.
    if (!queue.empty() && queue.front().fits(dialog)) {
        give = queue.front().give;
        queue.pop_front();
    } else if (box != nullptr && always != QMessageBox::NoButton) {
        give = [this](QDialog *shown) { PressOn(qobject_cast<QMessageBox *>(shown), always); };
    } else if (anyDialog) {
        give = anyDialog;
    }
    if (give) {
        // Given from the dialog's own event loop, once it runs.
        QTimer::singleShot(0, this, [this, shown = QPointer<QDialog>(dialog), give] {
            if (beforeAnswer && !shown.isNull() && shown->isVisible())
                beforeAnswer(shown);
            Give(shown, give);
        });
    }
    // Always false, so the dialog still receives its show event.
    return false;
}

void DialogAnswerer::Give(QPointer<QDialog> dialog, std::function<void(QDialog *)> give)
{
    if (dialog.isNull() || !dialog->isVisible())
        return;
    give(dialog);
    // The answer is given again every 10 ms while the dialog stays visible, since one answer may
    // leave it open.
    if (!dialog.isNull() && dialog->isVisible())
        QTimer::singleShot(10, this, [this, dialog, give] { Give(dialog, give); });
}
