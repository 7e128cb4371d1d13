/*
 * Qt Test suite for CPlot, which draws logger recordings into a QCustomPlot widget. Each test
 * fills the shared `loggers`, `selection` and `settings`, calls Draw (which builds a fresh CPlot)
 * and then inspects the widget's graphs, axes, title, legend and items: texts, arrows as
 * QCPItemCurve, lines, rectangles and tracers. The helpers in the anonymous namespace find items
 * by type and measure their pixel geometry against the axis rectangle, the legend and a saved JPG
 * picture. init gives every test a new, shown 900x600 widget, and cleanup destroys the plot before
 * that widget. Several checks rely on the widget keeping the 1024x768 layout of its last toPixmap
 * or SaveImage until the next replot.
 */
#include "common/TestRegistry.h"
#include "views/PlotFixture.h"

#include "app/InterfaceTranslators.h"
#include "app/LanguageSetting.h"
#include "loggers/CTakLcd.h"
#include "loggers/SampleStatistics.h"
#include "views/CPlot.h"

#include <qcustomplot.h>

#include <QClipboard>
#include <QPainterPathStroker>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

// Walks the items in index order, which is the order they were added, and keeps those that
// qobject_cast to Item. Tests that index the result rely on this order, for example treating the
// first arrow as the peak's or taking lines[3].
template <typename Item> QList<Item *> ItemsOf(QCustomPlot &plot)
{
    QList<Item *> items;
    for (int i = 0; i < plot.itemCount(); ++i)
        if (auto *item = qobject_cast<Item *>(plot.item(i)))
            items.append(item);
    return items;
}

// The statistics marks are found by their text prefixes "Max:", "Min:" and "Avg: ". The result is
// empty when no mark was drawn, so callers check its size before indexing it.
QList<QCPItemText *> TextsStartingWith(QCustomPlot &plot, const QString &prefix)
{
    QList<QCPItemText *> found;
    for (QCPItemText *text : ItemsOf<QCPItemText>(plot))
        if (text->text().startsWith(prefix))
            found.append(text);
    return found;
}

QString TitleOf(QCustomPlot &plot)
{
    auto *title = qobject_cast<QCPTextElement *>(plot.plotLayout()->element(0, 0));
    return title ? title->text() : QString("<none>");
}

// Maps through the axes' current ranges and layout, rounded to the nearest pixel. The same key and
// value therefore give other pixels after a replot, a wheel zoom or a toPixmap at another size.
QPoint PixelOf(QCustomPlot &plot, double key, double value)
{
    return QPoint(int(std::lround(plot.xAxis->coordToPixel(key))),
                  int(std::lround(plot.yAxis->coordToPixel(value))));
}

// What of the statistics marks lies in rect: their texts, the points their arrows end on and the
// arrows' leaders.
QStringList MarksIn(QCustomPlot &plot, const QRect &rect)
{
    QStringList covered;
    for (QCPItemText *text : ItemsOf<QCPItemText>(plot)) {
        // The text's corners in pixels; toAlignedRect widens the rectangle to whole pixels, so a
        // text that touches rect only by a fraction of a pixel still counts.
        const QRectF textRect(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition());
        if (textRect.toAlignedRect().intersects(rect))
            covered << text->text();
    }
    for (QCPItemCurve *arrow : ItemsOf<QCPItemCurve>(plot)) {
        // The leader is rebuilt as a cubic curve from start through the startDir and endDir
        // control points to end, the points QCPItemCurve draws with.
        QPainterPath leader(arrow->start->pixelPosition());
        leader.cubicTo(arrow->startDir->pixelPosition(), arrow->endDir->pixelPosition(),
                       arrow->end->pixelPosition());
        // createStroke turns the curve into an area one pixel wide (the stroker's default width),
        // so intersects tests the drawn line and not the region the curve encloses.
        if (QPainterPathStroker().createStroke(leader).intersects(QRectF(rect)))
            covered << QString("leader to %1").arg(arrow->end->value());
    }
    return covered;
}

// The marks' colour, as a JPG keeps it.
bool MarkColoured(QRgb pixel)
{
    // Thresholds loose enough to keep the test's 255,0,255 text colour through JPEG compression.
    // For example, 230,40,235 counts, while the grid's 220,220,220 fails on green and black fails
    // on red.
    return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) > 150;
}

// The pixels in the marks' colour inside rect, with the plot drawn at size without its legend.
int MarkPixelsUnder(QCustomPlot &plot, const QRect &rect, const QSize &size)
{
    // The legend is hidden while drawing so that its own pixels are not counted. It is shown again
    // afterwards so later checks still find it. toPixmap lays the plot out at size, so rect must
    // come from a layout at that same size.
    plot.legend->setVisible(false);
    const QImage image = plot.toPixmap(size.width(), size.height(), 1.0).toImage();
    plot.legend->setVisible(true);
    int count = 0;
    // QRect's bottom and right are inclusive, hence the <= bounds. Both loops are clamped to the
    // image, so a rect partly outside it is counted only where it overlaps.
    for (int y = qMax(0, rect.top()); y <= qMin(rect.bottom(), image.height() - 1); ++y)
        for (int x = qMax(0, rect.left()); x <= qMin(rect.right(), image.width() - 1); ++x)
            count += MarkColoured(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// What of the plot's items lies outside its axis rectangle, and which marked point lies under a
// mark's text: texts, arrows (their whole leader) and lines, as laid out now.
QStringList ItemsOutsideOrCovering(QCustomPlot &plot)
{
    // Widened by one pixel on each side, so an item lying exactly on the frame line still counts
    // as inside.
    const QRectF axes = QRectF(plot.axisRect()->rect()).adjusted(-1, -1, 1, 1);
    QStringList faults;
    QList<QRectF> texts;
    for (QCPItemText *text : ItemsOf<QCPItemText>(plot)) {
        // normalized orders the corners, so contains gives the right answer whichever way the two
        // corners came out.
        const QRectF rect =
            QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()).normalized();
        // Every text rectangle is collected first, so each arrow below is checked against all
        // texts, its own included.
        texts << rect;
        if (!axes.contains(rect))
            faults << "text \"" + text->text() + "\" outside";
    }
    for (QCPItemCurve *arrow : ItemsOf<QCPItemCurve>(plot)) {
        QPainterPath leader(arrow->start->pixelPosition());
        leader.cubicTo(arrow->startDir->pixelPosition(), arrow->endDir->pixelPosition(),
                       arrow->end->pixelPosition());
        // The leader's bounding rectangle covers the whole curve, so a bulge that leaves the frame
        // is caught even when both ends lie inside.
        if (!axes.contains(leader.boundingRect()))
            faults << QString("arrow to %1 outside").arg(arrow->end->value());
        // A point on a text's edge lies under it as well.
        for (const QRectF &text : qAsConst(texts))
            if (text.adjusted(-2, -2, 2, 2).contains(arrow->end->pixelPosition()))
                faults << QString("point %1 under a text").arg(arrow->end->value());
    }
    // Alarm and bookmark lines are checked by their two end points only.
    for (QCPItemLine *line : ItemsOf<QCPItemLine>(plot))
        if (!axes.contains(line->start->pixelPosition()) ||
            !axes.contains(line->end->pixelPosition()))
            faults << QString("line at %1 outside").arg(line->start->value());
    return faults;
}

// The two curves' colours, as a JPG keeps them: green for the first channel, blue for the second.
const QColor kFirstCurve(0, 170, 0);
const QColor kSecondCurve(0, 0, 230);

// Separates the two curve colours from the grid, the text and the white background. kFirstCurve
// (0,170,0) passes the green test and kSecondCurve (0,0,230) passes the blue test, both with
// margin for JPEG noise. Black and the light grey grid fail both tests.
bool CurveColoured(QRgb pixel)
{
    const bool green = qGreen(pixel) > 110 && qRed(pixel) < 100 && qBlue(pixel) < 100;
    const bool blue = qBlue(pixel) > 150 && qRed(pixel) < 100 && qGreen(pixel) < 100;
    return green || blue;
}

// Where the readings of the drawn curves lie against the axis rectangle, as laid out now: each
// reading off the frame's top and bottom by more than half the curve's width and the axis line,
// inside its left and right, and off them as well when it is the curve's only reading; in the
// picture, when given, each reading drawn where it lies and no curve on the frame's top or bottom.
QStringList ReadingsOnTheFrame(QCustomPlot &plot, const QImage &picture = QImage())
{
    // Pixels a reading must keep from the top and bottom of the frame.
    constexpr int room = 3;
    const QRect axes = plot.axisRect()->rect();
    // The axes map their ranges onto the rectangle's edges: from its left to left + width.
    const double right = axes.left() + axes.width();
    const double bottom = axes.top() + axes.height();
    QStringList faults;
    for (int g = 0; g < plot.graphCount(); ++g) {
        const QCPGraph *graph = plot.graph(g);
        // Only a curve with a single reading must also stand room pixels in from the left and
        // right. Other curves may put their first and last readings exactly on those edges.
        const bool single = graph->dataCount() == 1;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
            const double x = plot.xAxis->coordToPixel(it->key);
            const double y = plot.yAxis->coordToPixel(it->value);
            const QString where = QString("curve %1, %2 at %3,%4 in %5..%6 x %7..%8")
                                      .arg(g)
                                      .arg(it->value)
                                      .arg(x)
                                      .arg(y)
                                      .arg(axes.left())
                                      .arg(right)
                                      .arg(axes.top())
                                      .arg(bottom);
            // With top 10 and height 500, a reading passes only for y from 13 to 507.
            if (y < axes.top() + room || y > bottom - room)
                faults << where + ": on the top or bottom";
            const int side = single ? room : 0;
            if (x < axes.left() + side || x > right - side)
                faults << where + ": outside the times";
            // The first and last readings of a trip lie on the left and right edges, under the
            // value axis's line.
            if (picture.isNull() || x < axes.left() + room || x > right - room)
                continue;
            // The picture is expected to share the plot's current layout, which holds after
            // SavedPicture. A reading counts as drawn when at least one pixel in the 5x5 square
            // around its rounded position has a curve colour.
            int drawn = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const QPoint at(int(std::lround(x)) + dx, int(std::lround(y)) + dy);
                    drawn += picture.rect().contains(at) && CurveColoured(picture.pixel(at));
                }
            if (drawn == 0)
                faults << where + ": not drawn in the picture";
        }
    }
    if (picture.isNull())
        return faults;
    // bottom is top + height, the pixel row the axis maps its lower bound onto.
    const int last = int(bottom);
    // Three rows at the top edge and three at the bottom edge are scanned across the frame's
    // width. The break stops at the first curve pixel, so each row reports at most one fault.
    for (const int row : {axes.top() - 1, axes.top(), axes.top() + 1, last - 1, last, last + 1})
        for (int x = axes.left(); x <= axes.right(); ++x)
            if (picture.rect().contains(x, row) && CurveColoured(picture.pixel(x, row))) {
                faults << QString("a curve on the frame at %1,%2 in the picture").arg(x).arg(row);
                break;
            }
    return faults;
}

