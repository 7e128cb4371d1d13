#pragma once

#include "app/CalibrationRecord.h"

#include <QByteArray>
#include <QString>

// The calibration fields of the configuration images: coefficient tables, point-count bits,
// humidity coefficients, the TakLcdMu calibration table and the oTub's stored calibration.
namespace CalibrationImage {

// Points an image's coefficient tables hold.
constexpr int kMaxPoints = 7;

// Whether a logger's image can hold the calibration: 0 to kMaxPoints points.
bool Holds(const CalibrationRecord &cal);
// The calibration into the image of a family (model codes 16, 17, 18, 33): for the Tak families
// it ends the statement-of-accuracy mark. False, with the image unchanged, for any other family
// or a calibration the image cannot hold.
bool Write(QByteArray &image, quint16 modelCode, const CalibrationRecord &cal);

// The oTub's sensor id: the two 32-bit halves as sixteen hexadecimal digits.
QString OTubSensorId(const QByteArray &image);
// Reads the oTub's stored calibration into cal (references and logger values rounded to
// hundredths, errors to thousandths).
void ReadOTub(const QByteArray &image, CalibrationRecord &cal);
void WriteOTub(QByteArray &image, const CalibrationRecord &cal);
// The calibration and due dates of the image of a family (model codes 16, 17, 18, 33); false,
// with the image unchanged, for any other.
bool WriteDates(QByteArray &image, quint16 modelCode, const QDate &calDate, const QDate &calDue);
// Tak family (model codes 16, 17, 18): coefficients, humidity coefficients and the TakLcdMu table.
void WriteTak(QByteArray &image, quint16 modelCode, const CalibrationRecord &cal);

} // namespace CalibrationImage
