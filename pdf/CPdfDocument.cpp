#include "pdf/CPdf.h"

#include "app/CMainApp.h"
#include "platform/Desktop.h"
#include "platform/ServerAddress.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextCodec>
#include <QUrl>
#include <algorithm>
#include <cstring>

namespace {

const QByteArray kLibraryProducer = QByteArray("Haru Free PDF Library ") + HPDF_VERSION_TEXT;

QByteArray ApplicationProducer()
{
    return QByteArray("Talverin Manager " TALVERIN_VERSION)
        .leftJustified(kLibraryProducer.size(), ' ', false);
}

const QString kChineseShort = QString::fromUtf8(u8"描述:");
const QString kChineseSummary =
    QString::fromUtf8(u8"總結/統計                               文件被建於:");
const QString kJapaneseShort = QString::fromUtf8(u8"概要:");
const QString kJapaneseSummary =
    QString::fromUtf8(u8"概要 / 統計データ                            ファイル生成日時:");
const QString kSummerTime = QString::fromUtf8(u8"サマータイム");

constexpr int kBufferSize = 128;
constexpr int kChinese = 0;
constexpr int kJapanese = 9;
constexpr int kVietnamese = 11;

// Appends the bytes of text to a NUL-terminated buffer of kBufferSize bytes, as far as they fit.
void AppendBytes(char *buffer, const QByteArray &bytes)
{
    const int length = CMainApp::StrLen128(buffer);
    const int count = qMin(bytes.size(), kBufferSize - 1 - length);
    std::memcpy(buffer + length, bytes.constData(), size_t(qMax(0, count)));
    buffer[length + qMax(0, count)] = 0;
}

// The code page of a font encoding; null for the Latin-1 encodings.
QTextCodec *CodecOfEncoding(const char *encoding)
{
    const QByteArray name(encoding != nullptr ? encoding : "");
    if (name.startsWith("GB"))
        return QTextCodec::codecForName("GBK");
    if (name.startsWith("90ms"))
        return QTextCodec::codecForName("Shift-JIS");
    if (name == "CP1258")
        return QTextCodec::codecForName("windows-1258");
    return nullptr;
}

// Numbers, dates and times, which hold no label, unit or title.
bool IsNumeric(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isDigit() || QStringLiteral(" :/.+-%").contains(c);
    });
}

// Latin-1 for the base-14 fonts: a letter outside it keeps its base letter ("ę" e, "ł" l),
// so Polish and other accented labels stay readable instead of turning into "?".
QByteArray LatinBytes(const QString &text)
{
    static const QHash<QChar, char> strokes{
        {QChar(0x0141), 'L'}, {QChar(0x0142), 'l'}, {QChar(0x0110), 'D'}, {QChar(0x0111), 'd'}};
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x100) {
            bytes += char(c.unicode());
            continue;
        }
        const QChar base = QString(c).normalized(QString::NormalizationForm_D).at(0);
        bytes += base.unicode() < 0x80 ? char(base.unicode()) : strokes.value(c, '?');
    }
    return bytes;
}

// Code page 1258 holds the Vietnamese letters with circumflex, breve and horn as one character
// and the five tone marks as combining characters: "ệ" becomes "ê" and a combining dot below.
QString Cp1258Form(const QString &text)
{
    static const QString shapes = QStringLiteral("\u0302\u0306\u031B");
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    for (int i = 0; i < decomposed.size();) {
        QString letter(decomposed.at(i++));
        QString tones;
        while (i < decomposed.size() && decomposed.at(i).category() == QChar::Mark_NonSpacing) {
            const QChar mark = decomposed.at(i++);
            (shapes.contains(mark) ? letter : tones) += mark;
        }
        result += letter.normalized(QString::NormalizationForm_C) + tones;
    }
    return result;
}

QByteArray Encoded(QTextCodec *codec, const QString &text)
{
    if (codec == nullptr)
        return LatinBytes(text);
    if (codec->name() == "windows-1258")
        return codec->fromUnicode(Cp1258Form(text));
    // A tab has no glyph in the CJK fonts; it stands for a blank there.
    return codec->fromUnicode(QString(text).replace('\t', ' '));
}

