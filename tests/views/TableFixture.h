#pragma once

#include "app/UserStore.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"
#include "report/SummaryRows.h"
#include "views/CTable.h"

#include <QColor>
#include <QDateTime>
#include <QTableWidget>
#include <memory>

// Writes time into image as the eight BCD bytes at offset.
inline void SetBcd(QByteArray &image, int offset, const QDateTime &time)
{
    quint8 bytes[8] = {};
    DateTimeToBcd(bytes, time);
    for (int i = 0; i < 8; ++i)
        ImageBytes::SetU8(image, offset + i, bytes[i]);
}

// An application object with report-table settings fixed for tests, and
// logger records built in code from the image layout.
class TableFixture
{
public:
    TableFixture() : app(std::make_unique<CMainApp>(nullptr, &users)), view(*app, nullptr)
    {
        SettingsRecord &settings = app->settings;
        settings.modeCelsius = true;
        settings.dataStatus = 0x08;
        settings.showStatisticsTable = true;
        settings.alarmHHColor = QColor(255, 0, 0);
        settings.alarmHColor = QColor(255, 128, 0);
        settings.alarmLColor = QColor(0, 0, 255);
        settings.alarmLLColor = QColor(0, 128, 255);
    }

    // A record of the given family with these samples (second channel optional),
    // its image holding interval, word count and layout byte.
    LoggerRecord &Add(quint16 model, const QList<double> &first, const QList<double> &second = {},
                      quint32 interval = 60,
                      const QDateTime &start = QDateTime(QDate(2020, 3, 5), QTime(10, 0)))
    {
        LoggerRecord record;
        if (!CreateModel(record, model, app.get()))
            qFatal("no model class for code %d", model);
        const bool humidity = (model == 18 || model == 16) && !second.isEmpty();
        record.serial = QString("LS%1").arg(app->loggers.size() + 1, 6, 10, QChar('0'));
        record.deviceName = "TakLcd";
        record.interval = interval;
        record.startTime = start;
        record.wordsPerSample = humidity ? 2 : 1;
        record.recordCount = quint32(first.size()) * record.wordsPerSample;
        record.channelValues << first;
        if (!second.isEmpty())
            record.channelValues << second;
        app->loggers << record;
        LoggerRecord &added = app->loggers.last();
        if (model == 32)
            return added;
        ImageBytes::SetU8(Image(added), 1, quint8(model));
        ImageBytes::SetU8(Image(added), 11, humidity ? 0x04 : 0x01);
        ImageBytes::SetU32(Image(added), 12, interval);
        ImageBytes::SetU16(Image(added), 64, quint16(record.recordCount));
        return added;
    }

    static QByteArray &Image(LoggerRecord &record)
    {
        QByteArray *image = nullptr;
        VisitVxlModel(record, [&image](auto &model) { image = &model.image; });
        return *image;
    }

    QList<int> All() const
    {
        QList<int> selection;
        for (int i = 0; i < app->loggers.size(); ++i)
            selection << i;
        return selection;
    }

    static QString Text(const QTableWidget &table, int row, int column)
    {
        const QTableWidgetItem *item = table.item(row, column);
        return item != nullptr ? item->text() : QString();
    }

    static QStringList RowTexts(const QTableWidget &table, int row)
    {
        QStringList texts;
        for (int column = 0; column < table.columnCount(); ++column)
            texts << Text(table, row, column);
        return texts;
    }

    // The Data tab's summary section of the family's loggers as the list of summary rows lays it:
    // its rows, the title included, and the table row of one of them, the title at row start.
    static int SummaryRowCount(int model)
    {
        return 1 + SummaryRows::Shown(Surface::Screen, *FamilyOf(model)).size();
    }
    static int SummaryRowAt(SummaryRows::Row row, int model, int start = 0)
    {
        return start + 1 + SummaryRows::Shown(Surface::Screen, *FamilyOf(model)).indexOf(row);
    }

    static QStringList Header(const QTableWidget &table)
    {
        QStringList labels;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem *item = table.horizontalHeaderItem(column);
            labels << (item != nullptr ? item->text() : QString());
        }
        return labels;
    }

    UserStore users;
    std::unique_ptr<CMainApp> app;
    // What the window's report table and statistics table are filled by.
    CTable view;
    QTableWidget table;
};
