#pragma once

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

// A language whose every translation is its source between marks: what the program shows
// outside the marks was built without a translation call.
class PseudoLanguage : public QTranslator
{
public:
    PseudoLanguage() { QCoreApplication::installTranslator(this); }
    ~PseudoLanguage() override { QCoreApplication::removeTranslator(this); }
    PseudoLanguage(const PseudoLanguage &) = delete;
    PseudoLanguage &operator=(const PseudoLanguage &) = delete;

    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (source == nullptr || *source == '\0')
            return QString();
        return Open() + QString::fromUtf8(source) + Close();
    }

    static QString Open() { return QStringLiteral("\u2039"); }
    static QString Close() { return QStringLiteral("\u203A"); }

    // Words of three or more letters a text holds outside the marks, less the names of the
    // test's data and of the products, which no language translates.
    static QStringList UnmarkedWords(QString text)
    {
        static const QStringList names{"TakLcd", "TakLcdMu", "TakMu",   "oTub",
                                       "GMT",    "Talverin", "Manager", "Vorix"};
        static const QRegularExpression tag("<[^>]*>");
        static const QRegularExpression marked(Open() + "[^" + Open() + Close() + "]*" + Close());
        static const QRegularExpression word("(?<![\\w./:\\\\])[A-Za-z]{3,}(?![\\w./\\\\])");
        text.remove(tag);
        for (QString previous; previous != text;) {
            previous = text;
            text.replace(marked, " ");
        }
        QStringList words;
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString found = it.next().captured();
            if (!names.contains(found))
                words << found;
        }
        return words;
    }
};