// Replaces the file as a whole, or leaves it as it was. A file marked read-only is kept even
// for a user whom the system would let write it.
bool WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo existing(path);
    if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QDateTime (*CPdf::now)() = &QDateTime::currentDateTime;

void CPdf::ErrorHandler(HPDF_STATUS error, HPDF_STATUS, void *data)
{
    CPdf *self = static_cast<CPdf *>(data);
    if (self->error == HPDF_OK)
        self->error = error;
}

void CPdf::NewDocument()
{
    error = HPDF_OK;
    pageCount = 0;
    pdf = HPDF_New(&CPdf::ErrorHandler, this);
    if (pdf == nullptr)
        error = HPDF_FAILD_TO_ALLOC_MEM;
    titleSize = 10;
    fontSize = 8;
    LoadCourier();
}

void CPdf::LoadCourier()
{
    fontBold = HPDF_GetFont(pdf, "Courier-Bold", "WinAnsiEncoding");
    font = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
}

void CPdf::NewReportDocument()
{
    NewDocument();
    UseReportFonts();
    LoadReportFonts();
}

void CPdf::UseReportFonts()
{
    const int language = mainApp->settings.language;
    if (language == kChinese) {
        HPDF_UseCNSFonts(pdf);
        HPDF_UseCNSEncodings(pdf);
    } else if (language == kJapanese) {
        HPDF_UseJPEncodings(pdf);
        HPDF_UseJPFonts(pdf);
    }
}

void CPdf::LoadReportFonts()
{
    switch (mainApp->settings.language) {
    case kChinese:
        fontBold = HPDF_GetFont(pdf, "SimHei", "GBK-EUC-H");
        font = HPDF_GetFont(pdf, "SimSun", "GBK-EUC-H");
        break;
    case kJapanese:
        fontBold = HPDF_GetFont(pdf, "MS-Mincho,Bold", "90ms-RKSJ-H");
        font = HPDF_GetFont(pdf, "MS-Mincho", "90ms-RKSJ-H");
        break;
    case kVietnamese:
        fontBold = HPDF_GetFont(pdf, "Courier-Bold", "CP1258");
        font = HPDF_GetFont(pdf, "Courier", "CP1258");
        break;
    default:
        LoadCourier();
    }
}

void CPdf::AddLetterPage()
{
    page = HPDF_AddPage(pdf);
    ++pageCount;
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
    pageWidth = int(HPDF_Page_GetWidth(page));
    pageHeight = int(HPDF_Page_GetHeight(page));
}

bool CPdf::SaveDocument(const QString &path, bool patchProducer)
{
    QByteArray bytes;
    bool saved =
        pdf != nullptr && error == HPDF_OK && HPDF_SaveToStream(pdf) == HPDF_OK && error == HPDF_OK;
    if (saved) {
        HPDF_UINT32 size = HPDF_GetStreamSize(pdf);
        bytes.resize(int(size));
        HPDF_ResetStream(pdf);
        HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE *>(bytes.data()), &size);
        saved = int(size) == bytes.size() && size > 0;
    }
    HPDF_Free(pdf);
    pdf = nullptr;
    page = firstPage = secondPage = nullptr;
    if (!saved)
        return false;
    if (patchProducer)
        PatchProducerBytes(bytes);
    return WriteWholeFile(path, bytes);
}

void CPdf::AddPageNumber()
{
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, 7);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 735, 20 - fontSize);
    HPDF_Page_ShowText(page, QByteArray("(p." + QByteArray::number(pageCount) + ')').constData());
    HPDF_Page_EndText(page);
}

QByteArray CPdf::EncodedForFont(HPDF_Font target, const QString &text) const
{
    return Encoded(CodecOfEncoding(target != nullptr ? HPDF_Font_GetEncodingName(target) : nullptr),
                   text);
}

