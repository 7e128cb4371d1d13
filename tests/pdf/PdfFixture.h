#pragma once

#include "views/TableFixture.h"

#include "pdf/PdfGlyphs.h"
#include "pdf/PdfLetters.h"
#include "pdf/ToolOutput.h"

#include "app/LanguageSetting.h"
#include "app/UserStore.h"
#include "loggers/VxlFile.h"
#include "pdf/CPdf.h"
#include "views/CTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineF>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <charconv>

// Translations of report texts (context "CPdf"), installed while the object lives.
class ReportTexts : public QTranslator
{
public:
    explicit ReportTexts(QHash<QString, QString> texts) : texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~ReportTexts() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "CPdf")
            return QString();
        return texts.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> texts;
};

// Report fixtures: logger records with the image fields the reports read, the report table
// filled from them, and the PDF tools that read a written report back.
class PdfFixture : public TableFixture
{
public:
    PdfFixture()
    {
        SettingsRecord &settings = app->settings;
        settings.language = 3;
        settings.curveLogPdfColor = QColor(0, 0, 255);
        settings.curveLog2PdfColor = QColor(0, 160, 0);
        settings.curveLogPdfWidth = 1;
        settings.curveLog2PdfWidth = 1;
        settings.logPdfAlarmColorH = QColor(255, 0, 0);
        settings.logPdfAlarmWidthH = 1;
        CPdf::now = [] { return QDateTime(QDate(2021, 6, 1), QTime(12, 0)); };
    }
    ~PdfFixture() { CPdf::now = &QDateTime::currentDateTime; }

    // A recording of the given family (17 or 33) with its identity, trip times and the
    // logger-PDF graph fields set.
    LoggerRecord &AddLogger(quint16 model, const QList<double> &values, quint32 interval = 60,
                            const QList<double> &second = {})
    {
        const QDateTime start(QDate(2021, 5, 3), QTime(8, 0));
        LoggerRecord &record = Add(model, values, second, interval, start);
        QByteArray &image = Image(record);
        const bool oTub = model == 33;
        const int name = oTub ? 444 : 164;
        ImageBytes::SetText(image, name, 17, "TakLcd");
        ImageBytes::SetText(image, name + 17, 17, "LS9A0042");
        ImageBytes::SetText(image, name + 34, 17, "Fridge 4");
        VxlFile::SetBcdTime(image, 48, start);
        VxlFile::SetBcdTime(image, 56,
                            start.addSecs(qMax(0, values.size() - 1) * qint64(interval)));
        ImageBytes::SetU16(image, 66, 20216);
        ImageBytes::SetU16(image, 74, quint16(-40));
        ImageBytes::SetU16(image, 76, 80);
        ImageBytes::SetU16(image, 288, 300);
        ImageBytes::SetU16(image, 4, 3);
        if (!values.isEmpty()) {
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            ImageBytes::SetU16(image, 78, quint16(qint16(*low * 100)));
            ImageBytes::SetU16(image, 82, quint16(qint16(*high * 100)));
        }
        const int pdfFields = oTub ? 600 : 314;
        ImageBytes::SetU16(image, pdfFields, 135);
        ImageBytes::SetU16(image, pdfFields + 4, 312);
        ImageBytes::SetU16(image, oTub ? 730 : 444, 60);
        ImageBytes::SetU8(image, oTub ? 787 : 503, 10);
        // A calibration due far ahead, so the date is not marked.
        ImageBytes::SetU8(image, 156, 1);
        ImageBytes::SetU8(image, 157, 1);
        ImageBytes::SetU8(image, 158, 40);
        record.deviceName = "TakLcd";
        return record;
    }

