#include "report/WholeLetters.h"

#include <QTextBoundaryFinder>
#include <QVector>

namespace WholeLetters {

namespace {

// The boundaries between the letters of a text, its start and end included.
QVector<int> Boundaries(const QString &text)
{
    QVector<int> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        boundaries << at;
    return boundaries;
}

} // namespace

QStringList Of(const QString &text)
{
    const QVector<int> boundaries = Boundaries(text);
    QStringList letters;
    for (int i = 0; i + 1 < boundaries.size(); ++i)
        letters << text.mid(boundaries.at(i), boundaries.at(i + 1) - boundaries.at(i));
    return letters;
}

QString Head(const QString &text, const std::function<bool(const QString &head)> &fits)
{
    const QVector<int> boundaries = Boundaries(text);
    // The last boundary whose start fits, found by halving: fits is monotone.
    int low = 0;
    int high = int(boundaries.size()) - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(text.left(boundaries.at(middle))))
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(boundaries.at(low));
}

int LetterStart(const QString &text, int at)
{
    if (at >= text.size())
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(qMax(0, at));
    return finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
}

int LetterEnd(const QString &text, int at)
{
    if (at <= 0)
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(qMin(at, int(text.size())));
    return finder.isAtBoundary() ? finder.position() : finder.toNextBoundary();
}

} // namespace WholeLetters
