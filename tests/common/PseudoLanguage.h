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
    // The marks around a translation: ones a window shows, and ones of Latin-1, which every
    // font of a PDF can draw.
    struct Marks
    {
        QChar open;
        QChar close;
    };
    static constexpr Marks kWindowMarks{u'\u2039', u'\u203A'};
    static constexpr Marks kLatin1Marks{u'\u00AB', u'\u00BB'};

    explicit PseudoLanguage(Marks marks = kWindowMarks) : marks(marks)
    {
        QCoreApplication::installTranslator(this);
    }
    ~PseudoLanguage() override { QCoreApplication::removeTranslator(this); }
    PseudoLanguage(const PseudoLanguage &) = delete;
    PseudoLanguage &operator=(const PseudoLanguage &) = delete;

    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (source == nullptr || *source == '\0')
            return QString();
        return marks.open + QString::fromUtf8(source) + marks.close;
    }

    // Words of minimumLetters or more letters a text holds outside the marks, less the names of
    // the test's data and of the products, which no language translates.
    static QStringList UnmarkedWords(QString text, int minimumLetters = 3,
                                     Marks marks = kWindowMarks)
    {
        static const QStringList names{"TakLcd", "TakLcdMu", "TakMu",   "oTub",
                                       "GMT",    "Talverin", "Manager", "Vorix"};
        static const QRegularExpression tag("<[^>]*>");
        const QString open = QRegularExpression::escape(marks.open);
        const QString close = QRegularExpression::escape(marks.close);
        const QRegularExpression marked(open + "[^" + open + close + "]*" + close);
        const QRegularExpression word(
            QString("(?<![\\w./:\\\\])[A-Za-z]{%1,}(?![\\w./\\\\])").arg(minimumLetters));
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

private:
    const Marks marks;
};
