#include "TranslationCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// What pattern finds in text, in the text's order.
QStringList InOrder(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    return found;
}

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList Matches(const QRegularExpression &pattern, const QString &text)
{
    return Sorted(InOrder(pattern, text));
}

// A format without its quoted literals ("yyyy'd' hh'h'" gives "yyyy hh").
QString WithoutLiterals(const QString &text)
{
    static const QRegularExpression literal("'[^']*'");
    return QString(text).remove(literal);
}

// A text that is nothing but a date, time or duration display format ("dd/MM/yyyy hh:mm",
// "yyyy'd' hh'h'mm'm'ss's'").
bool IsDateFormat(const QString &text)
{
    static const QRegularExpression format(R"(^(?=.*(dd|MM|yy|hh|mm))[dMyhmsz:/.\- ]+$)");
    return format.match(WithoutLiterals(text)).hasMatch();
}

// The fields of a date format in their order.
QStringList FormatFields(const QString &text)
{
    static const QRegularExpression field("d+|M+|y+|h+|m+|s+|z+");
    return InOrder(field, WithoutLiterals(text));
}

// "&" before a letter marks the accelerator; "&&", a lone " & " and an entity ("&amp;" of
// rich text) do not.
int Accelerators(const QString &text)
{
    static const QRegularExpression entity("&(#\\d+|[a-zA-Z]+);");
    static const QRegularExpression accelerator(R"(&(?=[^&\s]))");
    return Matches(accelerator, QString(text).remove(entity).replace("&&", QString())).size();
}

QString Leading(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.left(i);
}

QString Trailing(const QString &text)
{
    int i = text.size();
    while (i > 0 && text.at(i - 1).isSpace())
        --i;
    return text.mid(i);
}

// Texts of more than one word that stay as they are in every language.
const QStringList kKeptTexts{
    // File-name patterns of the firmware file picker.
    "%1 (*.hex *.vxf)",
    // The name of the US regulation on electronic records.
    "21CFR part 11",
    // A production step's name and its verdict: the word is the same in Spanish.
    "%1: ERROR",
};

} // namespace

namespace TranslationCatalogue {

QList<CatalogueMessage> Read(const QString &path, QString *error)
{
    QList<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            CatalogueMessage message;
            message.context = context;
            numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            messages << message;
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            const QString type = xml.attributes().value("type").toString();
            messages.last().finished = type.isEmpty();
            if (!numerus) {
                messages.last().translation = xml.readElementText();
                continue;
            }
            // One message a plural form, each with the number of forms the language was given.
            QStringList forms;
            while (xml.readNextStartElement())
                forms << xml.readElementText();
            const CatalogueMessage message = messages.takeLast();
            for (const QString &form : qAsConst(forms)) {
                messages << message;
                messages.last().translation = form;
                messages.last().forms = int(forms.size());
            }
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList Faults(const QString &source, const QString &translation)
{
    static const QRegularExpression placeholder(R"(%L?\d{1,2}|%n)");
    static const QRegularExpression printfFormat(R"(%[-+0#]*\d*(\.\d+)?[diouxXfeEgGcs])");
    QStringList faults;
    if (translation.trimmed().isEmpty() && !source.trimmed().isEmpty())
        faults << "empty";
    if (Matches(placeholder, source) != Matches(placeholder, translation))
        faults << "placeholders";
    if (Matches(printfFormat, source) != Matches(printfFormat, translation))
        faults << "printf formats";
    else if (InOrder(printfFormat, source) != InOrder(printfFormat, translation))
        faults << "printf order";
    // The program's own dates keep one order in every language (day first): a translated
    // format may change separators, never the order of its fields.
    if (IsDateFormat(source)) {
        const QStringList fields = FormatFields(source);
        const QStringList translated = FormatFields(translation);
        if (!IsDateFormat(translation) || Sorted(fields) != Sorted(translated))
            faults << "date format";
        else if (fields != translated)
            faults << "date order";
    }
    if (source.count('\n') != translation.count('\n'))
        faults << "line breaks";
    if (Leading(source) != Leading(translation) || Trailing(source) != Trailing(translation))
        faults << "outer blanks";
    if (Accelerators(source) != Accelerators(translation))
        faults << "accelerator";
    return faults;
}

bool LeftEnglish(const QString &source, const QString &translation)
{
    return translation == source && source.simplified().count(' ') > 0 && !IsDateFormat(source) &&
           !kKeptTexts.contains(source);
}

bool LeftLatin(const QString &source, const QString &translation)
{
    static const QRegularExpression word("[a-z]{3,}");
    return translation == source && word.match(source).hasMatch() && !IsDateFormat(source);
}

} // namespace TranslationCatalogue
