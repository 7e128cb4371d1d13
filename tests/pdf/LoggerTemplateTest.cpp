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
    int curveY;
    int barHeight;
};

// The page records a template of the record's model fills.
QList<PageRecord> PageRecords(const LoggerRecord &record, const QByteArray &image)
{
    LoggerPdfPatch::PageOptions options;
    if (record.modelCode == 33) {
        options.tripNumber = false;
        options.tripsRemaining = false;
        options.sensorSerial = true;
        return {{614, 144, LoggerPdfPatch::PageSlots(options), 404, 10}};
    }
    options.tripsRemaining = ImageBytes::U16(image, 6) != 0xFFFF;
    options.summaryLabel = record.modelCode == 18;
    const QList<int> bases = record.modelCode == 18   ? QList<int>{328, 690}
                             : record.modelCode == 16 ? QList<int>{370, 572}
                                                      : QList<int>{328};
    QList<PageRecord> pages{{bases[0], 146, LoggerPdfPatch::PageSlots(options), 404, 10}};
    if (bases.size() == 2 && (ImageBytes::U8(image, 11) & 0x04)) {
        options.humidity = true;
        options.valueLabels = 11;
        QVector<LoggerPdfPatch::Slot> placeholders;
        for (const LoggerPdfPatch::Slot &slot : LoggerPdfPatch::PageSlots(options)) {
            if (!slot.copied)
                placeholders << slot;
        }
        pages << PageRecord{bases[1], 146, placeholders, 402, 12};
    }
    return pages;
}

QString Patch(LoggerRecord &record, const QString &path)
{
    QString result;
    VisitVxlModel(record, [&](auto &model) { result = model.PatchPdf(path); });
    return result;
}

// A logger of the model with the identity and ranges the templates show.
LoggerRecord &AddTemplateLogger(PdfFixture &fixture, int model, bool humidity)
{
    if (model == 17 || model == 33)
        return fixture.AddLogger(quint16(model), {});
    LoggerRecord &record = fixture.Add(quint16(model), {});
    QByteArray &image = PdfFixture::Image(record);
    const int name = model == 16 ? 244 : 164;
    ImageBytes::SetText(image, name, 17, "TakMu");
    ImageBytes::SetText(image, name + 17, 17, "LS9A0042");
    ImageBytes::SetText(image, name + 34, 17, "Fridge 4");
    ImageBytes::SetU8(image, 11, humidity ? 0x04 : 0x01);
    ImageBytes::SetU16(image, 74, quint16(-40));
    ImageBytes::SetU16(image, 76, 80);
    const int humidityRange = model == 16 ? 154 : 518;
    ImageBytes::SetU16(image, humidityRange, 0);
    ImageBytes::SetU16(image, humidityRange + 2, 100);
    return record;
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
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("rangeHigh");
        QTest::newRow("TakLcd single use") << 17 << false << false << 80;
        QTest::newRow("TakLcd multi-use") << 17 << true << false << 80;
        QTest::newRow("oTub") << 33 << false << false << 80;
        QTest::newRow("TakLcdMu temperature") << 18 << false << false << 80;
        QTest::newRow("TakLcdMu humidity") << 18 << true << true << 80;
        QTest::newRow("TakLcdMu lines above the plot") << 18 << false << true << 60;
        QTest::newRow("TakMu temperature") << 16 << true << false << 80;
        QTest::newRow("TakMu humidity") << 16 << false << true << 80;
    }

    void fillAsTheFirmwareDoes()
    {
        QFETCH(int, model);
        QFETCH(bool, multiUse);
        QFETCH(bool, humidity);
        QFETCH(int, rangeHigh);
        PdfFixture fixture;
        LoggerRecord &record = AddTemplateLogger(fixture, model, humidity);
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetU16(image, 76, quint16(rangeHigh));
        ImageBytes::SetU16(image, 6, multiUse ? 0xFFFF : 10);
        const QString path = fixture.folder.filePath("temp.pdf");
        CPdf pdf(fixture.app.get());
        QCOMPARE(pdf.CreateLoggerPdf(&record, path), QString());
        const QByteArray written = PdfFixture::Bytes(path);
        QVERIFY(written.contains("Haru Free PDF Library " HPDF_VERSION_TEXT));
        QCOMPARE(Patch(record, path), QString());

        const QByteArray patched = PdfFixture::Bytes(path);
        QByteArray filled = patched;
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
            QCOMPARE(written.mid(curve - 4, 8), "135 " + QByteArray::number(page.curveY) + " ");
            QCOMPARE(ImageBytes::U16(image, page.base - 10), quint16(page.curveY - 92));
            for (int k = 1; k <= 4; ++k) {
                const int line = ImageBytes::U16(image, page.base - 8 + 2 * (k - 1));
                const int digits = ImageBytes::U8(image, page.base + page.tail + k - 1);
                QCOMPARE(written.mid(line - 4, 4), QByteArray("135 "));
                QCOMPARE(written.mid(line + digits, 3), QByteArray(" m\n"));
                if (rangeHigh == 80)
                    QCOMPARE(written.mid(line, digits), QByteArray::number(page.curveY - k));
            }
            QCOMPARE(written.mid(ImageBytes::U16(image, page.base + 114) - 7, 13),
                     "110 95 -60 " + QByteArray::number(page.barHeight));
            const int mark = ImageBytes::U16(image, page.base + 122);
            QCOMPARE(written.mid(mark, 16),
                     QString::asprintf("130 %d 10 10 re", page.curveY - 5).toLatin1());
            // The eight bookmark markers, all hidden.
            const QByteArray marker = written.mid(mark, 13);
            for (int at = mark, k = 0; k < 8; at = filled.indexOf(marker, at), ++k)
                filled.replace(at, 13, "100 100  0  0");
        }
        // The logger's report beside its data file; the prepared template is the reference.
        const QString dataFile = fixture.folder.filePath("LOG.VXL");
        const QString report = fixture.folder.filePath("LOG.PDF");
        QFile out(report);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(filled);
        out.close();
        QVERIFY(PdfFixture::QpdfClean(report));
        QVERIFY(CTakLcd::CheckPdf(dataFile, path));
        const QString copy = fixture.folder.filePath("copy.pdf");
        QVERIFY(CTakLcd::SaveLoggerPdf(dataFile, copy));
        QCOMPARE(PdfFixture::Bytes(copy), filled);
        const QString text = PdfFixture::Text(report);
        for (const QString &value : shown)
            QVERIFY2(text.contains(value), qPrintable(value));
        QVERIFY(text.contains("08:00:00"));
        QCOMPARE(text.contains("Multiple"), multiUse);

        // A report that is not this template fails the double check.
        filled.replace(filled.indexOf(" re\n"), 3, " RE");
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(filled);
        out.close();
        QVERIFY(!CTakLcd::CheckPdf(dataFile, path));
        QVERIFY(!CTakLcd::SaveLoggerPdf(fixture.folder.filePath("NONE.VXL"), copy));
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
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetText(image, offset, 33, text);
        const QString path = fixture.folder.filePath("temp.pdf");
        CPdf pdf(fixture.app.get());
        QCOMPARE(pdf.CreateLoggerPdf(&record, path), QString());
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
        QVERIFY(
            !pdf.CreateLoggerPdf(&record, fixture.folder.filePath("missing/temp.pdf")).isEmpty());
    }
};

TALVERIN_TEST(LoggerTemplateTest)
#include "LoggerTemplateTest.moc"
