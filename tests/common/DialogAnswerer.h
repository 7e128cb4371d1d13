#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <list>
#include <utility>

// Answers the modal dialogs that open while it lives, as a user would: queued answers are
// given in order, each to the next dialog of its kind, and repeated until that dialog has
// closed. Dialogs are seen when they are shown (no polling that could stop before acting).
class DialogAnswerer : public QObject
{
public:
    DialogAnswerer();
    ~DialogAnswerer() override;
    DialogAnswerer(const DialogAnswerer &) = delete;
    DialogAnswerer &operator=(const DialogAnswerer &) = delete;

    // The next dialog of type D gets answer.
    template <class D> DialogAnswerer &Next(std::function<void(D *)> answer)
    {
        queue.push_back({[](QDialog *dialog) { return qobject_cast<D *>(dialog) != nullptr; },
                         [answer](QDialog *dialog) { answer(qobject_cast<D *>(dialog)); }});
        return *this;
    }
    // The next file dialog gets path typed into its file-name field and accepted.
    DialogAnswerer &ChooseFile(const QString &path);
    // The next file dialog is cancelled.
    DialogAnswerer &CancelFile();
    // The next message box gets button clicked (closed when it has no such button).
    DialogAnswerer &Press(QMessageBox::StandardButton button);
    // Every message box no queued answer is waiting for gets this button.
    void PressAlways(QMessageBox::StandardButton button) { always = button; }
    // Every dialog no queued answer nor PressAlways is waiting for gets answer, repeated until it
    // has closed.
    void AnswerAlways(std::function<void(QDialog *)> answer) { anyDialog = std::move(answer); }
    // Runs inside each answered dialog's event loop, once, before the dialog is answered.
    std::function<void(QDialog *)> beforeAnswer;

    // Texts of every message box shown while the answerer lived, in order.
    QStringList texts;
    // Queued answers not given yet.
    int Pending() const { return int(queue.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Answer
    {
        std::function<bool(QDialog *)> fits;
        std::function<void(QDialog *)> give;
    };
    void Give(QPointer<QDialog> dialog, std::function<void(QDialog *)> give);

    std::list<Answer> queue;
    QMessageBox::StandardButton always = QMessageBox::NoButton;
    std::function<void(QDialog *)> anyDialog;
};
