#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One row of a report section: a label and one value per selected logger.
struct ReportRow
{
    QString label;
    QStringList values;
    QStringList values2;
    QList<qint32> codes;
    QList<qint32> codes2;
    quint8 marks = 0;
};

// One sample of one channel of one logger.
struct DataSample
{
    QDateTime time;
    QDateTime elapsed;
    QStringList texts;
    QStringList texts2;
    QVector<QColor> colours;
    bool flag = false;
};

// The column labels and sample lists of one selected logger.
struct TableColumns
{
    QStringList labels;
    QList<DataSample> samples;
    QList<DataSample> samples2;
    QList<DataSample> samples3;
};

// One row of the data section: the values of every selected logger at one time.
struct DataRow
{
    QStringList labels;
    QDateTime time;
    QDateTime elapsed;
    QStringList texts;
    QStringList texts2;
    QVector<QColor> colours;
    QVector<QColor> colours2;
};
