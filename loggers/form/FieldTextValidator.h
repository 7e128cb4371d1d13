#pragma once

#include "loggers/ImageBytes.h"

#include <QValidator>

class QLineEdit;
class QStatusBar;

// Refuses, as they are typed or pasted, the letters a text field of the logger image cannot
// keep: a Latin-1 field takes Latin letters only, a UTF-8 field any letter while its bytes fit
// the field (a text it already holds may shrink). A refusal of a letter shows the field's hint
// in the status bar; the hint is also the edit's tooltip.
class FieldTextValidator : public QValidator
{
    Q_OBJECT

public:
    // The edit's validator set to the encoding: created once, its encoding changed afterwards.
    static void Attach(QLineEdit *edit, ImageBytes::Encoding encoding, int width,
                       QStatusBar *hints);

    State validate(QString &input, int &position) const override;
    // What the field holds, for its tooltip and the refusal's status text.
    QString Hint() const;

private:
    FieldTextValidator(QLineEdit *edit, QStatusBar *hints);

    ImageBytes::Encoding encoding = ImageBytes::Encoding::Latin1;
    int width = 0;
    // The edit's text before the change being validated.
    QString shown;
};
