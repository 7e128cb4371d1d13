#pragma once

#include "loggers/RecordKey.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

class QCustomPlot;
class QCPGraph;
class QCPItemCurve;
class QCPItemLine;
class QCPItemRect;
class QCPItemText;
class QCPItemTracer;
class QCPRange;
class QCPTextElement;
struct LoggerRecord;
struct SettingsRecord;

// One drawing of the selected logger records on a QCustomPlot widget: curves,
// axes, title, legend, alarm lines or bands, bookmarks, reassessment shading,
// statistics markers of the visible range and the mouse tracer. The items
// belong to the widget; a new CPlot is made for every redraw.
class CPlot : public QObject
{
    Q_OBJECT

public:
    CPlot();
    ~CPlot() override;

    void Draw(QList<LoggerRecord> *loggers, QList<int> *selection, QCustomPlot *customPlot,
              SettingsRecord *settings, bool resetRange, bool shadeReassessment);
    void Clear(QCustomPlot *customPlot);

    void DrawAlarmLines(LoggerRecord *record, QCustomPlot *customPlot, SettingsRecord *settings);
    void DrawAlarmBands(LoggerRecord *record, QCustomPlot *customPlot, SettingsRecord *settings);
    void DrawBookmarks(LoggerRecord *record, QCustomPlot *customPlot, SettingsRecord *settings);
    // (upper bound, lower bound) of the value axis fitted to the readings of every channel shown,
    // on multiples of `step`, each with room past the extreme reading: a trace never lies on the
    // frame.
    QPair<int, int> FindMinMax(LoggerRecord *record, int step);

    void ZoomStatistics(LoggerRecord &record, int channel);
    void DrawMinMax(LoggerRecord &record, QCustomPlot *customPlot, SettingsRecord *settings,
                    int channel, bool removeOld);
    void ShowTracer(QPoint pos, QCustomPlot *customPlot, QList<LoggerRecord> *loggers,
                    QList<int> *selection, SettingsRecord *settings);

    // Visible range, as the axes hold it: x in sample indexes from the first sample, y from the
    // lower (top) to the upper (bottom) value in whole display units.
    QRect ZoomRect(LoggerRecord *record) const;
    // Whether this drawing holds the curves of record (by its key, so not those of another
    // record, nor of a unit read afresh in its place).
    bool Draws(const LoggerRecord &record) const;
    static int IndexAt(QPoint pos, QCustomPlot *customPlot, LoggerRecord *record);
    // False when the image could not be written.
    static bool SaveImage(QCustomPlot *customPlot, const QString &fileName);
    static void CopyToClipboard(QCustomPlot *customPlot);
    static void WheelZoomAxes(QCustomPlot *customPlot);
    double ToDisplayUnit(double celsius) const;

    int StatisticsChannel() const { return statisticsChannel; }
    // True once after each change of the visible range; the caller that
    // refreshes the range statistics takes it.
    bool TakeRangeChanged();

public slots:
    void PlotxAxisChanged(const QCPRange &range);
    void PlotyAxisChanged(const QCPRange &range);

private:
    struct GraphOwner
    {
        QCPGraph *graph;
        RecordKey logger; // the record drawn
        int channel;
        bool humidity;
    };

    void AddCurves(const LoggerRecord &record, int position, const QVector<double> &keys,
                   SettingsRecord *settings);
    void StyleAxes(const LoggerRecord &record, SettingsRecord *settings);
    void AddTitle(const QString &text);
    // The value range that shows the record's whole sensor range, in the display unit.
    QCPRange SensorValueRange(const LoggerRecord &record) const;
    // The sensor range with a step of room past a reading that lies on or beyond its limit, so
    // that no trace lies on the frame.
    QCPRange ReadingsValueRange(const LoggerRecord &record) const;
    // The axes of a trip without readings: those of its report's graph page, the trip's start to
    // its stop across; a trip of no length, or of a family without a report graph, is shown one
    // logging interval to either side of its start. A trip that never started is shown at its
    // programmed start or its download time, or without time labels when neither is known.
    void FrameEmptyTrip(LoggerRecord &record);
    // Alarm lines or bands and bookmarks of the one drawn record.
    void Decorate(LoggerRecord &record, SettingsRecord *settings);
    // The times the alarm lines and bands span: the recording's, or what is visible of a trip
    // without readings; none for a record without times.
    std::optional<QCPRange> AlarmSpan(const LoggerRecord &record) const;
    void ShadeReassessment(LoggerRecord &record, const QVector<double> &keys);
    void PlaceLegend(SettingsRecord *settings);
    void MoveToAboveMain();
    void RemoveItems();
    void RemoveMarkers();
    void RemoveTitle(QCustomPlot *plotWidget);
    QString SerialOf(int graph, QList<LoggerRecord> *loggers, QList<int> *selection) const;
    QString MultiLoggerText(const QVector<int> &nearest, int best, QList<LoggerRecord> *loggers,
                            QList<int> *selection, SettingsRecord *settings) const;
    bool IsHumidityChannel(const LoggerRecord &record, int channel) const;
    QString UnitRule(const QString &text, const LoggerRecord &record, int channel) const;
    QCPItemText *AddMarkerLabel(const QString &text, double fraction, SettingsRecord *settings);
    QCPItemCurve *AddMarkerArrow(QCPItemText *label, double key, double value,
                                 SettingsRecord *settings);
    template <typename Item> void RemoveItem(Item *&item);
    void MarkRangeChanged();
    // The x axis's range (sample times), whatever the widget's layout; empty before a drawing.
    QCPRange VisibleTimes() const;

    QPointer<QCustomPlot> customPlot;
    // The records whose curves are drawn.
    QList<RecordKey> drawn;
    QCPItemTracer *tracer = nullptr;
    QCPTextElement *title = nullptr;
    QCPItemText *tracerText = nullptr;
    QCPItemText *maxText = nullptr;
    QCPItemText *minText = nullptr;
    QCPItemText *avgText = nullptr;
    QCPItemCurve *maxArrow = nullptr;
    QCPItemCurve *minArrow = nullptr;
    QCPItemLine *avgLine = nullptr;
    QCPItemRect *alarmBands[4] = {};
    QCPItemLine *alarmLines[4] = {};
    QCPItemLine *humidityAlarmLines[4] = {};
    QCPItemRect *reassessShades[2] = {};
    QCPGraph *graph1 = nullptr;
    QCPGraph *graph2 = nullptr;
    QColor colours[16];
    QCPItemLine *bookmarkLines[8] = {};
    int graphsPerLogger = 0;
    bool celsius = true;
    int statisticsChannel = 0;
    bool tracerStatisticsPending = false;
    bool rangeChanged = false;
    int loggerCount = 0;
    QVector<GraphOwner> graphOwners; // per graph: which record and channel
};