    // A recording of a humidity family (18 or 16), humidity on when humidities are given, with
    // its identity, trip times, sensor ranges, statistics and logger-PDF graph fields set.
    LoggerRecord &AddHumidityLogger(quint16 model, const QList<double> &temperatures,
                                    const QList<double> &humidities = {}, quint32 interval = 60)
    {
        const QDateTime start(QDate(2021, 5, 3), QTime(8, 0));
        LoggerRecord &record = Add(model, temperatures, humidities, interval, start);
        QList<double> times;
        for (int i = 0; i < temperatures.size(); ++i)
            times << double(start.toSecsSinceEpoch() + qint64(i) * interval);
        record.timeValues = {times};
        QByteArray &image = Image(record);
        const bool takMu = model == 16;
        const int name = takMu ? 244 : 164;
        const int humidityShift = takMu ? 80 : 444;
        ImageBytes::SetText(image, name, 17, takMu ? "TakMuH" : "TakLcdMu");
        ImageBytes::SetText(image, name + 17, 17, "LS9A0042");
        ImageBytes::SetText(image, name + 34, 17, "Fridge 4");
        VxlFile::SetBcdTime(image, 48, start);
        VxlFile::SetBcdTime(image, 56,
                            start.addSecs(qMax(0, temperatures.size() - 1) * qint64(interval)));
        ImageBytes::SetU16(image, 4, 3);
        ImageBytes::SetU16(image, 66, 44543);
        ImageBytes::SetU16(image, 74, quint16(-40));
        ImageBytes::SetU16(image, 76, 80);
        ImageBytes::SetU16(image, 74 + humidityShift, 0);
        ImageBytes::SetU16(image, 76 + humidityShift, 100);
        ImageBytes::SetU16(image, takMu ? 330 : 288, 300);
        for (const auto &[values, shift] :
             {std::pair{temperatures, 0}, std::pair{humidities, humidityShift}}) {
            if (values.isEmpty())
                continue;
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            ImageBytes::SetU16(image, 78 + shift, quint16(qint16(*low * 100)));
            ImageBytes::SetU16(image, 82 + shift, quint16(qint16(*high * 100)));
        }
        const int plotLeft = takMu ? 356 : 314;
        ImageBytes::SetU16(image, plotLeft, 135);
        ImageBytes::SetU16(image, plotLeft + 4, 312);
        ImageBytes::SetU16(image, takMu ? 486 : 444, 60);
        ImageBytes::SetU8(image, takMu ? 545 : 503, 10);
        ImageBytes::SetU16(image, takMu ? 558 : 676, 135);
        ImageBytes::SetU8(image, takMu ? 747 : 865, 10);
        // A calibration due far ahead, so the date is not marked.
        const int due = takMu ? 236 : 156;
        ImageBytes::SetU8(image, due, 1);
        ImageBytes::SetU8(image, due + 1, 1);
        ImageBytes::SetU8(image, due + 2, 40);
        record.deviceName = takMu ? "TakMuH" : "TakLcdMu";
        return record;
    }

    // The report table's sample lists of the first logger.
    const TableColumns &Rows()
    {
        app->SelectIndexes(All());
        view.FillHeader(&table, app->SelectedIndexes());
        view.FillReport(&table, app->SelectedIndexes());
        return view.columns.first();
    }

    bool WriteReport(LoggerRecord &record, const QString &path)
    {
        const TableColumns &rows = Rows();
        CPdf pdf(app.get());
        switch (record.modelCode) {
        case 33:
            return pdf.CreatePdfoTub(&record, rows.samples, rows.samples3, path);
        case 18:
            return pdf.CreatePdfTakLcdMu(&record, &rows, path);
        case 16:
            return pdf.CreatePdfTakMu(&record, &rows, path);
        default:
            return pdf.CreatePdfTakLcd(&record, rows.samples, path);
        }
    }

    static QString Run(const QString &program, const QStringList &arguments,
                       int *exitCode = nullptr)
    {
        return QString::fromUtf8(ToolOutput(program, arguments, exitCode));
    }

    // Text of one page (0: all pages) as pdftotext -layout gives it.
    static QString Text(const QString &path, int page = 0)
    {
        QStringList arguments{"-layout"};
        if (page > 0)
            arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
        return Run("pdftotext", arguments << path << "-");
    }

