#include "report/VisualText.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace VisualText {

namespace {

constexpr uint kLam = 0x0644;
constexpr uint kAlef = 0x0627;

// The presentation forms of the Arabic letters, by the letter and the form's index (isolated,
// final, initial, medial), as the Unicode data gives them in the two presentation-form blocks.
enum Form
{
    Isolated,
    Final,
    Initial,
    Medial
};

struct Forms
{
    QHash<uint, std::array<uint, 4>> letters;
    // Lam followed by an alef: its isolated and final ligature, by the alef.
    QHash<uint, std::array<uint, 2>> lamAlef;
};

int FormIndex(QChar::Decomposition tag)
{
    switch (tag) {
    case QChar::Isolated:
        return Isolated;
    case QChar::Final:
        return Final;
    case QChar::Initial:
        return Initial;
    case QChar::Medial:
        return Medial;
    default:
        return -1;
    }
}

const Forms &ArabicForms()
{
    static const Forms forms = [] {
        Forms made;
        for (const auto &[first, last] :
             {std::pair{0xFB50u, 0xFDFFu}, std::pair{0xFE70u, 0xFEFFu}}) {
            for (uint code = first; code <= last; ++code) {
                const int form = FormIndex(QChar::decompositionTag(code));
                const QVector<uint> base = QChar::decomposition(code).toUcs4();
                if (form < 0)
                    continue;
                if (base.size() == 1) {
                    auto &letter = made.letters[base.at(0)];
                    if (letter.at(form) == 0)
                        letter[form] = code;
                } else if (base.size() == 2 && base.at(0) == kLam && form <= Final) {
                    made.lamAlef[base.at(1)][form] = code;
                }
            }
        }
        return made;
    }();
    return forms;
}

struct Letter
{
    uint code;
    int source;          // index of its first unit in the source text
    bool onAlef = false; // a mark written on the alef of a lam-alef ligature
};

QVector<Letter> Letters(const QString &text)
{
    QVector<Letter> letters;
    for (int i = 0; i < text.size();) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        letters.append(
            {pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : uint(text.at(i).unicode()),
             i});
        i += pair ? 2 : 1;
    }
    return letters;
}

bool JoinsForward(uint code)
{
    const QChar::JoiningType type = QChar::joiningType(code);
    return type == QChar::Joining_Dual || type == QChar::Joining_Left ||
           type == QChar::Joining_Causing;
}

bool JoinsBackward(uint code)
{
    const QChar::JoiningType type = QChar::joiningType(code);
    return type == QChar::Joining_Dual || type == QChar::Joining_Right ||
           type == QChar::Joining_Causing;
}

