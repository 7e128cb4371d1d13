#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include "loggers/LoggerPdfPatch.h"

#include <QTest>

namespace {

struct PageRecord
{
    int base;
    int tail; // from base to the marker distances
    QVector<LoggerPdfPatch::Slot> placeholders;
};

// The page records a template of the record's model fills.
QList<PageRecord> PageRecords(const LoggerRecord &record, const QByteArray &image)
{
    LoggerPdfPatch::PageOptions options;
    if (record.modelCode == 33) {
        options.tripNumber = false;
        options.tripsRemaining = false;
        options.sensorSerial = true;
        return {{614, 144, LoggerPdfPatch::PageSlots(options)}};
    }
    options.tripsRemaining = ImageBytes::U16(image, 6) != 0xFFFF;
    return {{328, 146, LoggerPdfPatch::PageSlots(options)}};
}

QByteArray &ModelImage(LoggerRecord &record)
{
    return record.modelCode == 33 ? record.oTub->image : record.takLcd->image;
}

QString WriteTemplate(CPdf &pdf, LoggerRecord &record, const QString &path)
{
    return record.modelCode == 33 ? pdf.CreateLoggerPdfoTub(&record, path)
                                  : pdf.CreateLoggerPdfTakLcd(&record, path);
}

QString Patch(LoggerRecord &record, const QString &path)
{
    return record.modelCode == 33 ? record.oTub->PatchPdf(path) : record.takLcd->PatchPdf(path);
}

// What the logger's firmware writes into a slot of the given width: a unique text, a fill
// colour, or a graph label.
QByteArray Value(const QByteArray &placeholder, int slot, int width)
{
    if (placeholder.startsWith("0.99"))
        return "0.90 0.00 0.000 rg";
    if (placeholder.startsWith("GY"))
        return "+20";
    if (placeholder.startsWith("GT"))
        return "08:00:00";
    if (placeholder.startsWith("GD"))
        return "03/05/21";
    return ("Q" + QByteArray::number(slot).rightJustified(width - 1, '0')).right(width);
}

} // namespace