    static QString Info(const QString &path, const QString &key)
    {
        const QRegularExpression line("^" + QRegularExpression::escape(key) + ":\\s*(.*)$",
                                      QRegularExpression::MultilineOption);
        return line.match(Run("pdfinfo", {path})).captured(1).trimmed();
    }

    static int Pages(const QString &path) { return Info(path, "Pages").toInt(); }

    static bool QpdfClean(const QString &path)
    {
        int exitCode = -1;
        Run("qpdf", {"--check", path}, &exitCode);
        return exitCode == 0;
    }

    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The document's streams uncompressed, as qpdf --qdf writes them.
    static QByteArray Decompressed(const QString &path)
    {
        const QString plain = path + ".qdf";
        Run("qpdf", {"--qdf", "--object-streams=disable", path, plain});
        return Bytes(plain);
    }

    // A document as one qpdf run reads it: its streams uncompressed as qpdf --qdf writes them,
    // and whether qpdf read it without an error or a warning. The run decodes every stream, the
    // images' too, and parses every page's content, so a clean reading finds what qpdf --check
    // finds.
    struct Qdf
    {
        bool clean = false;
        QByteArray bytes;
    };
    static Qdf ReadQdf(const QString &path)
    {
        const QString plain = path + ".qdf";
        int exitCode = -1;
        Run("qpdf", {"--qdf", "--object-streams=disable", "--decode-level=all", path, plain},
            &exitCode);
        return {exitCode == 0, Bytes(plain)};
    }

    // A text as libHaru writes it into an uncompressed stream: octal escapes for the bytes
    // above 0x7E, below 0x20 and the PDF delimiters.
    static QByteArray PdfString(const QByteArray &text)
    {
        QByteArray escaped("(");
        for (const char c : text) {
            const uchar u = uchar(c);
            if (u < 0x20 || u > 0x7E || QByteArray("\\%#/()<>[]{}").contains(c))
                escaped += QString::asprintf("\\%03o", u).toLatin1();
            else
                escaped += c;
        }
        return escaped + ')';
    }

    // A tag of pdftotext's XML from its "<" to its ">": its name ("/" first on an end tag) and
    // its attributes' numbers.
    struct Tag
    {
        const QByteArray &xml;
        int start;
        int end;

        bool Is(const char *name) const
        {
            const int size = int(qstrlen(name));
            const char after = start + 1 + size < xml.size() ? xml.at(start + 1 + size) : '>';
            return start + 1 + size <= end &&
                   qstrncmp(xml.constData() + start + 1, name, size) == 0 &&
                   (after == ' ' || after == '>' || after == '/' || after == '\n');
        }

        double Number(const char *name) const
        {
            const char *const text = xml.constData();
            const int size = int(qstrlen(name));
            for (int at = start; at + size + 3 < end; ++at) {
                if (text[at] != ' ' || qstrncmp(text + at + 1, name, uint(size)) != 0 ||
                    text[at + size + 1] != '=' || text[at + size + 2] != '"')
                    continue;
                double number = 0;
                std::from_chars(text + at + size + 3, text + end, number);
                return number;
            }
            return 0;
        }
    };

