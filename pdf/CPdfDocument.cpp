#include "pdf/CPdf.h"

#include "app/CMainApp.h"
#include "platform/Desktop.h"
#include "platform/ServerAddress.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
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

// Appends Latin-1 bytes of text to a NUL-terminated buffer of kBufferSize bytes; a character
// outside Latin-1 ends the text.
void AppendLatin1(char *buffer, const QString &text)
{
    int length = CMainApp::StrLen128(buffer);
    for (const QChar c : text) {
        if (length >= kBufferSize - 1 || c.unicode() > 0xFF)
            break;
        buffer[length++] = char(c.unicode());
    }
    buffer[qMin(length, kBufferSize - 1)] = 0;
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

void CPdf::AddLetterPage()
{
    page = HPDF_AddPage(pdf);
    ++pageCount;
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
    pageWidth = int(HPDF_Page_GetWidth(page));
    pageHeight = int(HPDF_Page_GetHeight(page));
}

bool CPdf::SaveDocument(const QString &path)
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

void CPdf::ShowLatin1(const QString &text)
{
    HPDF_Page_ShowText(page, text.toLatin1().constData());
}

void CPdf::ShowCentred(const QString &text, double x, double y)
{
    const QByteArray bytes = text.toLatin1();
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(x - HPDF_Page_TextWidth(page, bytes.constData()) / 2),
                          HPDF_REAL(y));
    HPDF_Page_ShowText(page, bytes.constData());
    HPDF_Page_EndText(page);
}

void CPdf::ShowTextCjk(HPDF_Page target, const QString &text)
{
    const int language = mainApp->settings.language;
    if (language != 0 && language != 9) {
        HPDF_Page_ShowText(target, text.toLatin1().constData());
        return;
    }
    const bool japanese = language == 9;
    char buffer[kBufferSize] = {};
    if (!japanese || !(text.startsWith("LM") || text.startsWith("LS")))
        mainApp->FindCjkLabel(text, buffer);
    if (japanese && text.startsWith("GMT:") && text.contains(kSummerTime)) {
        const QStringList parts = text.split(' ');
        char word[kBufferSize] = {};
        mainApp->FindCjkLabel(parts.value(1), word);
        buffer[0] = 0;
        AppendLatin1(buffer, parts.value(0) + ' ');
        const int length = CMainApp::StrLen128(buffer);
        std::strncat(buffer + length, word, size_t(kBufferSize - 1 - length));
    }
    const QString &shortPrefix = japanese ? kJapaneseShort : kChineseShort;
    const QString &summaryPrefix = japanese ? kJapaneseSummary : kChineseSummary;
    if (text.startsWith(shortPrefix) || text.startsWith(summaryPrefix)) {
        const int colon = text.indexOf(": ");
        AppendLatin1(buffer, colon < 0 ? QString() : text.mid(colon + 2));
    }
    if (buffer[0] != 0) {
        HPDF_Page_ShowText(target, buffer);
        return;
    }
    const char *celsius = japanese ? "\x81\x8B"
                                     "C"
                                   : "\xA1\xE3"
                                     "C";
    const char *fahrenheit = japanese ? "\x81\x8B"
                                        "F"
                                      : "\xA1\xE3"
                                        "F";
    QByteArray bytes;
    if (text.contains(QStringLiteral("°C")))
        bytes = QString(text).remove(QStringLiteral("°C")).toUtf8() + celsius;
    else if (text.contains(QStringLiteral("°F")))
        bytes = QString(text).remove(QStringLiteral("°F")).toUtf8() + fahrenheit;
    else
        bytes = text.toLatin1();
    HPDF_Page_ShowText(target, bytes.constData());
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