void CPdf::ShowEncoded(const QString &text)
{
    HPDF_Page_ShowText(page, EncodedForFont(HPDF_Page_GetCurrentFont(page), text).constData());
}

void CPdf::ShowCentred(const QString &text, double x, double y, bool cjk)
{
    const QByteArray bytes =
        cjk ? CjkBytes(text) : EncodedForFont(HPDF_Page_GetCurrentFont(page), text);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(x - HPDF_Page_TextWidth(page, bytes.constData()) / 2),
                          HPDF_REAL(y));
    HPDF_Page_ShowText(page, bytes.constData());
    HPDF_Page_EndText(page);
}

void CPdf::ShowTextCjk(HPDF_Page target, const QString &text)
{
    HPDF_Page_ShowText(target, CjkBytes(text).constData());
}

QByteArray CPdf::CjkBytes(const QString &text) const
{
    const int language = mainApp->settings.language;
    if (latinOnly || (language != kChinese && language != kJapanese) || IsNumeric(text))
        return EncodedForFont(page != nullptr ? HPDF_Page_GetCurrentFont(page) : nullptr, text);
    const bool japanese = language == kJapanese;
    char buffer[kBufferSize] = {};
    if (!japanese || !(text.startsWith("LM") || text.startsWith("LS")))
        mainApp->FindCjkLabel(text, buffer);
    if (japanese && text.startsWith("GMT:") && text.contains(kSummerTime)) {
        const QStringList parts = text.split(' ');
        char word[kBufferSize] = {};
        mainApp->FindCjkLabel(parts.value(1), word);
        buffer[0] = 0;
        AppendBytes(buffer, (parts.value(0) + ' ').toLatin1());
        AppendBytes(buffer, word);
    }
    const QString &shortPrefix = japanese ? kJapaneseShort : kChineseShort;
    const QString &summaryPrefix = japanese ? kJapaneseSummary : kChineseSummary;
    // The tail of a title (a description, a date) in the font's code page.
    if (text.startsWith(shortPrefix) || text.startsWith(summaryPrefix)) {
        const int colon = text.indexOf(": ");
        AppendBytes(buffer, Encoded(QTextCodec::codecForName(japanese ? "Shift-JIS" : "GBK"),
                                    colon < 0 ? QString() : text.mid(colon + 2)));
    }
    if (buffer[0] != 0)
        return QByteArray(buffer);
    const char *celsius = japanese ? "\x81\x8B"
                                     "C"
                                   : "\xA1\xE3"
                                     "C";
    const char *fahrenheit = japanese ? "\x81\x8B"
                                        "F"
                                      : "\xA1\xE3"
                                        "F";
    if (text.contains(QStringLiteral("°C")))
        return QString(text).remove(QStringLiteral("°C")).toUtf8() + celsius;
    if (text.contains(QStringLiteral("°F")))
        return QString(text).remove(QStringLiteral("°F")).toUtf8() + fahrenheit;
    return text.toLatin1();
}

bool CPdf::PatchProducerBytes(QByteArray &bytes)
{
    const QByteArray producer = ApplicationProducer();
    if (producer.size() != kLibraryProducer.size())
        return false;
    const int nul = bytes.indexOf('\0');
    const int end = nul < 0 ? bytes.size() : nul;
    bool patched = false;
    for (int at = bytes.indexOf(kLibraryProducer); at >= 0 && at + kLibraryProducer.size() <= end;
         at = bytes.indexOf(kLibraryProducer, at + producer.size())) {
        bytes.replace(at, producer.size(), producer);
        patched = true;
    }
    return patched;
}

bool CPdf::PatchProducer(const QString &path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = source.readAll();
    source.close();
    return PatchProducerBytes(bytes) && WriteWholeFile(path, bytes);
}

bool CPdf::OpenPdf(const QString &path)
{
    return Desktop::OpenFile(path);
}

QString CPdf::CalCertUrl(const QString &serial)
{
    return ServerAddress::Get() + "/bramo/calCert/CalCert_" +
           QString::fromLatin1(QUrl::toPercentEncoding(serial)) + "_Latest.pdf";
}