    // The text of an element, the entities pdftotext escapes its letters with replaced.
    static QString XmlText(const QByteArray &text)
    {
        if (!text.contains('&'))
            return QString::fromUtf8(text);
        static const QHash<QByteArray, char> entities{
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        QByteArray decoded;
        for (int at = 0; at < text.size(); ++at) {
            const int close = text.at(at) == '&' ? text.indexOf(';', at) : -1;
            const QByteArray name = close < 0 ? QByteArray() : text.mid(at + 1, close - at - 1);
            if (entities.contains(name)) {
                decoded += entities.value(name);
                at = close;
            } else {
                decoded += text.at(at);
            }
        }
        return QString::fromUtf8(decoded);
    }

    // A word as pdftotext -bbox places it, y downwards from the page's top.
    struct Word
    {
        QString text;
        double left;
        double top;
        double right;
        double bottom;
    };
    // A page as pdftotext -bbox-layout reads it: its size, its words and the texts of its
    // blocks (their lines joined by blanks).
    struct Page
    {
        double width = 0;
        double height = 0;
        QList<Word> words;
        QStringList blocks;
        // The frames of the boxes drawn on the page and their column rules (each a line from
        // its top to its foot), y downwards from its top (AddFrames).
        QList<QRectF> frames;
        QList<QLineF> rules;
        // The letters the page draws and their fonts (AddLetters).
        QList<PdfLetters::Letter> letters;
        // The glyphs the page draws where they stand, y up from its foot (AddGlyphs).
        QList<PdfGlyphs::Glyph> glyphs;
    };

    // Room a read page is given beyond each edge: pdftotext drops a letter drawn wholly outside
    // the page, so a document is read from a copy whose pages reach this far out.
    static constexpr int kReadMargin = 400;

    // The document with every page's media box grown by margin on each side, its cross-reference
    // offsets moved to match; empty when the file is not laid out as libHaru writes it (one
    // cross-reference table, "/MediaBox [ 0 0 w h ]").
    static QByteArray WidenedPages(const QByteArray &pdf, int margin)
    {
        const QByteArray key = "/MediaBox [ 0 0 ";
        QByteArray widened;
        QList<QPair<int, int>> growth; // from an offset of the source on, how far it moved
        int from = 0;
        for (int at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1)) {
            const int end = pdf.indexOf(']', at);
            if (end < 0)
                return {};
            const QList<QByteArray> size =
                pdf.mid(at + key.size(), end - at - key.size()).split(' ');
            if (size.size() < 2)
                return {};
            const QByteArray box = QString("/MediaBox [ %1 %1 %2 %3 ")
                                       .arg(-margin)
                                       .arg(size.at(0).toDouble() + margin)
                                       .arg(size.at(1).toDouble() + margin)
                                       .toLatin1();
            widened += pdf.mid(from, at - from) + box;
            from = end;
            growth.append({end, widened.size() - end});
        }
        widened += pdf.mid(from);
        auto moved = [&growth](int offset) {
            int shift = 0;
            for (const auto &[start, by] : growth)
                if (offset >= start)
                    shift = by;
            return offset + shift;
        };
        // "xref", a line "0 count", then entries of 20 bytes: a ten-digit offset, a five-digit
        // generation, "n" or "f" and a two-byte line end.
        const int table = widened.lastIndexOf("\nxref\n") + 1;
        const int header = widened.indexOf('\n', table + 5);
        const QList<QByteArray> range = widened.mid(table + 5, header - table - 5).split(' ');
        if (table <= 0 || range.size() != 2)
            return {};
        for (int i = 0, entry = header + 1; i < range.at(1).toInt(); ++i, entry += 20)
            if (widened.at(entry + 17) == 'n')
                widened.replace(entry, 10,
                                QByteArray::number(moved(widened.mid(entry, 10).toInt()))
                                    .rightJustified(10, '0'));
        const int start = widened.lastIndexOf("startxref\n") + 10;
        const int startEnd = widened.indexOf('\n', start);
        return widened.replace(start, startEnd - start, QByteArray::number(table));
    }

    // Every page of a document, read by one pdftotext run, words drawn beyond the page's edges
    // too (at coordinates below zero or past the page's size); only the page given (from 1) when
    // one is, so that a check of one page does not read the whole document.
    static QList<Page> ReadPages(const QString &path, int only = 0)
    {
        const QString widened = path + ".widened.pdf";
        QFile copy(widened);
        const QByteArray bytes = WidenedPages(Bytes(path), kReadMargin);
        if (bytes.isEmpty() || !copy.open(QIODevice::WriteOnly) ||
            copy.write(bytes) != bytes.size())
            return {};
        copy.close();
        QList<Page> pages = ReadPagesAsDrawn(widened, only);
        for (Page &page : pages) {
            page.width -= 2 * kReadMargin;
            page.height -= 2 * kReadMargin;
            for (Word &word : page.words) {
                word.left -= kReadMargin;
                word.right -= kReadMargin;
                word.top -= kReadMargin;
                word.bottom -= kReadMargin;
            }
        }
        return pages;
    }