class LoggerTemplateTest : public QObject
{
    Q_OBJECT

private slots:
    void fillAsTheFirmwareDoes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("multiUse");
        QTest::newRow("TakLcd single use") << 17 << false;
        QTest::newRow("TakLcd multi-use") << 17 << true;
        QTest::newRow("oTub") << 33 << false;
    }

    void fillAsTheFirmwareDoes()
    {
        QFETCH(int, model);
        QFETCH(bool, multiUse);
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(quint16(model), {});
        QByteArray &image = ModelImage(record);
        ImageBytes::SetU16(image, 6, multiUse ? 0xFFFF : 10);
        const QString path = fixture.folder.filePath("temp.pdf");
        CPdf pdf(fixture.app.get());
        QCOMPARE(WriteTemplate(pdf, record, path), QString());
        const QByteArray written = PdfFixture::Bytes(path);
        QVERIFY(written.contains("Haru Free PDF Library " HPDF_VERSION_TEXT));
        QCOMPARE(Patch(record, path), QString());

        QByteArray filled = PdfFixture::Bytes(path);
        QCOMPARE(filled.size(), written.size());
        QVERIFY(!filled.contains("Haru Free PDF Library"));
        QStringList shown;
        for (const PageRecord &page : PageRecords(record, image)) {
            for (const LoggerPdfPatch::Slot &slot : page.placeholders) {
                const int at = ImageBytes::U16(image, page.base + slot.slot);
                const int width =
                    ImageBytes::U8(image, page.base + page.tail + 4 + slot.widthIndex);
                QCOMPARE(width, slot.width);
                const QByteArray placeholder = written.mid(at, width);
                const bool labelled = slot.label.endsWith(':') || slot.label.startsWith("Summary");
                QVERIFY2(labelled ? placeholder.startsWith("xx") &&
                                        placeholder.mid(2).trimmed().toInt() == width
                                  : placeholder.startsWith(slot.label),
                         placeholder.constData());
                QCOMPARE(filled.mid(at, width), QByteArray(width, ' '));
                const QByteArray value = Value(placeholder, slot.slot, width);
                QCOMPARE(value.size(), width);
                filled.replace(at, width, value);
                if (value.startsWith('Q'))
                    shown << QString::fromLatin1(value);
            }
            const int curve = ImageBytes::U16(image, page.base - 18);
            QCOMPARE(written.mid(curve - 4, 8), QByteArray("135 404 "));
            QCOMPARE(ImageBytes::U16(image, page.base - 10), quint16(312));
            for (int k = 1; k <= 4; ++k) {
                const int line = ImageBytes::U16(image, page.base - 8 + 2 * (k - 1));
                QCOMPARE(written.mid(line - 4, 9),
                         QString::asprintf("135 %d m", 404 - k).toLatin1());
            }
            QCOMPARE(written.mid(ImageBytes::U16(image, page.base + 114) - 7, 13),
                     QByteArray("110 95 -60 10"));
            QCOMPARE(written.mid(ImageBytes::U16(image, page.base + 122), 16),
                     QByteArray("130 399 10 10 re"));
        }
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(filled);
        out.close();
        QVERIFY(PdfFixture::QpdfClean(path));
        const QString text = PdfFixture::Text(path);
        for (const QString &value : shown)
            QVERIFY2(text.contains(value), qPrintable(value));
        QVERIFY(text.contains("08:00:00"));
        QCOMPARE(text.contains("Multiple"), multiUse);
    }

    void userTextCannotMoveASlot_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        QTest::newRow("name is a label") << 17 << 164 << "Battery:";
        QTest::newRow("name is a labelled count") << 17 << 164 << "Trip Number:xx005";
        QTest::newRow("serial is a placeholder") << 17 << 181 << "xx005";
        QTest::newRow("name is a graph token") << 17 << 164 << "GY0";
        QTest::newRow("description is a graph token") << 17 << 198 << "HMax.000011";
        QTest::newRow("description is a fill") << 33 << 478 << "0.99 0.99 0.991 rg";
        QTest::newRow("oTub name is a label") << 33 << 444 << "Total Records:";
    }
    void userTextCannotMoveASlot()
    {
        QFETCH(int, model);
        QFETCH(int, offset);
        QFETCH(QString, text);
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(quint16(model), {});
        QByteArray &image = ModelImage(record);
        ImageBytes::SetText(image, offset, 33, text);
        const QString path = fixture.folder.filePath("temp.pdf");
        CPdf pdf(fixture.app.get());
        QCOMPARE(WriteTemplate(pdf, record, path), QString());
        const QByteArray before = image;
        const QByteArray written = PdfFixture::Bytes(path);
        QVERIFY(!Patch(record, path).isEmpty());
        QCOMPARE(image, before);
        QCOMPARE(PdfFixture::Bytes(path), written);
    }

    void replaceSameLength_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one escape")
            << QByteArray("(Caf\\351) Tj") << -1 << QByteArray("(Caf\351   ) Tj");
        QTest::newRow("two in one string")
            << QByteArray("(\\351t\\351) Tj") << -1 << QByteArray("(\351t\351      ) Tj");
        QTest::newRow("no closing parenthesis")
            << QByteArray("(Caf\\351") << -1 << QByteArray("(Caf\\351");
        QTest::newRow("after the limit")
            << QByteArray("(\\351) (\\351)") << 6 << QByteArray("(\351   ) (\\351)");
    }
    void replaceSameLength()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, limit);
        QFETCH(QByteArray, expected);
        QCOMPARE(LoggerPdfPatch::ReplaceSameLength(text, "\\351", "\351", limit), expected);
    }

    void unwritableTemplateIsReported()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, {});
        CPdf pdf(fixture.app.get());
        QVERIFY(!WriteTemplate(pdf, record, fixture.folder.filePath("missing/temp.pdf")).isEmpty());
    }
};

TALVERIN_TEST(LoggerTemplateTest)
#include "LoggerTemplateTest.moc"
