/*
 * Tests CPdf's drawing and file helpers one at a time. Most tests write a one-page document
 * through WritePage and search its raw bytes, its extracted text or the pages the fixture reads
 * back. Row formatters are checked as pure string functions. The producer patch, the fixture's
 * qpdf damage check and failing saves are checked on files on disk. A ReportLabel translator,
 * installed around one report, gives a single label an accented translation. The last two tests
 * check the fixture's own page reader: word boxes and stroked frames, with y measured down from
 * the page's top.
 */
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include <QFileInfo>
#include <QPointF>
#include <QTest>
#include <QTranslator>

namespace {

// A one-page document drawn by draw, saved to path.
bool WritePage(CPdf &pdf, const QString &path, const std::function<void()> &draw)
{
    // A new document and page must exist before firstPage records the page and before draw uses
    // pdf.page.
    pdf.NewDocument();
    pdf.AddLetterPage();
    pdf.firstPage = pdf.page;
    draw();
    // The result is the save's, so a library error raised inside draw surfaces here as false.
    return pdf.SaveDocument(path);
}

DataSample Sample(const QDateTime &time, const QDateTime &elapsed, const QString &text,
                  const QColor &colour)
{
    // A sample with exactly one text and one colour.
    DataSample sample;
    sample.time = time;
    sample.elapsed = elapsed;
    sample.texts << text;
    sample.colours << colour;
    return sample;
}

// One report label, translated.
class ReportLabel : public QTranslator
{
public:
    ReportLabel(const QByteArray &source, const QString &label) : source(source), label(label) {}
    // Reports itself non-empty, since a QTranslator with nothing loaded counts as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Only the "CPdf" context's matching source text is translated; the null string returned
        // for anything else means no translation, so the source text is used.
        if (QByteArray(context) == "CPdf" && source == this->source)
            return label;
        return QString();
    }

private:
    const QByteArray source;
    const QString label;
};

} // namespace