    // Every page of a document as pdftotext reads it, or only the page given (from 1): words
    // wholly beyond the page dropped.
    static QList<Page> ReadPagesAsDrawn(const QString &path, int only = 0)
    {
        const QStringList range =
            only > 0 ? QStringList{"-f", QString::number(only), "-l", QString::number(only)}
                     : QStringList{};
        return BoxesOf(ToolOutput("pdftotext", range + QStringList{"-bbox-layout", path, "-"}));
    }

    // The pages of pdftotext's -bbox-layout output, read tag by tag: its elements are the page
    // (its size), the block, the line and the word (its box and its text).
    static QList<Page> BoxesOf(const QByteArray &xml)
    {
        QList<Page> pages;
        QStringList lines;
        QStringList words;
        for (int at = xml.indexOf('<'); at >= 0; at = xml.indexOf('<', at)) {
            const int end = xml.indexOf('>', at);
            if (end < 0)
                break;
            const Tag tag{xml, at, end};
            at = end + 1;
            if (tag.Is("/line") && !pages.isEmpty()) {
                lines << words.join(' ');
            } else if (tag.Is("/block") && !pages.isEmpty()) {
                pages.last().blocks << lines.join(' ');
            } else if (tag.Is("page")) {
                pages << Page{tag.Number("width"), tag.Number("height"), {}, {}, {}, {}, {}, {}};
            } else if (tag.Is("block")) {
                lines.clear();
            } else if (tag.Is("line")) {
                words.clear();
            } else if (tag.Is("word") && !pages.isEmpty()) {
                const int close = xml.indexOf("</word>", at);
                if (close < 0)
                    break;
                const QString text = XmlText(xml.mid(at, close - at));
                pages.last().words << Word{text, tag.Number("xMin"), tag.Number("yMin"),
                                           tag.Number("xMax"), tag.Number("yMax")};
                words << text;
                at = close + 7;
            }
        }
        return pages;
    }

    // The frames of a document's boxes added to its pages as read: every rectangle a page's
    // content strokes ("x y w h re" then "S"), and every upright line it strokes alone
    // ("x y m", "x y' l" then "S"), such as a box's column rules.
    static void AddFrames(const QString &path, QList<Page> &pages)
    {
        AddFrames(QdfDocument(Decompressed(path)), pages);
    }
    static void AddFrames(const QdfDocument &document, QList<Page> &pages)
    {
        static const QRegularExpression stroked(
            "(-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) re\\nS\\n");
        for (int i = 0; i < document.PageCount() && i < pages.size(); ++i) {
            Page &page = pages[i];
            for (auto match = stroked.globalMatch(QdfDocument::Latin1(document.Contents(i)));
                 match.hasNext();) {
                const QRegularExpressionMatch rectangle = match.next();
                const QRectF frame =
                    QRectF(rectangle.captured(1).toDouble(), rectangle.captured(2).toDouble(),
                           rectangle.captured(3).toDouble(), rectangle.captured(4).toDouble())
                        .normalized();
                page.frames << QRectF(frame.left(), page.height - frame.bottom(), frame.width(),
                                      frame.height());
            }
            static const QRegularExpression line(
                "\\n(-?[\\d.]+) (-?[\\d.]+) m\\n(-?[\\d.]+) (-?[\\d.]+) l\\nS\\n");
            for (auto match = line.globalMatch(QdfDocument::Latin1(document.Contents(i)));
                 match.hasNext();) {
                const QRegularExpressionMatch rule = match.next();
                const double x = rule.captured(1).toDouble();
                if (x == rule.captured(3).toDouble())
                    page.rules << QLineF(x, page.height - rule.captured(2).toDouble(), x,
                                         page.height - rule.captured(4).toDouble());
            }
        }
    }