// The plot saved as its JPG picture, read back; the plot keeps the picture's layout until it is
// drawn again.
QImage SavedPicture(QCustomPlot &plot)
{
    // The directory and the file are removed when the function returns, after the image has been
    // read into memory. A failed save gives a null QImage, whose size then fails the callers'
    // 1024x768 comparisons.
    QTemporaryDir dir;
    const QString path = dir.filePath("graph.jpg");
    return CPlot::SaveImage(&plot, path) ? QImage(path, "JPG") : QImage();
}

// A turn of the mouse wheel by steps notches at pos, as the widget receives it.
void Wheel(QWidget *widget, QPoint pos, int steps)
{
    // Each notch is a separate event with a vertical angle delta of 120, one standard wheel step.
    // sendEvent delivers it at once, so the zoom has happened by the time Wheel returns.
    for (int i = 0; i < steps; ++i) {
        QWheelEvent wheel(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }
}

} // namespace

// The humidity legend in German.
class GermanLegend : public QTranslator
{
public:
    // Returning false makes Qt consult this translator at all.
    bool isEmpty() const override { return false; }
    // Only the humidity legend's source text gets a German translation. Every other source returns
    // an empty string, which Qt takes as "no translation", so those texts stay as they were.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QByteArray(source) == "Internal Humidity (%RH)" ? QString("Luftfeuchte innen (%rF)")
                                                               : QString();
    }
};

class CPlotTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QCustomPlot> widget;
    // The CPlot of the last Draw. It is replaced on each Draw without the widget being cleared
    // first.
    std::unique_ptr<CPlot> plot;
    // The recordings CPlot reads. Draw passes a pointer to this list, so changes a test makes
    // after drawing are what the tracer later sees.
    QList<LoggerRecord> loggers;
    // Indexes into loggers chosen for drawing, in order. A record's position here, not its
    // position in loggers, is what the colour checks follow.
    QList<int> selection;
    // Display settings from PlotFixture, reset in init. Some tests assert on fields CPlot writes
    // back, such as plotLegendApplied.
    SettingsRecord settings;

    // Always builds a new CPlot over the same widget. The final false leaves out the reassessment
    // shading, which reassessmentShading gets by passing true. resetRange false keeps the x range
    // already on the widget, as zoomResetAndWheelAxes shows.
    void Draw(bool resetRange = true)
    {
        plot.reset(new CPlot);
        plot->Draw(&loggers, &selection, widget.get(), &settings, resetRange, false);
    }

