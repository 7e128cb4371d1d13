#include "loggers/form/FieldTextValidator.h"

#include <QLineEdit>
#include <QStatusBar>

namespace {

constexpr int kHintMilliseconds = 5000;

} // namespace

FieldTextValidator::FieldTextValidator(QLineEdit *edit, QStatusBar *hints) : QValidator(edit)
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { shown = text; });
    connect(edit, &QLineEdit::inputRejected, this, [this, hints] {
        if (hints != nullptr && !Hint().isEmpty())
            hints->showMessage(Hint(), kHintMilliseconds);
    });
}

void FieldTextValidator::Attach(QLineEdit *edit, ImageBytes::Encoding encoding, int width,
                                QStatusBar *hints)
{
    auto *validator =
        qobject_cast<FieldTextValidator *>(const_cast<QValidator *>(edit->validator()));
    if (validator == nullptr) {
        validator = new FieldTextValidator(edit, hints);
        edit->setValidator(validator);
    }
    validator->encoding = encoding;
    validator->width = width;
    validator->shown = edit->text();
    edit->setToolTip(validator->Hint());
}

QValidator::State FieldTextValidator::validate(QString &input, int &) const
{
    if (!ImageBytes::HoldsLetters(encoding, input))
        return Invalid;
    // A Latin-1 field's length is the edit's own limit; UTF-8 letters take bytes it cannot see.
    const bool fits = encoding == ImageBytes::Encoding::Latin1 ||
                      ImageBytes::Holds(encoding, width, input) ||
                      input.toUtf8().size() <= shown.toUtf8().size();
    return fits ? Acceptable : Invalid;
}

QString FieldTextValidator::Hint() const
{
    return encoding == ImageBytes::Encoding::Latin1
               ? tr("This field holds Latin letters only (the Latin-1 set: A-Z, digits and "
                    "Western European accented letters).")
               : QString();
}