class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void rowFormatters()
    {
        // Elapsed times are given as offsets from this UTC base: base plus 600 seconds reads as
        // 000 00:10:00.
        const QDateTime base(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        const QDateTime time(QDate(2021, 5, 3), QTime(8, 4, 5));
        const DataSample first = Sample(time, base.addSecs(600), "--> 25.50 <--", Qt::red);
        // Index 0 prints as 00001, and Qt::red as FF0000 in the last column.
        QCOMPARE(CPdf::FormatTableRowTakLcd(first, 0),
                 QString("00001\t|\t000 00:10:00\t|\t03/05/2021 08:04:05\t|\t--> 25.50 <--\t|\t"
                         "FF0000"));
        const DataSample late = Sample(time, base.addDays(1000).addSecs(43200), " 1.00", Qt::black);
        // Index 99999 prints as 100000, widening past five digits, and 1000 days plus 43200
        // seconds prints as 1000 12:00:00, the day field widening past three.
        QCOMPARE(CPdf::FormatTableRowTakLcd(late, 99999),
                 QString("100000\t|\t1000 12:00:00\t|\t03/05/2021 08:04:05\t|\t 1.00\t|\t000000"));
        const DataSample external = Sample(time, base, "-3.25", Qt::black);
        // The oTub row puts the external sample's text where the colour would be, numbered 00005
        // for index 4.
        QCOMPARE(CPdf::FormatTableRowoTub(late, external, 4),
                 QString("00005\t|\t1000 12:00:00\t|\t03/05/2021 08:04:05\t|\t 1.00\t|\t-3.25"));
    }

    void patchProducerKeepsLength()
    {
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("plain.pdf");
        // A document written by the PDF library alone, carrying the library's own producer string.
        HPDF_Doc doc = HPDF_New(nullptr, nullptr);
        HPDF_AddPage(doc);
        QCOMPARE(HPDF_SaveToFile(doc, path.toLocal8Bit().constData()), HPDF_STATUS(HPDF_OK));
        HPDF_Free(doc);
        const QByteArray before = PdfFixture::Bytes(path);
        QVERIFY(before.contains("Haru Free PDF Library 2.3.0"));
        QVERIFY(CPdf::PatchProducer(path));
        const QByteArray after = PdfFixture::Bytes(path);
        // The new producer is padded with spaces to the old string's length, so the file's size
        // and every byte offset in it stay the same.
        QCOMPARE(after.size(), before.size());
        QVERIFY(after.contains("(Talverin Manager 1.20.10   )"));
        // The file's header is left untouched.
        QCOMPARE(after.left(20), before.left(20));
        QVERIFY(PdfFixture::QpdfClean(path));
        // The producer read back has no trailing padding.
        QCOMPARE(PdfFixture::Info(path, "Producer"), QString("Talverin Manager 1.20.10"));
        // Nothing left to patch.
        QVERIFY(!CPdf::PatchProducer(path));
        // A patch that finds nothing leaves the file byte for byte as it was.
        QCOMPARE(PdfFixture::Bytes(path), after);
    }

    // The page check reads each document with one qpdf run, which must find a damaged image
    // or content stream as qpdf --check does.
    void readQdfFindsDamagedStreams_data()
    {
        QTest::addColumn<QByteArray>("filter");
        QTest::addColumn<bool>("damaged");
        // The intact row still locates the stream but changes nothing.
        QTest::newRow("intact") << QByteArray("/DCTDecode") << false;
        QTest::newRow("image") << QByteArray("/DCTDecode") << true;
        QTest::newRow("content") << QByteArray("/FlateDecode") << true;
    }
    void readQdfFindsDamagedStreams()
    {
        QFETCH(QByteArray, filter);
        QFETCH(bool, damaged);
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("statement.pdf");
        QVERIFY(CPdf(fixture.app.get()).CreateStatement("TakLcd", "LS9A0042", "01/06/2021", path));
        QByteArray bytes = PdfFixture::Bytes(path);
        // The first stream after the filter's name: JPEG image data for /DCTDecode, a
        // Flate-compressed stream for /FlateDecode.
        const int stream = bytes.indexOf("stream\n", bytes.indexOf(filter));
        QVERIFY(stream > 0);
        if (damaged)
            bytes.replace(stream + 16, 64, QByteArray(64, 'U'));
        QFile file(path);
        // The whole file is rewritten; a short write fails here.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QCOMPARE(PdfFixture::ReadQdf(path).clean, !damaged);
        // The single-run reader and qpdf's own check must agree on every row.
        QCOMPARE(PdfFixture::QpdfClean(path), !damaged);
    }

    void patchProducerLeavesReadOnlyFile()
    {
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("locked.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.3\n/Producer (Haru Free PDF Library 2.3.0)\n");
        file.close();
        // With read-only permission the patch cannot write, so it must return false and leave the
        // old producer in place.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QVERIFY(!CPdf::PatchProducer(path));
        QVERIFY(PdfFixture::Bytes(path).contains("Haru Free PDF Library 2.3.0"));
        // A path that does not exist also gives false.
        QVERIFY(!CPdf::PatchProducer(fixture.folder.filePath("none.pdf")));
    }

    void sectionBoxMarkup()
    {
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("box.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(WritePage(pdf, path, [&pdf] {
            // A cell's leading [R] and [B] tags are stripped from its text, while a tag inside a
            // word, as in mid[B]dle, is printed as it stands.
            pdf.AddSectionBox(
                100, 500, 300, 100, "Title",
                {"[R][B]Due:\t|\t[R]01/01/2020", "Plain\t|\tmid[B]dle", "a|b|c|d|e|f"}, 100, 0, 0,
                0, 17);
        }));
        const QByteArray bytes = PdfFixture::Bytes(path);
        QVERIFY(bytes.contains("(Due:) Tj"));
        QVERIFY(bytes.contains(PdfFixture::PdfString("01/01/2020") + " Tj"));
        QVERIFY(bytes.contains(PdfFixture::PdfString("mid[B]dle") + " Tj"));
        QVERIFY(!bytes.contains(PdfFixture::PdfString("[R]").mid(1, 5)));
        // [R] sets a red fill for its text.
        QVERIFY(bytes.contains("1 0 0 rg"));
        const QString text = PdfFixture::Text(path);
        QVERIFY(text.contains("Title"));
    }

    void readingBoxColoursAndArrows()
    {
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("reading.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(WritePage(pdf, path, [&pdf] {
            pdf.titleSize = 8;
            pdf.fontSize = 6;
            pdf.AddReadingBox(25, 582, 180, 562, "Head",
                              {"00001\t|\t000 00:00:00\t|\t03/05/2021 08:00:00\t|\t--> 25.50 "
                               "<--\t|\t00FF00",
                               "lone"},
                              25, 50, 75, 30, 17);
        }));
        const QByteArray bytes = PdfFixture::Bytes(path);
        // The arrow marks around a reading are dropped, leaving the value alone.
        QVERIFY(bytes.contains("(25.50) Tj"));
        // The last column's hex colour becomes the fill colour and is never printed as text.
        QVERIFY(bytes.contains("0 1 0 rg"));
        QVERIFY(!bytes.contains("00FF00"));
        // A line without the column separator is not drawn.
        QVERIFY(!bytes.contains("(lone)"));
    }

    void chineseTextBytes()
    {
        PdfFixture fixture;
        // Language 0, with the Chinese labels loaded, is the setting these code-page bytes are
        // checked under.
        fixture.app->settings.language = 0;
        fixture.app->InitChineseLabels();
        const QString path = fixture.folder.filePath("cjk.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(WritePage(pdf, path, [&pdf] {
            HPDF_Page_BeginText(pdf.page);
            HPDF_Page_SetFontAndSize(pdf.page, pdf.font, 8);
            pdf.ShowTextCjk(pdf.page, "25.00°C");
            pdf.ShowTextCjk(pdf.page, QString::fromUtf8(u8"總結/統計") + " x");
            pdf.ShowTextCjk(pdf.page, "xx005");
            HPDF_Page_EndText(pdf.page);
        }));
        const QByteArray bytes = PdfFixture::Bytes(path);
        // The degree sign is written as two code-page bytes, while the ASCII around it passes
        // through.
        QVERIFY(bytes.contains("(25.00\\241\\343C) Tj"));
        // A text that a label only begins is shown whole in the code page, not cut to the label.
        QVERIFY(bytes.contains(PdfFixture::PdfString("\xBF\x82\xBDY/\xBDy\xD3\x8B x") + " Tj"));
        // Plain ASCII text passes through unchanged.
        QVERIFY(bytes.contains("(xx005) Tj"));
    }

    // Polish reports are written in code page 1250, Vietnamese ones in an embedded Unicode
    // font: their letters keep their marks.
    void accentedLabels_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Polish") << 7 << 17 << QByteArray("Notes:")
                                << QString::fromUtf8(u8"Uwagi wewnętrzne, Łódź:")
                                << QString::fromUtf8(u8"Uwagi wewnętrzne, Łódź:");
        QTest::newRow("Vietnamese graph page")
            << 11 << 17 << QByteArray("Notes:") << QString::fromUtf8(u8"Ghi chú nhiệt độ:")
            << QString::fromUtf8(u8"Ghi chú nhiệt độ:");
        const QString vietnamese = QString::fromUtf8(u8"Tên thiết bị:");
        QTest::newRow("Vietnamese first page")
            << 11 << 18 << QByteArray("Device Name:") << vietnamese << vietnamese;
    }

    void accentedLabels()
    {
        QFETCH(int, language);
        QFETCH(int, model);
        QFETCH(QByteArray, source);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        ReportLabel texts(source, label);
        // Installed before the fixture and the report exist, so the label is translated while the
        // report is written.
        QCoreApplication::installTranslator(&texts);
        PdfFixture fixture;
        fixture.app->settings.language = language;
        LoggerRecord &record = model == 18 ? fixture.AddHumidityLogger(18, {4.0, 5.0, 6.0})
                                           : fixture.AddLogger(17, {4.0, 5.0, 6.0});
        const QString path = fixture.folder.filePath("accented.pdf");
        const bool written = fixture.WriteReport(record, path);
        // Removed before any check, since a failing QVERIFY returns at once and would leave the
        // translator installed for later tests.
        QCoreApplication::removeTranslator(&texts);
        QVERIFY(written);
        // Normalised to form C, so a letter with its mark compares equal whether the extracted
        // text composes it or not.
        const QString text = PdfFixture::Text(path).normalized(QString::NormalizationForm_C);
        QVERIFY2(text.contains(shown), qPrintable(text.left(600)));
    }

    void documentErrorFailsTheSave()
    {
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("broken.pdf");
        CPdf pdf(fixture.app.get());
        // A library error raised while drawing fails the save, and no file is left at the path.
        QVERIFY(!WritePage(pdf, path, [&pdf] { HPDF_GetFont(pdf.pdf, "MS-Mincyo", nullptr); }));
        QVERIFY(!QFileInfo::exists(path));
        // A logo resource that cannot be found fails the save the same way; the same CPdf is
        // reused, since WritePage starts a new document.
        QVERIFY(!WritePage(pdf, path, [&pdf] { pdf.AddLogo(35, 572, ":/no/such.jpg", false); }));
        QVERIFY(!QFileInfo::exists(path));
    }

    void logoEmblemAndTextTable()
    {
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("logo.pdf");
        CPdf pdf(fixture.app.get());
        // Three table columns, each 200 points wide.
        const int widths[] = {200, 200, 200};
        QVERIFY(WritePage(pdf, path, [&] {
            pdf.AddDefaultLogo(35, 572);
            pdf.AddFamilyEmblem(200, 572, 85, 60, false);
            pdf.AddTextTable(135, 400, 80,
                             {"[B]Full Range\t|\t[B]Temp./Hum. Range\t|\t[B]Accuracy",
                              "-40\t|\t[B]x\t|\t±0.3°C"},
                             widths, 3, 18);
        }));
        // pdfimages lists exactly one image as JPEG.
        QCOMPARE(PdfFixture::Run("pdfimages", {"-list", path}).count("jpeg"), 1);
        const QString text = PdfFixture::Text(path);
        QVERIFY(text.contains("Full Range"));
        QVERIFY(text.contains(QString::fromUtf8("±0.3°C")));
        // The page carries a link whose URI is this address.
        QVERIFY(PdfFixture::Bytes(path).contains(
            "/URI " + PdfFixture::PdfString("https://www.talverin.com")));
    }

    // The page reader sees a word drawn wholly beyond any edge of the page, where it was drawn:
    // left and above the page below zero, right and below it past the page's size.
    void pageReaderSeesWordsBeyondEveryEdge()
    {
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("beyond.pdf");
        CPdf pdf(fixture.app.get());
        // Each word lies wholly inside the 792 by 612 page or wholly beyond one of its edges, in
        // PDF coordinates with y pointing up.
        const QList<QPair<QString, QPointF>> drawn{{"Inside", {300, 300}},
                                                   {"Leftward", {-150, 300}},
                                                   {"Above", {300, 700}},
                                                   {"Rightward", {900, 300}},
                                                   {"Below", {300, -100}}};
        QVERIFY(WritePage(pdf, path, [&] {
            HPDF_Page_BeginText(pdf.page);
            HPDF_Page_SetFontAndSize(pdf.page, pdf.font, 12);
            for (const auto &[word, at] : drawn)
                HPDF_Page_TextOut(pdf.page, HPDF_REAL(at.x()), HPDF_REAL(at.y()),
                                  word.toLatin1().constData());
            HPDF_Page_EndText(pdf.page);
        }));
        const QList<PdfFixture::Page> pages = PdfFixture::ReadPages(path);
        QCOMPARE(pages.size(), 1);
        // The letter page is read as 792 wide and 612 high.
        QCOMPARE(pages.first().width, 792.0);
        QCOMPARE(pages.first().height, 612.0);
        QHash<QString, PdfFixture::Word> read;
        for (const PdfFixture::Word &word : pages.first().words)
            read.insert(word.text, word);
        // Each drawn word is read back exactly once; none is dropped for lying off the page.
        QCOMPARE(read.size(), drawn.size());
        for (const auto &[word, at] : drawn) {
            QVERIFY2(read.contains(word), qPrintable(word));
            // The left edge matches x exactly, while y is flipped, so a baseline at y lies 612 - y
            // down from the top.
            QCOMPARE(read.value(word).left, at.x());
            // Courier's box reaches from its descent, below the baseline, to its ascent above.
            QVERIFY(read.value(word).bottom > 612 - at.y());
            QVERIFY(read.value(word).top < 612 - at.y());
        }
        // "Leftward" is 8 Courier characters of 7.2 points at size 12, 57.6 wide, so its right
        // edge is about -92.4.
        QVERIFY(read.value("Leftward").right < 0);
        // The baseline at 700 lies 88 above the top, and the small descent below it keeps the
        // bottom under zero.
        QVERIFY(read.value("Above").bottom < 0);
        // x = 900 is past the page's width of 792.
        QVERIFY(read.value("Rightward").left > 792);
        // The baseline at -100 lies 712 down, and the ascent above it still leaves the top past
        // 612.
        QVERIFY(read.value("Below").top > 612);
    }

    // The frames of a page are the rectangles it strokes, y downwards from the page's top; a
    // filled rectangle is none.
    void pageFramesAreStrokedRectangles()
    {
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("frames.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(WritePage(pdf, path, [&] {
            // A negative height draws from y 500 down to 450; measured down from the top, that
            // spans 112 to 162.
            HPDF_Page_Rectangle(pdf.page, 100, 500, 200, -50);
            HPDF_Page_Stroke(pdf.page);
            HPDF_Page_Rectangle(pdf.page, 400, 100, 30, 40);
            // A filled rectangle must not appear among the frames.
            HPDF_Page_Fill(pdf.page);
        }));
        QList<PdfFixture::Page> pages = PdfFixture::ReadPages(path);
        QCOMPARE(pages.size(), 1);
        PdfFixture::AddFrames(path, pages);
        // Only the stroked rectangle remains, at (100, 112) with size 200 by 50.
        QCOMPARE(pages.first().frames, QList<QRectF>{QRectF(100, 112, 200, 50)});
    }
};

TALVERIN_TEST(ToolkitTest)
#include "ToolkitTest.moc"