private slots:
    // A widget that is shown and exposed, then replotted, has a real layout, so coordToPixel and
    // pixelPosition give usable pixels before the first Draw.
    void init()
    {
        widget.reset(new QCustomPlot);
        widget->resize(900, 600);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        widget->replot();
        loggers.clear();
        selection.clear();
        settings = PlotFixture::Settings();
    }
    void cleanup()
    {
        // The plot goes first, so the CPlot never outlives the widget it drew into.
        plot.reset();
        widget.reset();
    }

    void oneLoggerCurvesAxesAndLegend_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("valueLabel");
        // Row columns: model number, device name, whether a second channel of readings is given,
        // the Celsius mode, the expected graph names in order, and the expected value-axis label.
        QTest::newRow("TakLcd °C") << 17 << "Pendra" << false << true
                                   << QStringList{"Internal Temperature(°C)"} << "Temperature (°C)";
        QTest::newRow("external probe EC °F")
            << 17 << "PendraEC" << false << false << QStringList{"External Temperature(°F)"}
            << "Temperature (°F)";
        // The same device name as the row above, but with a trailing blank: that record is drawn
        // as an internal sensor in °C.
        QTest::newRow("trailing blank is internal")
            << 17 << "PendraEC " << false << true << QStringList{"Internal Temperature(°C)"}
            << "Temperature (°C)";
        QTest::newRow("TakLcdMu humidity °F")
            << 18 << "TakLcdMuH" << true << false
            << QStringList{"Internal Temperature(°F)", "Internal Humidity (%RH)"}
            << "Temperature (°F) / Humidity (%RH)";
        QTest::newRow("oTub second temperature")
            << 33 << "uJar" << true << true
            << QStringList{"Internal Temperature(°C)", "External Temperature(°C)"}
            << "Temperature (°C)";
    }
    void oneLoggerCurvesAxesAndLegend()
    {
        QFETCH(int, model);
        QFETCH(QString, deviceName);
        QFETCH(bool, humidity);
        QFETCH(bool, celsius);
        QFETCH(QStringList, names);
        QFETCH(QString, valueLabel);
        settings.modeCelsius = celsius;
        // The second channel is filled only for rows that ask for it; otherwise an empty vector is
        // passed, and one graph is expected.
        LoggerRecord record =
            PlotFixture::Record(quint16(model), PlotFixture::Wave(100),
                                humidity ? PlotFixture::Wave(100, 30) : QVector<double>{});
        record.deviceName = deviceName;
        loggers << record;
        selection << 0;
        Draw();

        QCOMPARE(widget->graphCount(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(widget->graph(i)->name(), names.at(i));
            QCOMPARE(widget->graph(i)->dataCount(), 100);
            // Every curve must sit on the "abovemain" layer, above the alarm lines that
            // alarmLinesPerFamily expects on "main".
            QCOMPARE(widget->graph(i)->layer()->name(), QString("abovemain"));
        }
        QCOMPARE(widget->graph(0)->pen().color(), settings.curveColor);
        QCOMPARE(widget->xAxis->label(), QString("Date & Time"));
        QCOMPARE(widget->yAxis->label(), valueLabel);
        // The time axis spans exactly from the first to the last reading of channel 0, with no
        // margin.
        QCOMPARE(widget->xAxis->range().lower, record.timeValues[0].first());
        QCOMPARE(widget->xAxis->range().upper, record.timeValues[0].last());
        QCOMPARE(widget->legend->visible(), settings.showLegends);
        QCOMPARE(widget->legend->itemCount(), names.size());
        // The title joins the device name with the fixture's serial and trip description.
        QCOMPARE(TitleOf(*widget), QString(deviceName + " 12345678 Trip A"));
        auto ticker = widget->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
        QVERIFY(ticker);
        QCOMPARE(ticker->dateTimeFormat(), QString("hh:mm:ss\ndd/MM/yy"));
    }

    void valueRangeFollowsSensorOrData_data()
    {
        QTest::addColumn<bool>("fit");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // -40 °C is also -40 °F, and 80 °C is 176 °F (80 × 9 / 5 + 32), so the sensor ranges
        // differ only at the top. Both bounds carry an extra 0.001.
        QTest::newRow("sensor range °C") << false << true << -40.001 << 80.001;
        QTest::newRow("sensor range °F") << false << false << -40.001 << 176.001;
        // Readings of 16.2 to 24.5 fitted to steps of 5 give 15 to 25, as in findMinMax.
        QTest::newRow("fitted") << true << true << 15.0 << 25.0;
    }
    void valueRangeFollowsSensorOrData()
    {
        QFETCH(bool, fit);
        QFETCH(bool, celsius);
        QFETCH(double, lower);
        QFETCH(double, upper);
        settings.zoomFitToScreen = fit;
        settings.modeCelsius = celsius;
        loggers << PlotFixture::Record(17, {16.2, 24.5, 20.0});
        selection << 0;
        Draw();
        QVERIFY(qFuzzyCompare(widget->yAxis->range().lower, lower));
        QVERIFY(qFuzzyCompare(widget->yAxis->range().upper, upper));
    }

    void severalLoggersColoursNamesAndSkippedRecord()
    {
        // Seventeen records, each selected at its own index, with "Trip n" descriptions and "Sn"
        // serials.
        for (int i = 0; i < 17; ++i) {
            LoggerRecord record = PlotFixture::Record(17, PlotFixture::Wave(50, i));
            record.description = QString("Trip %1").arg(i);
            record.serial = QString("S%1").arg(i);
            loggers << record;
            selection << i;
        }
        // With record 3 skipped, 16 graphs are drawn: graph 3 holds Trip 4, and graph 15 holds
        // selection entry 16, whose colour matches entry 0's black.
        loggers[3].recordCount = 0; // no samples: skipped, the loggers after it are drawn
        loggers[0].recordCount = 50;
        Draw();
        QCOMPARE(widget->graphCount(), 16);
        QCOMPARE(widget->graph(0)->name(), QString("Trip 0"));
        QCOMPARE(widget->graph(3)->name(), QString("Trip 4"));
        QCOMPARE(widget->graph(0)->pen().color(), QColor(Qt::black));
        QCOMPARE(widget->graph(1)->pen().color(), QColor(Qt::red));
        QCOMPARE(widget->graph(15)->name(), QString("Trip 16"));
        QCOMPARE(widget->graph(15)->pen().color(), QColor(Qt::black)); // 17th of the selection
        QCOMPARE(TitleOf(*widget), QString());
        // No alarm decorations with several loggers.
        QCOMPARE(ItemsOf<QCPItemLine>(*widget).size(), 0);

        // The same selection redrawn with serials as names, through a new CPlot.
        settings.showLegendSerial = true;
        Draw();
        QCOMPARE(widget->graph(0)->name(), QString("S0"));
    }

    void synchronisedDisplayKeepsEachInterval()
    {
        // Sets flag 0x10 in settings.dataStatus. The second record has a ten times shorter
        // interval and starts three days later.
        settings.dataStatus |= 0x10;
        loggers << PlotFixture::Record(17, PlotFixture::Wave(10), {}, 600)
                << PlotFixture::Record(17, PlotFixture::Wave(20), {}, 60);
        loggers[1].startTime = loggers[1].startTime.addDays(3);
        for (double &t : loggers[1].timeValues[0])
            t += 3 * 86400;
        selection << 0 << 1;
        Draw();
        // The checks show both curves moved to this local-time origin. Each keeps its own step:
        // key 1 of the first curve lies 600 s after the origin, of the second 60 s.
        const double origin = double(QDateTime(QDate(2000, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
        QCOMPARE(widget->graph(0)->data()->at(1)->key, origin + 600);
        QCOMPARE(widget->graph(1)->data()->at(1)->key, origin + 60);
        QCOMPARE(widget->graph(1)->dataCount(), 20);
        QCOMPARE(widget->xAxis->range().lower, origin);
        // The range ends with the longer record: 10 readings at 600 s end at 9 × 600 = 5400 s,
        // while 20 at 60 s end at 1140 s.
        QCOMPARE(widget->xAxis->range().upper, origin + 9 * 600);
        auto ticker = widget->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
        // Without real dates, the ticker shows day and time only.
        QCOMPARE(ticker->dateTimeFormat(), QString("dd hh:mm:ss"));
    }

    void valueRangeCoversEveryDrawnRecord()
    {
        settings.zoomFitToScreen = true;
        // Fitted to both records together: -12 extends down to the step -15, and 41 up to 45.
        loggers << PlotFixture::Record(17, QVector<double>(30, -12.0))
                << PlotFixture::Record(17, QVector<double>(30, 41.0));
        selection << 0 << 1;
        Draw();
        QCOMPARE(widget->yAxis->range().lower, -15.0);
        QCOMPARE(widget->yAxis->range().upper, 45.0);
    }

    void titleCarriesGraphText_data()
    {
        QTest::addColumn<int>("loggerCount");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("title");
        // One logger: the header line, then the note text on a second line.
        QTest::newRow("one logger") << 1 << "Cold chain"
                                    << "Pendra 12345678 Trip A\nCold chain";
        QTest::newRow("one logger, no text") << 1 << ""
                                             << "Pendra 12345678 Trip A";
        // Several loggers: only the first record's note, with no header line; an empty note leaves
        // an empty title.
        QTest::newRow("several: first text alone") << 2 << "Cold chain"
                                                   << "Cold chain";
        QTest::newRow("several, first without text") << 2 << ""
                                                     << "";
    }
    void titleCarriesGraphText()
    {
        QFETCH(int, loggerCount);
        QFETCH(QString, firstText);
        QFETCH(QString, title);
        for (const QString &text : {firstText, QString("Second")}) {
            LoggerRecord record = PlotFixture::Record(17, PlotFixture::Wave(50));
            // Each record gets a CTakLcd model whose zero-filled image has the full imageSize;
            // only its note differs.
            record.model = std::make_shared<CTakLcd>(nullptr);
            record.ModelAs<CTakLcd>()->image = QByteArray(CTakLcd::imageSize, 0);
            record.ModelAs<CTakLcd>()->note = text;
            loggers << record;
        }
        for (int i = 0; i < loggerCount; ++i)
            selection << i;
        Draw();
        QCOMPARE(TitleOf(*widget), title);
        // A title row is present in all four rows of data, even when the title is empty.
        QCOMPARE(widget->plotLayout()->rowCount(), 2);
    }

    void reassessmentShading_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<QList<double>>("edges"); // sample indexes of the two x coordinates
        // "both sides": readings 0 to 10 and 99 down to 80. "window from 0": only 99 to 80. "stop
        // not after start": only 0 to 10. A second shade's left key can lie after its right key.
        QTest::newRow("both sides") << 10 << 80 << QList<double>{0, 10, 99, 80};
        QTest::newRow("window from 0") << 0 << 80 << QList<double>{99, 80};
        QTest::newRow("stop not after start") << 10 << 10 << QList<double>{0, 10};
    }
    void reassessmentShading()
    {
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(QList<double>, edges);
        LoggerRecord record = PlotFixture::Record(17, PlotFixture::Wave(100));
        record.model = std::make_shared<CTakLcd>(nullptr);
        QByteArray &image = record.ModelAs<CTakLcd>()->image;
        image = QByteArray(CTakLcd::imageSize, 0);
        // The window-flags byte is set, with the first and last indexes written as single bytes at
        // the model layout's offsets.
        image[CTakLcd::layout.windowFlagsOffset] = 1;
        image[CTakLcd::layout.windowFirstOffset] = char(start);
        image[CTakLcd::layout.windowLastOffset] = char(stop);
        loggers << record;
        selection << 0;
        plot.reset(new CPlot);
        // The last argument true asks for the shading, unlike Draw().
        plot->Draw(&loggers, &selection, widget.get(), &settings, true, true);
        const QList<QCPItemRect *> shades = ItemsOf<QCPItemRect>(*widget);
        QCOMPARE(shades.size(), edges.size() / 2);
        const QList<double> &t = record.timeValues[0];
        for (int i = 0; i < shades.size(); ++i) {
            QCOMPARE(shades[i]->topLeft->key(), t.at(int(edges[2 * i])));
            QCOMPARE(shades[i]->bottomRight->key(), t.at(int(edges[2 * i + 1])));
            QCOMPARE(shades[i]->brush().style(), Qt::Dense3Pattern);
            QCOMPARE(shades[i]->layer()->name(), QString("abovemain"));
        }
        plot.reset(new CPlot);
        // The same record drawn without that argument shows no rectangles at all.
        plot->Draw(&loggers, &selection, widget.get(), &settings, true, false);
        QVERIFY(ItemsOf<QCPItemRect>(*widget).isEmpty());
    }

    void alarmLinesPerFamily_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("widthH");
        QTest::addColumn<QList<double>>("temperatureLines");
        QTest::addColumn<QList<double>>("humidityLines");
        QTest::newRow("TakLcd °C")
            << 17 << true << 2 << QList<double>{30.0, 2.0} << QList<double>{};
        QTest::newRow("TakLcd °F")
            << 17 << false << 2 << QList<double>{86.0, 35.6} << QList<double>{};
        QTest::newRow("width 0 draws no line")
            << 17 << true << 0 << QList<double>{2.0} << QList<double>{};
        // The humidity limit of 75 is drawn dotted and is not converted, even in °F.
        QTest::newRow("TakLcdMu humidity stays %RH")
            << 18 << false << 2 << QList<double>{86.0, 35.6} << QList<double>{75.0};
        QTest::newRow("oTub second channel has none")
            << 33 << true << 2 << QList<double>{30.0, 2.0} << QList<double>{};
    }
    void alarmLinesPerFamily()
    {
        QFETCH(int, model);
        QFETCH(bool, celsius);
        QFETCH(int, widthH);
        QFETCH(QList<double>, temperatureLines);
        QFETCH(QList<double>, humidityLines);
        settings.modeCelsius = celsius;
        settings.alarmStyle = 1;
        settings.alarmWidthH = widthH;
        settings.alarmWidthL = 3;
        // Only model 17 rows are drawn without a second channel of readings.
        const bool second = model != 17;
        LoggerRecord record =
            PlotFixture::Record(quint16(model), PlotFixture::Wave(100),
                                second ? PlotFixture::Wave(100, 40) : QVector<double>{});
        // With these bits, the rows expect a high and a low line for channel 0. Channel 2 carries
        // the humidity limit, which only model 18 draws.
        record.channelInfo[0].alarmH = 30.0;
        record.channelInfo[0].alarmL = 2.0;
        record.channelInfo[0].alarmEnable = 0x02 | 0x04;
        record.channelInfo[2].alarmHH = 75.0;
        record.channelInfo[2].alarmEnable = 0x01;
        loggers << record;
        selection << 0;
        Draw();

        QList<double> solid, dotted;
        // Every alarm line spans the whole trip and lies on "main". Lines are sorted by pen style,
        // and solid values are kept in item order, high before low.
        for (QCPItemLine *line : ItemsOf<QCPItemLine>(*widget)) {
            QCOMPARE(line->start->key(), record.timeValues[0].first());
            QCOMPARE(line->end->key(), record.timeValues[0].last());
            QCOMPARE(line->layer()->name(), QString("main"));
            (line->pen().style() == Qt::DotLine ? dotted : solid).append(line->start->value());
        }
        QCOMPARE(solid.size(), temperatureLines.size());
        for (int i = 0; i < solid.size(); ++i)
            QVERIFY2(qFuzzyCompare(solid[i], temperatureLines[i]),
                     qPrintable(QString::number(solid[i])));
        QCOMPARE(dotted, humidityLines);
    }

    void alarmBandsFillToSensorLimits()
    {
        settings.alarmStyle = 2;
        settings.alarmWidthH = 0; // widths are not consulted for bands
        LoggerRecord record = PlotFixture::Record(17, PlotFixture::Wave(100));
        record.channelInfo[0].alarmH = 30.0;
        record.channelInfo[0].alarmL = 2.0;
        record.channelInfo[0].alarmEnable = 0x02 | 0x04;
        loggers << record;
        selection << 0;
        Draw();
        const QList<QCPItemRect *> bands = ItemsOf<QCPItemRect>(*widget);
        // A high band and a low band, in that order.
        QCOMPARE(bands.size(), 2);
        // The high band runs from the sensor's top, 80, down to the 30 limit. The low band below
        // runs from the 2 limit down to the sensor's bottom, -40.
        QCOMPARE(bands[0]->topLeft->value(), 80.0);
        QCOMPARE(bands[0]->bottomRight->value(), 30.0);
        QCOMPARE(bands[0]->brush().color(), settings.alarmHColor);
        QCOMPARE(bands[1]->topLeft->value(), 2.0);
        QCOMPARE(bands[1]->bottomRight->value(), -40.0);
    }

    void bookmarksFirstEightOnly()
    {
        LoggerRecord record = PlotFixture::Record(17, PlotFixture::Wave(100));
        // The count says 10 but only eight slots are filled; eight lines are expected.
        record.bookmarkCount = 10;
        for (int i = 0; i < 8; ++i)
            record.bookmarks[i] = quint16(i * 10);
        loggers << record;
        selection << 0;
        Draw();
        QList<QCPItemLine *> lines = ItemsOf<QCPItemLine>(*widget);
        QCOMPARE(lines.size(), 8);
        // Bookmark 3 holds sample index 30. Its line stands at that reading's time and spans the
        // whole sensor range, red and three pixels wide.
        QCOMPARE(lines[3]->start->key(), record.timeValues[0].at(30));
        QCOMPARE(lines[3]->start->value(), -40.0);
        QCOMPARE(lines[3]->end->value(), 80.0);
        QCOMPARE(lines[3]->pen().color(), QColor(Qt::red));
        QCOMPARE(lines[3]->pen().widthF(), 3.0);
    }

    void findMinMax_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        // The steps are 5, and the pair is (upper, lower). 21.3 to 24.8 rounds out to 20 and 25.
        QTest::newRow("21.3..24.8") << QVector<double>{21.3, 24.8} << 25 << 20;
        QTest::newRow("-7.2..3.1") << QVector<double>{-7.2, 3.1} << 5 << -10;
        // A reading on a step keeps a step of room, below as above.
        QTest::newRow("exact 20 and 25 get room") << QVector<double>{20.0, 25.0} << 30 << 15;
        // A maximum of exactly 0 still gets a step above it (5), while -3 rounds down to -5.
        QTest::newRow("maximum exactly 0") << QVector<double>{-3.0, 0.0} << 5 << -5;
        QTest::newRow("minimum exactly -10") << QVector<double>{-10.0, -7.0} << -5 << -15;
        // A reading a hair inside a step would touch the frame: a step more.
        QTest::newRow("20.01..22") << QVector<double>{20.01, 22.0} << 25 << 15;
        QTest::newRow("21..24.99") << QVector<double>{21.0, 24.99} << 30 << 20;
        // An empty recording gives the pair -35 and 75.
        QTest::newRow("no samples: sensor limits") << QVector<double>{} << -35 << 75;
    }
    void findMinMax()
    {
        QFETCH(QVector<double>, values);
        QFETCH(int, upper);
        QFETCH(int, lower);
        LoggerRecord record = PlotFixture::Record(17, values);
        CPlot fresh;
        // Called on a CPlot that has drawn nothing, so the result depends only on the record and
        // the step.
        const QPair<int, int> range = fresh.FindMinMax(&record, 5);
        QCOMPARE(range.first, upper);
        QCOMPARE(range.second, lower);
    }

    void rangeStatisticsOfKnownRecording()
    {
        // 0..99: a ramp with a doubled maximum at 40 and 41 and a doubled minimum at 60 and 61.
        QVector<double> values(100);
        // Tenths repeating from 20.0 to 20.9 every ten readings, with the extremes placed over
        // them.
        for (int i = 0; i < 100; ++i)
            values[i] = 20.0 + (i % 10) * 0.1;
        values[40] = values[41] = 30.0;
        values[60] = values[61] = 10.0;
        values[90] = 35.0; // outside the zoom below
        loggers << PlotFixture::Record(17, values);
        selection << 0;
        Draw();
        LoggerRecord &record = loggers[0];
        const double t0 = record.timeValues[0].first();
        // With a 60 s interval, this range covers indexes 20 to 80. The extra 30 s does not reach
        // index 81, which lies at 4860 s.
        widget->xAxis->setRange(t0 + 20 * 60, t0 + 80 * 60 + 30);
        // The range change is reported once: taking it clears it.
        QVERIFY(plot->TakeRangeChanged());
        QVERIFY(!plot->TakeRangeChanged());
        QCOMPARE(plot->ZoomRect(&record).left(), 20);
        QCOMPARE(plot->ZoomRect(&record).right(), 80);
        plot->ZoomStatistics(record, 0);
        QCOMPARE(record.rangeMax1, 30.0);
        // Both extremes are doubled; the earlier index, 40 and 60, is the one kept.
        QCOMPARE(record.rangeMaxIndex1, 40);
        QCOMPARE(record.rangeMin1, 10.0);
        QCOMPARE(record.rangeMinIndex1, 60);
        double sum = 0;
        for (int i = 20; i <= 80; ++i)
            sum += values[i];
        // The average is taken over the 61 readings from 20 to 80 inclusive, so values[90] does
        // not count.
        QVERIFY(qFuzzyCompare(record.rangeAvg1, sum / 61));

        plot->DrawMinMax(record, widget.get(), &settings, 0, true);
        const QString at40 =
            QDateTime::fromSecsSinceEpoch(qint64(t0 + 40 * 60)).toString("hh:mm:ss");
        QCOMPARE(TextsStartingWith(*widget, "Max:").size(), 1);
        // There is no space after "Max:"; the reading's time comes right after it.
        QCOMPARE(TextsStartingWith(*widget, "Max:")[0]->text(), "Max:" + at40 + " 30.00°C");
        // With the legend shown, the texts stand at 0.6, 0.35 and 0 across. Hidden, Max and Avg
        // move to 0.85 and 0.45.
        QCOMPARE(TextsStartingWith(*widget, "Max:")[0]->position->coords(), QPointF(0.6, 0.0));
        QCOMPARE(TextsStartingWith(*widget, "Avg: ")[0]->position->coords(), QPointF(0.35, 0.0));
        QCOMPARE(TextsStartingWith(*widget, "Min:")[0]->position->coords(), QPointF(0.0, 0.0));
        QCOMPARE(ItemsOf<QCPItemCurve>(*widget).size(), 2);
        // The first arrow added is the one that ends on the maximum.
        QCOMPARE(ItemsOf<QCPItemCurve>(*widget)[0]->end->value(), 30.0);

        settings.showLegends = false;
        plot->DrawMinMax(record, widget.get(), &settings, 0, true);
        QCOMPARE(TextsStartingWith(*widget, "Max:").size(), 1);
        QCOMPARE(TextsStartingWith(*widget, "Max:")[0]->position->coords(), QPointF(0.85, 0.0));
        QCOMPARE(TextsStartingWith(*widget, "Avg: ")[0]->position->coords(), QPointF(0.45, 0.0));
    }

    void emptyRangeHasNoStatisticsAndDrawsNoMarker()
    {
        settings.modeCelsius = false;
        loggers << PlotFixture::Record(17, PlotFixture::Wave(100));
        selection << 0;
        Draw();
        LoggerRecord &record = loggers[0];
        // A range lying wholly after the last reading holds no samples.
        widget->xAxis->setRange(record.timeValues[0].last() + 600,
                                record.timeValues[0].last() + 1200);
        plot->ZoomStatistics(record, 0);
        // Statistics of an empty range are NaN, with -1 as the indexes; DrawMinMax then adds no
        // texts for them.
        QVERIFY(std::isnan(record.rangeMax1));
        QVERIFY(std::isnan(record.rangeMin1));
        QCOMPARE(record.rangeMaxIndex1, -1);
        QCOMPARE(record.rangeMinIndex1, -1);
        QVERIFY(std::isnan(record.rangeAvg1));
        plot->DrawMinMax(record, widget.get(), &settings, 0, true);
        QVERIFY(TextsStartingWith(*widget, "Max:").isEmpty());
        QVERIFY(TextsStartingWith(*widget, "Min:").isEmpty());
        QVERIFY(TextsStartingWith(*widget, "Avg: ").isEmpty());
    }

    // A recording at a limit of the sensor: its extremes are its readings like any other's.
    void recordingAtASensorLimitHasItsMarks_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("reading");
        QTest::newRow("lower limit -40.00 °C") << true << -40.0;
        QTest::newRow("lower limit -40.00 °F") << false << -40.0;
        QTest::newRow("upper limit 80.00 °C") << true << 80.0;
        QTest::newRow("upper limit 176.00 °F") << false << 176.0;
    }
    void recordingAtASensorLimitHasItsMarks()
    {
        QFETCH(bool, celsius);
        QFETCH(double, reading);
        settings.modeCelsius = celsius;
        // Thirty equal readings at the sensor's limit.
        loggers << PlotFixture::Record(17, QVector<double>(30, reading));
        selection << 0;
        Draw();
        LoggerRecord &record = loggers[0];
        // With a 60 s interval, first + 300 s is index 5. All readings are equal, so 5 is both the
        // maximum and the minimum index.
        widget->xAxis->setRange(record.timeValues[0].first() + 300,
                                record.timeValues[0].last() + 30);
        plot->ZoomStatistics(record, 0);
        QCOMPARE(record.rangeMaxIndex1, 5);
        QCOMPARE(record.rangeMinIndex1, 5);
        QCOMPARE(record.rangeMax1, reading);
        QCOMPARE(record.rangeMin1, reading);
        QCOMPARE(record.rangeAvg1, reading);
        plot->DrawMinMax(record, widget.get(), &settings, 0, true);
        // Two decimals and the mode's unit, e.g. "-40.00°F" or "176.00°F".
        const QString value = QString::number(reading, 'f', 2) + (celsius ? "°C" : "°F");
        for (const char *prefix : {"Max:", "Min:", "Avg: "}) {
            const QList<QCPItemText *> texts = TextsStartingWith(*widget, prefix);
            QCOMPARE(texts.size(), 1);
            QVERIFY2(texts[0]->text().endsWith(value), qPrintable(texts[0]->text()));
        }
    }

    // The statistics marks and the legend never cover each other, whatever the language makes
    // of the legend's entries, in the window and in the saved image.
    void marksLeaveTheLegendClear_data()
    {
        QTest::addColumn<int>("language");
        // One row per interface language index.
        for (int language = 0; language < kLanguageCount; ++language)
            QTest::addRow("language %d", language) << language;
    }
    void marksLeaveTheLegendClear()
    {
        QFETCH(int, language);
        InterfaceTranslators translators;
        translators.Install(language);
        settings.showStatistics = true;
        settings.showLegends = true;
        // A two-channel record, so the legend has two entries whose width depends on the language.
        loggers << PlotFixture::Record(18, PlotFixture::Wave(100), PlotFixture::Wave(100, 30));
        loggers[0].deviceName = "TakLcdMuH";
        selection << 0;
        Draw();
        LoggerRecord &record = loggers[0];
        plot->ZoomStatistics(record, 0);
        plot->DrawMinMax(record, widget.get(), &settings, 0, true);
        const QList<QCPItemText *> marks = TextsStartingWith(*widget, "Max:") +
                                           TextsStartingWith(*widget, "Min:") +
                                           TextsStartingWith(*widget, "Avg: ");
        QCOMPARE(marks.size(), 3);
        // Takes the legend rectangle and the texts' pixel positions at the moment of the call, so
        // the same lambda checks the window layout and, later, the picture's layout.
        auto overlaps = [&] {
            QStringList covered;
            const QRect legend = widget->legend->outerRect();
            for (QCPItemText *mark : marks) {
                const QRect rect =
                    QRectF(mark->topLeft->pixelPosition(), mark->bottomRight->pixelPosition())
                        .toAlignedRect();
                if (rect.intersects(legend))
                    covered << mark->text();
            }
            return covered.join(", ");
        };
        widget->replot();
        QCOMPARE(overlaps(), QString());
        // The legend must also end above the frame's bottom.
        QVERIFY(widget->legend->outerRect().bottom() < widget->axisRect()->rect().bottom());
        // The image is laid out at its own size: its layout stays until the next replot.
        widget->toPixmap(1024, 768, 1.0);
        QCOMPARE(widget->axisRect()->outerRect().right(), 1023);
        QCOMPARE(overlaps(), QString());
    }

    // The legend never hides what the statistics marks show: the marked points, the arrows
    // leading to them and the texts, in the window and in the saved picture, in languages whose
    // legend is short, long and set in other glyphs. The peak lies at the top right, where the
    // legend is placed: on a value axis fitted to the readings, and brought there by the wheel.
    void legendLeavesTheMarkedPointsInSight_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("zoom");
        // Each of three languages with each of three ways of bringing the peak into view.
        for (int language : {kLanguageEnglish, kLanguageGerman, kLanguageJapanese})
            for (const char *zoom : {"fitted", "wheel", "wheel on the value axis"})
                QTest::addRow("%s, language %d", zoom, language) << language << QString(zoom);
    }
    void legendLeavesTheMarkedPointsInSight()
    {
        QFETCH(int, language);
        QFETCH(QString, zoom);
        InterfaceTranslators translators;
        translators.Install(language);
        settings.showStatistics = true;
        settings.showLegends = true;
        settings.zoomFitToScreen = zoom == "fitted";
        // Magenta text, so MarkColoured can find the marks' pixels in the saved picture.
        settings.textColor = QColor(255, 0, 255);
        QVector<double> values(47);
        for (int i = 0; i < values.size(); ++i)
            values[i] = 5.5 + 0.5 * i; // 28.50 at the right end
        loggers << PlotFixture::Record(17, values);
        selection << 0;
        Draw();
        const QList<double> &times = loggers[0].timeValues[0];
        QRect axes = widget->axisRect()->rect();
        // Where the pointer stands when the statistics of the visible range are taken.
        QPoint pointer = axes.center();
        if (zoom != "fitted") {
            // Four notches about the point that takes the peak up near the legend's corner: that
            // point stays put while the rest moves away from it.
            if (zoom == "wheel on the value axis")
                widget->yAxis->setSelectedParts(QCPAxis::spAxis);
            CPlot::WheelZoomAxes(widget.get());
            // Four wheel steps scale the range by the zoom factor four times.
            const double factor = std::pow(widget->axisRect()->rangeZoomFactor(Qt::Vertical), 4);
            const QPoint from = PixelOf(*widget, times.last(), values.last());
            const int to = axes.top() + 40;
            // The "wheel" row stands 30 pixels left of the peak. The value-axis row keeps the
            // centre's x, which a vertical zoom does not use.
            pointer.setX(zoom == "wheel" ? from.x() - 30 : pointer.x());
            // The point under the pointer stays fixed, and every other point's distance from it is
            // divided by the factor. Solving for the pointer row P gives P = (from - f × to) / (1
            // - f). For example, were f 0.5, from 300 and to 50, P is 550, and 550 + (300 - 550) /
            // 0.5 = 50.
            pointer.setY(int(std::lround((from.y() - factor * to) / (1 - factor))));
            Wheel(widget.get(), pointer, 4);
            // The full sensor range is about 120 wide, so a width below 70 shows the zoom took
            // place.
            QVERIFY(widget->yAxis->range().size() < 70);
        }
        // At the pointer, the tracer takes the statistics of the visible range. The second call
        // stands outside the widget.
        plot->ShowTracer(pointer, widget.get(), &loggers, &selection, &settings);
        plot->ShowTracer(QPoint(-1, -1), widget.get(), &loggers, &selection, &settings);
        const int peak = loggers[0].rangeMaxIndex1;
        // The peak must lie past the first reading, so an index of 0 or -1 fails here.
        QVERIFY(peak > 0);
        QCOMPARE(TextsStartingWith(*widget, "Max:").size(), 1);
        QVERIFY2(TextsStartingWith(*widget, "Max:")[0]->text().endsWith(
                     QString::number(values[peak], 'f', 2) + "°C"),
                 qPrintable(TextsStartingWith(*widget, "Max:")[0]->text()));
        QCOMPARE(ItemsOf<QCPItemCurve>(*widget).size(), 2);

        // Checks the current layout: the legend inside the frame and the peak in the frame's
        // upper-right quarter but outside the legend. No mark text or leader may reach the legend,
        // and no magenta pixel may lie under it when the plot is drawn at size.
        auto check = [&](const QString &where, const QSize &size) {
            const QRect legend = widget->legend->outerRect();
            axes = widget->axisRect()->rect();
            QVERIFY2(axes.contains(legend), qPrintable(where));
            const QPoint marked = PixelOf(*widget, times[peak], values[peak]);
            QVERIFY2(marked.x() > axes.center().x() && marked.y() < axes.center().y(),
                     qPrintable(where));
            QVERIFY2(!legend.contains(marked), qPrintable(where));
            const QStringList covered = MarksIn(*widget, legend);
            QVERIFY2(covered.isEmpty(), qPrintable(where + ": " + covered.join(", ")));
            QCOMPARE(MarkPixelsUnder(*widget, legend, size), 0);
        };
        widget->replot();
        check("window", widget->size());
        // A failed window check ends the test here, so the picture's checks don't add to its
        // messages.
        if (QTest::currentTestFailed())
            return;

        // The plot keeps the picture's layout until it is drawn again.
        const QImage picture = SavedPicture(*widget);
        QCOMPARE(picture.size(), QSize(1024, 768));
        // The widget now holds the picture's layout, so PixelOf and the check below measure the
        // JPG's geometry.
        QCOMPARE(widget->axisRect()->outerRect().right(), 1023);
        // The head of the arrow on the peak shows in the picture, on the side the arrow comes
        // from.
        const QPoint marked = PixelOf(*widget, times[peak], values[peak]);
        const QCPItemCurve *peakArrow = ItemsOf<QCPItemCurve>(*widget).first();
        QCOMPARE(peakArrow->end->value(), values[peak]);
        // Ten pixels from the marked point, on the side of the arrow's endDir control point.
        const int from =
            peakArrow->endDir->pixelPosition().y() > marked.y() ? marked.y() + 10 : marked.y() - 10;
        int head = 0;
        // A band nine pixels wide along that span must show at least one magenta pixel of the
        // arrow head.
        for (int y = qMin(from, marked.y()); y <= qMax(from, marked.y()); ++y)
            for (int x = marked.x() - 4; x <= marked.x() + 4; ++x)
                head += picture.rect().contains(x, y) && MarkColoured(picture.pixel(x, y)) ? 1 : 0;
        QVERIFY(head > 0);
        // MarkPixelsUnder redraws at the picture's size, so the picture's layout is kept.
        check("picture", picture.size());
    }

    void markerUnits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("unit");
        QTest::newRow("°C") << 17 << true << 0 << "°C";
        QTest::newRow("°F") << 17 << false << 0 << "°F";
        // Humidity keeps "%R.H." in °F mode; the second temperature channel takes the mode's unit.
        QTest::newRow("humidity keeps %R.H.") << 18 << false << 1 << "%R.H.";
        QTest::newRow("oTub second temperature °F") << 33 << false << 1 << "°F";
    }
    void markerUnits()
    {
        QFETCH(int, model);
        QFETCH(bool, celsius);
        QFETCH(int, channel);
        QFETCH(QString, unit);
        settings.modeCelsius = celsius;
        // Only model 17 gets a single channel.
        loggers << PlotFixture::Record(quint16(model), PlotFixture::Wave(100),
                                       model == 17 ? QVector<double>{}
                                                   : PlotFixture::Wave(100, 30));
        selection << 0;
        Draw();
        LoggerRecord &record = loggers[0];
        // 30 s of margin on each side, so every reading is in the zoomed range.
        widget->xAxis->setRange(record.timeValues[0].first() - 30,
                                record.timeValues[0].last() + 30);
        plot->ZoomStatistics(record, channel);
        plot->DrawMinMax(record, widget.get(), &settings, channel, true);
        for (const char *prefix : {"Max:", "Min:", "Avg: "}) {
            const QList<QCPItemText *> texts = TextsStartingWith(*widget, prefix);
            QCOMPARE(texts.size(), 1);
            QVERIFY2(texts[0]->text().endsWith(unit), qPrintable(texts[0]->text()));
        }
    }

    // Degenerate recordings keep their readings in sight: a flat trace lies inside its value axis,
    // every mark's text lies whole inside the plot and clear of the points marked, and the arrow
    // to a point near the top comes from below; in the window and in the saved picture.
    void marksAndTracesInsideThePlot_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<bool>("legend");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<bool>("fromBelow"); // the Max arrow reaches its point from below
        QVector<double> peak(50, 20.0);
        // Index 35 of 50 readings, 35 / 50 = 0.7 across the time axis.
        peak[35] = 80.0; // the sensor's top, 0.7 across
        QVector<double> ramp(50);
        // 31 + i reaches 80 at i = 49, the last reading, at the right edge.
        for (int i = 0; i < ramp.size(); ++i)
            ramp[i] = 31.0 + i; // 80.00 at the right edge
        // Flat traces fitted to steps of 5 get a step of room on each side: 20 gives 15 to 25, 0
        // gives -5 to 5, -5 gives -10 to 0.
        QTest::newRow("all equal, fitted")
            << QVector<double>(30, 20.0) << true << true << 15.0 << 25.0 << false;
        QTest::newRow("all zero, fitted")
            << QVector<double>(30, 0.0) << true << true << -5.0 << 5.0 << false;
        QTest::newRow("all equal below zero, fitted")
            << QVector<double>(30, -5.0) << true << true << -10.0 << 0.0 << false;
        // A reading on the sensor's top gets a step of room above it.
        QTest::newRow("maximum at the top, 0.7 across")
            << peak << false << true << -40.001 << 85.0 << true;
        QTest::newRow("maximum at the top right, legend hidden")
            << ramp << false << false << -40.001 << 85.0 << true;
        QTest::newRow("legend hidden")
            << PlotFixture::Wave(100) << false << false << -40.001 << 80.001 << false;
    }
    void marksAndTracesInsideThePlot()
    {
        QFETCH(QVector<double>, values);
        QFETCH(bool, fit);
        QFETCH(bool, legend);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(bool, fromBelow);
        settings.zoomFitToScreen = fit;
        settings.showLegends = legend;
        settings.showStatistics = true;
        // A range another logger left on the axis is not kept.
        widget->yAxis->setRange(100, 200);
        loggers << PlotFixture::Record(17, values);
        selection << 0;
        Draw();
        LoggerRecord &record = loggers[0];
        plot->ZoomStatistics(record, 0);
        plot->DrawMinMax(record, widget.get(), &settings, 0, true);
        QCOMPARE(widget->yAxis->range().lower, lower);
        QCOMPARE(widget->yAxis->range().upper, upper);
        const QList<QCPItemText *> maxTexts = TextsStartingWith(*widget, "Max:");
        QCOMPARE(maxTexts.size(), 1);
        // The text's last word is the maximum with two decimals and °C.
        const double maximum = *std::max_element(values.begin(), values.end());
        QCOMPARE(maxTexts[0]->text().section(' ', -1), QString::number(maximum, 'f', 2) + "°C");
        QCPItemCurve *maxArrow = nullptr;
        // The arrow ending exactly on the maximum; an exact comparison, since the end value is
        // that reading. When several arrows match, the last one wins.
        for (QCPItemCurve *arrow : ItemsOf<QCPItemCurve>(*widget))
            if (arrow->end->value() == maximum)
                maxArrow = arrow;
        QVERIFY(maxArrow != nullptr);

        auto check = [&](const QString &where) {
            const QStringList faults = ItemsOutsideOrCovering(*widget);
            QVERIFY2(faults.isEmpty(), qPrintable(where + ": " + faults.join(", ")));
            const QPointF point = maxArrow->end->pixelPosition();
            const QPointF towards = maxArrow->endDir->pixelPosition();
            // An endDir below the point in pixels means the arrow reaches it from below.
            QVERIFY2((towards.y() > point.y()) == fromBelow, qPrintable(where));
            // The trace lies inside the value axis, off its edges.
            const QRect axes = widget->axisRect()->rect();
            for (const double value : values) {
                const double y = widget->yAxis->coordToPixel(value);
                // Strictly two pixels inside the top and bottom. A top-reaching maximum whose
                // arrow comes from below may stand up to one pixel above the top instead.
                QVERIFY2(y > axes.top() + (fromBelow ? -1 : 2) && y < axes.bottom() - 2,
                         qPrintable(where + QString(": %1 at %2").arg(value).arg(y)));
            }
        };
        widget->replot();
        check("window");
        QTemporaryDir dir;
        // SaveImage lays the plot out at 1024x768 and leaves it so, and the second check measures
        // that layout.
        QVERIFY(CPlot::SaveImage(widget.get(), dir.filePath("graph.jpg")));
        // The plot keeps the picture's layout until it is drawn again.
        QCOMPARE(widget->axisRect()->outerRect().right(), 1023);
        check("picture");
    }

    // Fitted to the screen, the value axis keeps every reading of every channel shown off the
    // frame, a single reading stands inside its time axis, and the marks point at readings in
    // sight: readings on a step, a flat trace beside a flat humidity, a spike over a flat trace,
    // one reading, also as a download keeps it (with a second point one interval later). On the
    // sensor's range (not fitted), readings on its limits keep a step of room too. In the window
    // and in the saved picture.
    void framesHoldTheirTraces_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QVector<double>>("humidity");
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<bool>("stored");
        // fitted defaults to true and stored to false; the sensor-range and stored rows pass them.
        auto row = [](const char *name, int model, const QVector<double> &values,
                      const QVector<double> &humidity, bool fitted = true, bool stored = false) {
            QTest::newRow(name) << model << values << humidity << fitted << stored;
        };
        // 48 readings of 20.00 and one spike of 35.5 at index 30.
        QVector<double> spike(49, 20.0);
        spike[30] = 35.5;
        row("lowest reading 20.00", 17, {20.0, 21.5, 23.2, 22.0}, {});
        row("highest reading 25.00", 17, {21.3, 23.0, 25.0, 24.1}, {});
        row("all readings 0.00", 17, QVector<double>(30, 0.0), {});
        row("lowest reading -10.00 below zero", 17, {-7.5, -10.0, -8.2}, {});
        row("lowest reading 20.01", 17, {20.01, 21.5, 22.0}, {});
        row("48 of 49 readings 20.00, one spike", 17, spike, {});
        // Readings on both sensors' tops, 80 °C and 100 %RH, side by side.
        row("80.00 °C beside 100.00 %RH", 18, QVector<double>(30, 80.0),
            QVector<double>(30, 100.0));
        row("humidity lowest at 40.00, temperature inside", 18, PlotFixture::Wave(60),
            QVector<double>(60, 40.0));
        row("one reading", 17, {21.5}, {});
        row("one reading of both channels on steps", 18, {20.0}, {55.0});
        // A single reading stored with StoreCurves, which per the test's description adds a second
        // point one interval later.
        row("one reading kept with a second point", 16, {21.5}, {}, true, true);
        row("one reading of both channels kept with a second point", 16, {20.0}, {55.0}, true,
            true);
        row("sensor range: all readings at -40.00", 17, QVector<double>(30, -40.0), {}, false);
        row("sensor range: 80.00 °C beside 100.00 %RH", 18, QVector<double>(30, 80.0),
            QVector<double>(30, 100.0), false);
        row("sensor range: readings inside", 17, PlotFixture::Wave(30), {}, false);
        row("sensor range: one reading at -40.00 kept with a second point", 16, {-40.0}, {}, false,
            true);
    }
    void framesHoldTheirTraces()
    {
        QFETCH(int, model);
        QFETCH(QVector<double>, values);
        QFETCH(QVector<double>, humidity);
        QFETCH(bool, fitted);
        QFETCH(bool, stored);
        settings.zoomFitToScreen = fitted;
        settings.showStatistics = true;
        settings.showLegends = false;
        settings.backgroundColor = Qt::white;
        settings.textColor = Qt::black;
        settings.gridColor = QColor(220, 220, 220);
        settings.curveColor = kFirstCurve;
        settings.curveColor2 = kSecondCurve;
        loggers << PlotFixture::Record(quint16(model), values, humidity);
        selection << 0;
        LoggerRecord &record = loggers[0];
        if (stored) {
            // StoreCurves gets a copy of the channel values taken before the call.
            QList<QList<double>> channels = record.channelValues;
            StoreCurves(record, record.timeValues[0], channels, record.interval);
        }
        // The whole trip's statistics, as the download leaves them for the first drawing.
        const auto extreme = std::minmax_element(values.begin(), values.end());
        record.rangeMinIndex1 = int(extreme.first - values.begin());
        record.rangeMaxIndex1 = int(extreme.second - values.begin());
        // Every row gives at least one reading, so the division never divides by zero.
        record.rangeAvg1 = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
        Draw();
        QCOMPARE(widget->graphCount(), humidity.isEmpty() ? 1 : 2);
        // Two arrows, maximum then minimum, in the order the check lambda relies on.
        QCOMPARE(ItemsOf<QCPItemCurve>(*widget).size(), 2);
        // A trip of one reading is drawn as that reading alone.
        for (int g = 0; g < widget->graphCount(); ++g)
            QCOMPARE(widget->graph(g)->dataCount(), values.size());
        if (!fitted)
            QVERIFY(widget->yAxis->range().contains(-40) && widget->yAxis->range().contains(80));

        auto check = [&](const QString &where, const QImage &picture) {
            // Frame and picture faults come first, then items outside or covering a point; all are
            // reported together.
            const QStringList faults =
                ReadingsOnTheFrame(*widget, picture) + ItemsOutsideOrCovering(*widget);
            QVERIFY2(faults.isEmpty(), qPrintable(where + ": " + faults.join("; ")));
            // Each arrow ends on its reading.
            const QList<double> &times = record.timeValues[0];
            for (QCPItemCurve *arrow : ItemsOf<QCPItemCurve>(*widget)) {
                const QPointF end = arrow->end->pixelPosition();
                // The first arrow is taken as the maximum's and every other as the minimum's. Each
                // must end exactly on its reading's pixel.
                const int index = arrow == ItemsOf<QCPItemCurve>(*widget).first()
                                      ? record.rangeMaxIndex1
                                      : record.rangeMinIndex1;
                QCOMPARE(end, QPointF(widget->xAxis->coordToPixel(times[index]),
                                      widget->yAxis->coordToPixel(values[index])));
            }
        };
        widget->replot();
        check("window", QImage());
        const QImage picture = SavedPicture(*widget);
        QCOMPARE(picture.size(), QSize(1024, 768));
        QCOMPARE(widget->axisRect()->outerRect().right(), 1023);
        check("picture", picture);
    }

    // A trip without readings whose start, programmed start and download time are all unknown
    // names no time on its axis, on its sensor's range; the next drawing names its times again.
    void tripWithoutAnyTimeNamesNone()
    {
        // No readings, and the start time cleared. The test's description says the programmed
        // start and download time are unknown too.
        loggers << PlotFixture::Record(17, {});
        loggers[0].startTime = QDateTime();
        selection << 0;
        Draw();
        QVERIFY(!widget->xAxis->tickLabels());
        // Without readings, the value axis falls back to the sensor's range.
        QCOMPARE(widget->yAxis->range().lower, -40.001);
        QCOMPARE(widget->yAxis->range().upper, 80.001);
        // A record with times, drawn again on the same widget, must bring the tick labels back.
        loggers[0] = PlotFixture::Record(17, PlotFixture::Wave(10));
        Draw();
        QVERIFY(widget->xAxis->tickLabels());
    }

    void fewerThanTwoSamplesNeverCrash()
    {
        loggers << PlotFixture::Record(17, {21.5});
        selection << 0;
        Draw();
        LoggerRecord &record = loggers[0];
        // A marker value the single reading could never produce. ZoomStatistics leaves it
        // unchanged.
        record.rangeMax1 = 1.0;
        plot->ZoomStatistics(record, 0);
        QCOMPARE(record.rangeMax1, 1.0);
        // The tracer over one reading must not fail, and IndexAt gives that reading, index 0.
        plot->ShowTracer(QPoint(400, 300), widget.get(), &loggers, &selection, &settings);
        QCOMPARE(CPlot::IndexAt(QPoint(400, 300), widget.get(), &record), 0);
    }

    void indexAt_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("expected");
        // Before the first reading, the index is 0. 110 minutes is past index 99, the last, and is
        // clamped to it. 630 s lies between readings 10 and 11 and gives 10.
        QTest::newRow("before the first") << -3000.0 << 0;
        QTest::newRow("sample 10") << 10 * 60.0 + 30 << 10;
        QTest::newRow("beyond the last") << 110 * 60.0 << 99;
    }
    void indexAt()
    {
        QFETCH(double, offset);
        QFETCH(int, expected);
        loggers << PlotFixture::Record(18, PlotFixture::Wave(100), PlotFixture::Wave(100, 30));
        selection << 0;
        Draw();
        LoggerRecord &record = loggers[0];
        const double t0 = record.timeValues[0].first();
        // The range extends an hour before and two hours after the start, so pixels before the
        // first reading and after the last lie inside the frame.
        widget->xAxis->setRange(t0 - 3600, t0 + 7200);
        // Replotted so PixelOf uses the new range's layout.
        widget->replot();
        const QPoint pos = PixelOf(*widget, t0 + offset, 20);
        QCOMPARE(CPlot::IndexAt(pos, widget.get(), &record), expected);
    }

    void tracerTextOneLogger()
    {
        settings.modeCelsius = false;
        QVector<double> values(100, 70.0);
        values[50] = 71.5;
        loggers << PlotFixture::Record(17, values);
        selection << 0;
        Draw();
        // Sample 50 holds the only 71.5. The pointer stands 5 s after it, and the tracer must land
        // on it.
        const double t = loggers[0].timeValues[0].at(50);
        plot->ShowTracer(PixelOf(*widget, t + 5, 71.5), widget.get(), &loggers, &selection,
                         &settings);
        const QList<QCPItemTracer *> tracers = ItemsOf<QCPItemTracer>(*widget);
        QCOMPARE(tracers.size(), 1);
        QCOMPARE(tracers[0]->brush().color(), QColor(0, 255, 0));
        // Date, time and the reading with its unit, followed by a trailing space.
        const QString expected =
            QDateTime::fromSecsSinceEpoch(qint64(t)).toString("dd/MM/yyyy hh:mm:ss: ") + "71.50°F ";
        QCOMPARE(ItemsOf<QCPItemText>(*widget).last()->text(), expected);

        // At the widget's corner, the tracer and its text are both removed. With statistics off,
        // no other text item remains.
        plot->ShowTracer(QPoint(0, 0), widget.get(), &loggers, &selection, &settings);
        QVERIFY(ItemsOf<QCPItemTracer>(*widget).isEmpty());
        QVERIFY(ItemsOf<QCPItemText>(*widget).isEmpty());
    }

    // The humidity curve keeps its unit whatever its translated legend says.
    // Figures that round to zero read 0.00 on the graph, never -0.00: the marks of a range whose
    // average is -0.004 and the tracer on a reading of -0.004.
    void figuresRoundedToZeroHaveNoSign()
    {
        settings.showStatistics = true;
        // The average is (-0.004 + 0.002 - 0.01) / 3 = -0.004, and the maximum 0.002 also rounds
        // to 0.00. The minimum -0.01 keeps its sign.
        loggers << PlotFixture::Record(17, {-0.004, 0.002, -0.01});
        selection << 0;
        Draw();
        LoggerRecord &record = loggers[0];
        const QList<double> &times = record.timeValues[0];
        widget->xAxis->setRange(times.first() - 30, times.last() + 30);
        plot->ZoomStatistics(record, 0);
        QVERIFY(record.rangeAvg1 < 0 && record.rangeAvg1 > -0.005);
        plot->DrawMinMax(record, widget.get(), &settings, 0, true);
        QCOMPARE(TextsStartingWith(*widget, "Avg: ").value(0)->text(), QString("Avg: 0.00°C"));
        QVERIFY(TextsStartingWith(*widget, "Max:").value(0)->text().endsWith(" 0.00°C"));
        QVERIFY(TextsStartingWith(*widget, "Min:").value(0)->text().endsWith(" -0.01°C"));
        // Replotted so that the tracer's pixel for the first reading is taken from the current
        // layout.
        widget->replot();
        plot->ShowTracer(PixelOf(*widget, times.first(), -0.004), widget.get(), &loggers,
                         &selection, &settings);
        const QString tracer = ItemsOf<QCPItemText>(*widget).last()->text();
        QVERIFY2(tracer.endsWith(": 0.00°C "), qPrintable(tracer));
    }

    void tracerTextHumidityTranslated()
    {
        GermanLegend legend;
        // Installed only for the drawing, then removed before the translator object goes out of
        // scope.
        QCoreApplication::installTranslator(&legend);
        loggers << PlotFixture::Record(18, QVector<double>(100, 20.0), QVector<double>(100, 55.0));
        selection << 0;
        Draw();
        QCoreApplication::removeTranslator(&legend);
        QCOMPARE(widget->graph(1)->name(), QString("Luftfeuchte innen (%rF)"));
        const double t = loggers[0].timeValues[0].at(10);
        plot->ShowTracer(PixelOf(*widget, t, 55.0), widget.get(), &loggers, &selection, &settings);
        // The graph name is German, but the tracer text still ends in the "%R.H." unit.
        QVERIFY2(ItemsOf<QCPItemText>(*widget).last()->text().endsWith("55.00%R.H."),
                 qPrintable(ItemsOf<QCPItemText>(*widget).last()->text()));
    }

    // The tracer names each selected logger's reading. A curve stays its own logger's after the
    // lists change under the drawing: the tracer reads the curves of the records still selected,
    // never a curve of a record gone in their place.
    void tracerTextSeveralLoggers_data()
    {
        QTest::addColumn<bool>("firstLeaves");
        QTest::newRow("both selected") << false;
        QTest::newRow("the first gone after the drawing") << true;
    }
    void tracerTextSeveralLoggers()
    {
        QFETCH(bool, firstLeaves);
        loggers << PlotFixture::Record(18, QVector<double>(100, 20.0), QVector<double>(100, 55.0))
                << PlotFixture::Record(17, QVector<double>(100, 5.0));
        loggers[1].serial = "87654321";
        selection << 0 << 1;
        Draw();
        const double t = loggers[0].timeValues[0].at(10);
        if (firstLeaves) {
            // After the drawing, the first record is removed and the selection renumbered, so
            // index 0 now names the former second record.
            loggers.removeFirst();
            selection = {0};
        }
        plot->ShowTracer(PixelOf(*widget, t, 5.0), widget.get(), &loggers, &selection, &settings);
        const QString time =
            QDateTime::fromSecsSinceEpoch(qint64(t)).toString("dd/MM/yyyy hh:mm:ss: ");
        QCOMPARE(ItemsOf<QCPItemText>(*widget).last()->text(),
                 firstLeaves
                     ? time + "5.00°C "
                     : "12345678 " + time + "20.00 55.00%R.H.\r\n>87654321 " + time + "5.00");
    }

    void tracerRefreshesStatisticsOnceAfterRangeChange()
    {
        settings.showStatistics = true;
        loggers << PlotFixture::Record(18, PlotFixture::Wave(100), QVector<double>(100, 60.0));
        selection << 0;
        Draw();
        LoggerRecord &record = loggers[0];
        const double t0 = record.timeValues[0].first();
        // The range covers every reading with 30 s to spare, a change that ShowTracer picks up.
        widget->xAxis->setRange(t0 - 30, t0 + 99 * 60 + 30);
        widget->replot();
        plot->ShowTracer(PixelOf(*widget, t0 + 600, 60.0), widget.get(), &loggers, &selection,
                         &settings);
        // The pointer stands on the humidity curve's value of 60, so statistics are taken for
        // channel 1 as well.
        QCOMPARE(plot->StatisticsChannel(), 1);
        QCOMPARE(record.rangeMaxIndex2, 0); // all equal: the earliest
        QVERIFY(record.rangeMaxIndex1 >= 0);
        QVERIFY(TextsStartingWith(*widget, "Max:")[0]->text().endsWith("°C")); // channel 0 markers
        // A marker index no statistics could produce; it must survive a second tracer move without
        // a new range change.
        record.rangeMaxIndex1 = -7;
        plot->ShowTracer(PixelOf(*widget, t0 + 900, 60.0), widget.get(), &loggers, &selection,
                         &settings);
        QCOMPARE(record.rangeMaxIndex1, -7); // no range change: no recomputation
    }

    void zoomResetAndWheelAxes()
    {
        loggers << PlotFixture::Record(17, PlotFixture::Wave(100));
        selection << 0;
        Draw();
        const QCPRange full = widget->xAxis->range();
        // A ten-minute zoom; Draw(false) keeps it, while Draw(true) restores the full trip.
        widget->xAxis->setRange(full.lower, full.lower + 600);
        Draw(false);
        QCOMPARE(widget->xAxis->range().upper, full.lower + 600);
        Draw(true);
        QCOMPARE(widget->xAxis->range(), full);

        // With no axis selected, the wheel zooms both directions. With one axis selected, it zooms
        // only that axis's direction.
        CPlot::WheelZoomAxes(widget.get());
        QCOMPARE(widget->axisRect()->rangeZoom(), Qt::Horizontal | Qt::Vertical);
        widget->xAxis->setSelectedParts(QCPAxis::spAxis);
        CPlot::WheelZoomAxes(widget.get());
        QCOMPARE(widget->axisRect()->rangeZoom(), Qt::Horizontal);
        widget->xAxis->setSelectedParts(QCPAxis::spNone);
        widget->yAxis->setSelectedParts(QCPAxis::spAxis);
        CPlot::WheelZoomAxes(widget.get());
        QCOMPARE(widget->axisRect()->rangeZoom(), Qt::Vertical);
    }

    void redrawLeavesNoStaleItems()
    {
        settings.showStatistics = true;
        LoggerRecord record = PlotFixture::Record(17, PlotFixture::Wave(100));
        // All four low bits enabled, and marks for indexes 5 and 6, so the drawing carries several
        // items.
        record.channelInfo[0].alarmEnable = 0x0F;
        record.rangeMaxIndex1 = 5;
        record.rangeMinIndex1 = 6;
        loggers << record;
        selection << 0;
        Draw();
        const int items = widget->itemCount();
        QVERIFY(items > 4);
        // The tracer adds its own items, which the next Draw must not leave behind.
        plot->ShowTracer(PixelOf(*widget, loggers[0].timeValues[0].at(3), 20), widget.get(),
                         &loggers, &selection, &settings);
        Draw(); // the old plot is dropped without clearing
        QCOMPARE(widget->itemCount(), items);
        QCOMPARE(widget->plotLayout()->rowCount(), 2);
        // Null lists clear the widget entirely: no items, no graphs, and the title row removed.
        plot->Draw(nullptr, nullptr, widget.get(), &settings, true, false);
        QCOMPARE(widget->itemCount(), 0);
        QCOMPARE(widget->graphCount(), 0);
        QCOMPARE(widget->plotLayout()->rowCount(), 1);
    }

    void legendPlacedOnceFromStoredRectangle()
    {
        loggers << PlotFixture::Record(17, PlotFixture::Wave(100));
        selection << 0;
        // A legend position as fractions of the axis rectangle, applied as a free inset.
        settings.plotLegendPosition = QRectF(0.1, 0.2, 0.3, 0.1);
        Draw();
        QCPLayoutInset *inset = widget->axisRect()->insetLayout();
        QCOMPARE(inset->insetPlacement(0), QCPLayoutInset::ipFree);
        QCOMPARE(inset->insetRect(0), QRectF(0.1, 0.2, 0.3, 0.1));
        QVERIFY(settings.plotLegendApplied);
        // A legend moved after the first drawing stays where it was moved, because the stored
        // rectangle has already been applied.
        inset->setInsetRect(0, QRectF(0.5, 0.5, 0.3, 0.1));
        Draw();
        QCOMPARE(inset->insetRect(0), QRectF(0.5, 0.5, 0.3, 0.1));
    }

    void jpgIs1024x768()
    {
        loggers << PlotFixture::Record(17, PlotFixture::Wave(100));
        selection << 0;
        Draw();
        QTemporaryDir dir;
        const QString path = dir.filePath("graph.jpg");
        // The saved picture has a fixed size, whatever the widget's 900x600.
        CPlot::SaveImage(widget.get(), path);
        QImage image(path, "JPG");
        QCOMPARE(image.size(), QSize(1024, 768));
    }

    void clipboardGetsGraphOnWhite()
    {
        loggers << PlotFixture::Record(17, PlotFixture::Wave(100));
        selection << 0;
        Draw();
        QApplication::clipboard()->clear();
        CPlot::CopyToClipboard(widget.get());
        const QPixmap pixmap = QApplication::clipboard()->pixmap();
        // The clipboard gets the widget's own size, and the inactive window brush is white.
        QCOMPARE(pixmap.size(), widget->size());
        QCOMPARE(widget->palette().brush(QPalette::Inactive, QPalette::Window).color(),
                 QColor(Qt::white));
    }
};

TALVERIN_TEST(CPlotTest)
#include "CPlotTest.moc"
