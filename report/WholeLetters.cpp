#include "report/WholeLetters.h"

#include <QTextBoundaryFinder>
#include <QVector>
#include <algorithm>

namespace WholeLetters {

namespace {

// The boundaries between the letters of a text, its start and end included. Qt's finder splits
// a surrogate pair in a text that holds Thai: a letter never ends between the two halves of one.
QVector<int> Boundaries(const QString &text)
{
    QVector<int> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        if (at == text.size() || !text.at(at - 1).isHighSurrogate() ||
            !text.at(at).isLowSurrogate())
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
    const QVector<int> boundaries = Boundaries(text);
    return *(
        std::upper_bound(boundaries.cbegin(), boundaries.cend(), qBound(0, at, int(text.size()))) -
        1);
}

int LetterEnd(const QString &text, int at)
{
    const QVector<int> boundaries = Boundaries(text);
    return *std::lower_bound(boundaries.cbegin(), boundaries.cend(),
                             qBound(0, at, int(text.size())));
}

QString CodePoints(const QString &text)
{
    QStringList codes;
    for (int at = 0; at < text.size(); ++at) {
        uint code = text.at(at).unicode();
        if (text.at(at).isHighSurrogate() && at + 1 < text.size() &&
            text.at(at + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
            ++at;
        }
        codes << QString("U+%1").arg(code, 4, 16, QChar('0')).toUpper();
    }
    return codes.join(' ');
}

} // namespace WholeLetters
