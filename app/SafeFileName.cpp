/*
 * Turns a text into one file name component, replacing dot names whole and other characters one by
 * one.
 */
#include "app/SafeFileName.h"

QString SafeFileNameComponent(const QString &text)
{
    if (text == "." || text == "..")
        return QString(text.size(), '_');
    QString name = text;
    for (QChar &c : name) {
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            c = '_';
    }
    return name;
}