    // The letters each page draws and their fonts added to its pages as read.
    static void AddLetters(const QdfDocument &document, QList<Page> &pages)
    {
        const QList<QList<PdfLetters::Letter>> letters = PdfLetters::Read(document);
        for (int i = 0; i < pages.size() && i < letters.size(); ++i)
            pages[i].letters = letters.at(i);
    }

    // The glyphs each page draws added to its pages as read.
    static void AddGlyphs(const QdfDocument &document, QList<Page> &pages)
    {
        const QList<QList<PdfGlyphs::Glyph>> glyphs = PdfGlyphs::Read(document);
        for (int i = 0; i < pages.size() && i < glyphs.size(); ++i)
            pages[i].glyphs = glyphs.at(i);
    }

    // The words of one page (from 1).
    static QList<Word> Words(const QString &path, int page)
    {
        return ReadPages(path, page).value(0).words;
    }

    QTemporaryDir folder;
};

// The language setting's numbers of the two languages with fonts of their own.
constexpr int kChinese = 0;
constexpr int kJapanese = 9;

// count readings rising from base by a tenth each and falling back to it every period readings.
inline QList<double> Ramp(int count, double base = 2.0, int period = 50)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << base + (i % period) * 0.1;
    return values;
}

// The documents a user's text reaches paper in, written for a TakMu logger: its data report
// with the text as the description (the field's UTF-8 bytes), and its logger PDF with the text
// as the description and as the name of the user who configures the logger. Their paths; none
// when one was not written.
inline QStringList DocumentsWithText(PdfFixture &fixture, UserStore &users, const QString &text)
{
    LoggerRecord &record = fixture.AddHumidityLogger(16, Ramp(10, 4, 5), Ramp(10, 40, 5));
    ImageBytes::SetText(PdfFixture::Image(record), 278, 33, text, ImageBytes::Encoding::Utf8);
    record.description = text;
    const QString report = fixture.folder.filePath("report.pdf");
    if (!fixture.WriteReport(record, report))
        return {};
    UserRecord user;
    user.userName = text;
    users.users = {user};
    users.SetCurrentUser(0);
    UserStore *const appUsers = fixture.app->userStore;
    fixture.app->userStore = &users;
    fixture.app->settings.modeUAEnable = 1;
    const QString loggerPdf = fixture.folder.filePath("logger.pdf");
    const bool written = CPdf(fixture.app.get()).CreateLoggerPdf(&record, loggerPdf).isEmpty();
    fixture.app->userStore = appUsers;
    fixture.app->settings.modeUAEnable = 0;
    return written ? QStringList{report, loggerPdf} : QStringList();
}

// Test rows of every interface language with each family of the data reports and logger PDFs.
inline void LanguageAndModelRows()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("model");
    for (int language = 0; language < kLanguageCount; ++language)
        for (const int model : {16, 17, 18, 33})
            QTest::addRow("model %d in language %d", model, language) << language << model;
}

// The interface language of a report: the language setting, its CJK label table alone and the
// application's catalogue of the language, installed while the object lives.
class InterfaceLanguage
{
public:
    InterfaceLanguage(PdfFixture &fixture, int language)
    {
        fixture.app->settings.language = language;
        fixture.app->cjkLabels.clear();
        if (language == 0)
            fixture.app->InitChineseLabels();
        if (language == 9)
            fixture.app->InitJapaneseLabels();
        const QString resource = TranslationResource(language);
        loaded = !resource.isEmpty() && catalogue.load(resource);
        if (loaded)
            QCoreApplication::installTranslator(&catalogue);
    }
    ~InterfaceLanguage() { QCoreApplication::removeTranslator(&catalogue); }

    bool loaded = false;

private:
    QTranslator catalogue;
};
