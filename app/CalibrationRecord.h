#pragma once

#include <QDate>
#include <QString>

// Calibration of one logger sensor: reference points with the logger's readings,
// correction coefficients and adjustment results for temperature and humidity,
// plus a table of up to 32 reference/logger pairs.
struct CalibrationRecord
{
    static constexpr int TableSize = 32;

    QString sensorId;
    QDate calDate;
    QDate calDue;
    int calNbPoint = 0;
    double calRef[TableSize] = {};
    double calLogg[TableSize] = {};
    double calCoeff[TableSize] = {};
    double calAdj[TableSize] = {};
    double calNewErr[TableSize] = {};
    double calNewVal[TableSize] = {};
    int calTableNbPoint = 0;
    double calTableRef[TableSize] = {};
    double calTableLogg[TableSize] = {};
    int calNbPointHum = 0;
    double calRefHum[TableSize] = {};
    double calLoggHum[TableSize] = {};
    double calCoeffHumC0 = 0.0;
    double calCoeffHumC1 = 0.0;
    double calAdjHum[TableSize] = {};
    double calNewErrHum[TableSize] = {};
    double calNewValHum[TableSize] = {};
};
