#include "TranslationCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QStringList Matches(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// A text that is nothing but a date or time display format ("dd/MM/yyyy hh:mm").
bool IsDateFormat(const QString &text)
{
    static const QRegularExpression format(R"(^(?=.*(dd|MM|yy|hh|mm))[dMyhms:/.\- ]+$)");
    return format.match(text).hasMatch();
}

QStringList FormatFields(const QString &text)
{
    static const QRegularExpression field("d+|M+|y+|h+|m+|s+");
    return Matches(field, text);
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
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            CatalogueMessage message;
            message.context = context;
            messages << message;
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            const QString type = xml.attributes().value("type").toString();
            messages.last().finished = type.isEmpty();
            messages.last().translation = xml.readElementText();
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
    if (IsDateFormat(source) &&
        (!IsDateFormat(translation) || FormatFields(source) != FormatFields(translation)))
        faults << "date format";
    if (source.count('\n') != translation.count('\n'))
        faults << "line breaks";
    if (Leading(source) != Leading(translation) || Trailing(source) != Trailing(translation))
        faults << "outer blanks";
    if (Accelerators(source) != Accelerators(translation))
        faults << "accelerator";
    return faults;
}

} // namespace TranslationCatalogue