bool IsMark(uint code)
{
    const QChar::Category category = QChar::category(code);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// The neighbour of letter i that joining looks at, marks passed over; -1 at the text's end.
int Neighbour(const QVector<Letter> &letters, int i, int step)
{
    for (int at = i + step; at >= 0 && at < letters.size(); at += step)
        if (QChar::joiningType(letters.at(at).code) != QChar::Joining_Transparent)
            return at;
    return -1;
}

// Whether only marks stand between letters from and to.
bool OnlyMarksBetween(const QVector<Letter> &letters, int from, int to)
{
    for (int at = from + 1; at < to; ++at)
        if (!IsMark(letters.at(at).code))
            return false;
    return true;
}

// The Arabic letters in their joined forms; a lam-alef ligature takes the lam's place, the lam's
// marks and then the alef's after it, and the alef's is dropped: marks written between the two
// keep the ligature.
QVector<Letter> Joined(const QVector<Letter> &letters, const Drawable &drawable)
{
    const Forms &forms = ArabicForms();
    QVector<Letter> joined;
    for (int i = 0; i < letters.size(); ++i) {
        const uint code = letters.at(i).code;
        const auto shapes = forms.letters.constFind(code);
        if (shapes == forms.letters.cend() || (!JoinsBackward(code) && !JoinsForward(code))) {
            joined.append(letters.at(i));
            continue;
        }
        const int previous = Neighbour(letters, i, -1);
        const int next = Neighbour(letters, i, 1);
        const bool before =
            previous >= 0 && JoinsForward(letters.at(previous).code) && JoinsBackward(code);
        const bool after = next >= 0 && JoinsForward(code) && JoinsBackward(letters.at(next).code);
        if (code == kLam && next >= 0 && OnlyMarksBetween(letters, i, next)) {
            const auto ligature = forms.lamAlef.constFind(letters.at(next).code);
            const uint shape =
                ligature == forms.lamAlef.cend() ? 0 : ligature->at(before ? Final : Isolated);
            if (shape != 0 && drawable(shape)) {
                joined.append({shape, letters.at(i).source});
                joined += letters.mid(i + 1, next - i - 1);
                for (i = next; i + 1 < letters.size() && IsMark(letters.at(i + 1).code); ++i)
                    joined.append({letters.at(i + 1).code, letters.at(i + 1).source, true});
                continue;
            }
        }
        const uint shape = shapes->at(before && after ? Medial
                                      : before        ? Final
                                      : after         ? Initial
                                                      : Isolated);
        joined.append({shape != 0 && drawable(shape) ? shape : code, letters.at(i).source});
    }
    return joined;
}

// The direction classes the ordering works with.
enum class Kind
{
    Left,
    Right,
    Arabic, // a right-to-left letter before which numbers read as Arabic numbers
    European,
    ArabicNumber,
    Separator,  // between the digits of one number: "," "." ":" "/"
    Sign,       // "+" "-" of a number
    Terminator, // "%" "°" and currency signs next to a number
    Neutral
};

Kind KindOf(uint code)
{
    switch (QChar::direction(code)) {
    case QChar::DirL:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirLRI:
        return Kind::Left;
    case QChar::DirR:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return Kind::Right;
    case QChar::DirAL:
        return Kind::Arabic;
    case QChar::DirEN:
        return Kind::European;
    case QChar::DirAN:
        return Kind::ArabicNumber;
    case QChar::DirCS:
        return Kind::Separator;
    case QChar::DirES:
        return Kind::Sign;
    case QChar::DirET:
        return Kind::Terminator;
    default:
        return Kind::Neutral;
    }
}

// A mark drawn over its letter, taking no room of its own.
bool IsDrawnOver(uint code)
{
    const QChar::Category category = QChar::category(code);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// A letter and the marks that follow it, drawn together.
struct Cluster
{
    QVector<Letter> letters;
    Kind kind;
    int level = 0;
};

QVector<Cluster> Clusters(const QVector<Letter> &letters)
{
    QVector<Cluster> clusters;
    for (const Letter &letter : letters) {
        if (IsMark(letter.code) && !clusters.isEmpty())
            clusters.last().letters.append(letter);
        else
            clusters.append({{letter}, KindOf(letter.code)});
    }
    return clusters;
}

bool IsNumber(Kind kind)
{
    return kind == Kind::European || kind == Kind::ArabicNumber;
}

uint BaseOf(const Cluster &cluster)
{
    return cluster.letters.first().code;
}

// A pair of brackets takes one direction: left to right where it holds a left-to-right letter,
// right to left where it holds only right-to-left text that follows right-to-left text, so that
// both brackets stay beside what they enclose.
void ResolveBrackets(QVector<Cluster> &clusters)
{
    QVector<int> open;
    for (int close = 0; close < clusters.size(); ++close) {
        const uint code = BaseOf(clusters.at(close));
        if (clusters.at(close).kind != Kind::Neutral)
            continue;
        if (QChar::category(code) == QChar::Punctuation_Open && QChar::hasMirrored(code)) {
            open.append(close);
            continue;
        }
        if (QChar::category(code) != QChar::Punctuation_Close || open.isEmpty() ||
            QChar::mirroredChar(BaseOf(clusters.at(open.last()))) != code)
            continue;
        const int first = open.takeLast();
        bool left = false;
        bool right = false;
        for (int at = first + 1; at < close; ++at) {
            left = left || clusters.at(at).kind == Kind::Left;
            right = right ||
                    (clusters.at(at).kind != Kind::Left && clusters.at(at).kind != Kind::Neutral);
        }
        if (!left && !right)
            continue;
        Kind before = Kind::Left;
        for (int at = first - 1; at >= 0; --at) {
            if (clusters.at(at).kind != Kind::Neutral) {
                before = clusters.at(at).kind == Kind::Left ? Kind::Left : Kind::Right;
                break;
            }
        }
        const Kind kind = !left && before == Kind::Right ? Kind::Right : Kind::Left;
        clusters[first].kind = kind;
        clusters[close].kind = kind;
    }
}

// The level of each cluster in a left-to-right line: 0 left to right, 1 right to left, 2 a
// number inside right-to-left text.
void ResolveLevels(QVector<Cluster> &clusters)
{
    const int count = clusters.size();
    // Numbers after an Arabic letter are Arabic numbers; after a left-to-right letter, or with
    // no letter before them, they read left to right.
    Kind strong = Kind::Left;
    for (Cluster &cluster : clusters) {
        if (cluster.kind == Kind::Left || cluster.kind == Kind::Right ||
            cluster.kind == Kind::Arabic)
            strong = cluster.kind;
        else if (cluster.kind == Kind::European && strong == Kind::Arabic)
            cluster.kind = Kind::ArabicNumber;
    }
    for (Cluster &cluster : clusters)
        if (cluster.kind == Kind::Arabic)
            cluster.kind = Kind::Right;
    // A separator or sign between the digits of one number, and terminators beside its digits,
    // belong to the number.
    for (int i = 1; i + 1 < count; ++i) {
        const Kind before = clusters.at(i - 1).kind;
        const Kind after = clusters.at(i + 1).kind;
        Kind &kind = clusters[i].kind;
        if (kind == Kind::Sign && before == Kind::European && after == Kind::European)
            kind = Kind::European;
        else if (kind == Kind::Separator && IsNumber(before) && before == after)
            kind = before;
    }
    for (int i = 0; i < count; ++i) {
        if (clusters.at(i).kind != Kind::Terminator)
            continue;
        int end = i;
        while (end < count && clusters.at(end).kind == Kind::Terminator)
            ++end;
        const bool number = (i > 0 && clusters.at(i - 1).kind == Kind::European) ||
                            (end < count && clusters.at(end).kind == Kind::European);
        for (int at = i; at < end; ++at)
            clusters[at].kind = number ? Kind::European : Kind::Neutral;
        i = end - 1;
    }
    strong = Kind::Left;
    for (Cluster &cluster : clusters) {
        if (cluster.kind == Kind::Separator || cluster.kind == Kind::Sign)
            cluster.kind = Kind::Neutral;
        if (cluster.kind == Kind::Left || cluster.kind == Kind::Right)
            strong = cluster.kind;
        else if (cluster.kind == Kind::European && strong == Kind::Left)
            cluster.kind = Kind::Left;
    }
    ResolveBrackets(clusters);
    // Neutrals between two stretches of one direction take it; others the line's.
    auto direction = [](Kind kind) { return kind == Kind::Left ? Kind::Left : Kind::Right; };
    for (int i = 0; i < count; ++i) {
        if (clusters.at(i).kind != Kind::Neutral)
            continue;
        int end = i;
        while (end < count && clusters.at(end).kind == Kind::Neutral)
            ++end;
        const Kind before = i > 0 ? direction(clusters.at(i - 1).kind) : Kind::Left;
        const Kind after = end < count ? direction(clusters.at(end).kind) : Kind::Left;
        for (int at = i; at < end; ++at)
            clusters[at].kind = before == after ? before : Kind::Left;
        i = end - 1;
    }
    for (Cluster &cluster : clusters)
        cluster.level = cluster.kind == Kind::Left ? 0 : cluster.kind == Kind::Right ? 1 : 2;
}

// Every stretch of clusters at level or above in reverse.
void ReverseFrom(QVector<Cluster> &clusters, int level)
{
    for (int i = 0; i < clusters.size(); ++i) {
        if (clusters.at(i).level < level)
            continue;
        int end = i;
        while (end < clusters.size() && clusters.at(end).level >= level)
            ++end;
        std::reverse(clusters.begin() + i, clusters.begin() + end);
        i = end;
    }
}

} // namespace

bool HasRightToLeft(const QString &text)
{
    for (const Letter &letter : Letters(text)) {
        const QChar::Direction direction = QChar::direction(letter.code);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

Drawn Of(const QString &text, const Drawable &drawable)
{
    Drawn drawn;
    const bool rightToLeft = HasRightToLeft(text);
    QVector<Cluster> clusters =
        Clusters(rightToLeft ? Joined(Letters(text), drawable) : Letters(text));
    if (rightToLeft) {
        ResolveLevels(clusters);
        ReverseFrom(clusters, 2);
        ReverseFrom(clusters, 1);
    }
    for (const Cluster &cluster : qAsConst(clusters)) {
        // A right-to-left letter is drawn as a shaper draws it, its marks before its base, so
        // that a reader of the page's text, taking the glyphs of a right-to-left run in
        // reverse, reads base and marks in their order.
        QVector<Letter> letters = cluster.letters;
        if (cluster.level % 2 == 1)
            std::reverse(letters.begin(), letters.end());
        const int start = drawn.text.size();
        QVector<int> marks;
        int base = -1;
        for (const Letter &letter : qAsConst(letters)) {
            const uint code = cluster.level % 2 == 1 && QChar::hasMirrored(letter.code)
                                  ? QChar::mirroredChar(letter.code)
                                  : letter.code;
            const QString unit = rightToLeft ? QString::fromUcs4(&code, 1)
                                             : text.mid(letter.source, code > 0xFFFF ? 2 : 1);
            if (letter.source == cluster.letters.first().source)
                base = drawn.text.size();
            else if (IsDrawnOver(letter.code))
                marks << drawn.text.size();
            drawn.text += unit;
            drawn.source.insert(drawn.source.end(), unit.size(), letter.source);
            drawn.onAlef.insert(drawn.onAlef.end(), unit.size(), letter.onAlef);
        }
        drawn.base.insert(drawn.base.end(), drawn.text.size() - start, -1);
        for (const int mark : qAsConst(marks))
            drawn.base[mark] = base;
    }
    return drawn;
}

uint BareLamAlef(uint code)
{
    const Forms &forms = ArabicForms();
    for (const auto &ligature : forms.lamAlef)
        for (const int form : {Isolated, Final})
            if (ligature.at(form) == code)
                return forms.lamAlef.value(kAlef).at(form);
    return 0;
}

} // namespace VisualText
