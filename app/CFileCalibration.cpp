#include "app/CFile.h"

#include "app/SettingsRecord.h"
#include "platform/SettingsValues.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>

namespace {

constexpr int kFilePoints = 7;
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

QDate ReadDate(const QSettings &file, const QString &key)
{
    return QDate::fromString(file.value(key).toString(), kDateFormat);
}

QString DateText(const QDate &date)
{
    return date.isValid() ? date.toString(kDateFormat) : QString();
}

void ReadTable(const QSettings &file, const QString &key, double *table)
{
    for (int i = 0; i < kFilePoints; ++i)
        table[i] = file.value(key + QString::number(i)).toDouble();
}

void WriteTable(QSettings &file, const QString &key, const double *table)
{
    for (int i = 0; i < kFilePoints; ++i)
        file.setValue(key + QString::number(i), table[i]);
}

QString SensorIdOf(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    QString id = file.value("calTable/sensorId").toString();
    return id.isEmpty() ? file.value("Settings/sensorId").toString() : id;
}

bool HasSettingsSection(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    return file.childGroups().contains("Settings");
}

// A file holding a value that is not a plain text or number is not ours: refused.
bool HoldsForeignValue(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    const std::optional<QVariantMap> values = SettingsValues::ReadAll(file);
    return !values || std::any_of(values->cbegin(), values->cend(), [](const QVariant &value) {
        return !SettingsValues::IsPlain(value);
    });
}

} // namespace

bool CFile::ReadCalibration(const QString &path, SettingsRecord *settings)
{
    if (!QFileInfo(path).isFile() || HoldsForeignValue(path) || !HasSettingsSection(path) ||
        SensorIdOf(path).isEmpty())
        return false;
    CalibrationRecord &cal = settings->cal;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup("Settings");
    cal.sensorId = file.value("sensorId").toString();
    cal.calDate = ReadDate(file, "calDate");
    cal.calDue = ReadDate(file, "calDue");
    cal.calNbPoint = file.value("calNbPoint").toInt();
    ReadTable(file, "calRef", cal.calRef);
    ReadTable(file, "calLogg", cal.calLogg);
    ReadTable(file, "calCoeff", cal.calCoeff);
    ReadTable(file, "calAdj", cal.calAdj);
    ReadTable(file, "calNewErr", cal.calNewErr);
    ReadTable(file, "calNewVal", cal.calNewVal);
    cal.calNbPointHum = file.value("calNbPointHum").toInt();
    if (cal.calNbPointHum != 0) {
        ReadTable(file, "calRefHum", cal.calRefHum);
        ReadTable(file, "calLoggHum", cal.calLoggHum);
        ReadTable(file, "calAdjHum", cal.calAdjHum);
        ReadTable(file, "calNewErrHum", cal.calNewErrHum);
        ReadTable(file, "calNewValHum", cal.calNewValHum);
        cal.calCoeffHumC0 = file.value("calCoeffHumC0").toDouble();
        cal.calCoeffHumC1 = file.value("calCoeffHumC1").toDouble();
    }
    file.endGroup();

    cal.calTableNbPoint = 0;
    file.beginGroup("calTable");
    if (file.contains("sensorId"))
        cal.sensorId = file.value("sensorId").toString();
    if (file.contains("calDate"))
        cal.calDate = ReadDate(file, "calDate");
    if (file.contains("calDue"))
        cal.calDue = ReadDate(file, "calDue");
    cal.calTableNbPoint = file.value("calNbPoint").toInt();
    for (int i = 0; i < cal.calTableNbPoint && i < CalibrationRecord::TableSize; ++i) {
        cal.calTableRef[i] = file.value("calRef" + QString::number(i)).toDouble();
        cal.calTableLogg[i] = file.value("calLogg" + QString::number(i)).toDouble();
    }
    file.endGroup();
    return true;
}

QString CFile::CalibrationFileStem(const QString &sensorId)
{
    QString stem = sensorId;
    stem.replace(QRegularExpression("[^A-Za-z0-9_.-]"), "_");
    while (stem.startsWith('.'))
        stem.remove(0, 1);
    return stem;
}

bool CFile::SaveCalibration(SettingsRecord *settings, bool withTimeStamp)
{
    const CalibrationRecord &cal = settings->cal;
    const QString stem = CalibrationFileStem(cal.sensorId);
    if (stem.isEmpty())
        return false;
    const QString stamp =
        withTimeStamp ? QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss") : QString();
    QSettings file(settings->CalHomePath + "/" + stem + stamp + ".ini", QSettings::IniFormat);
    file.beginGroup("Settings");
    file.setValue("appVersion", settings->appVersion);
    file.setValue("sensorId", cal.sensorId);
    file.setValue("calDate", DateText(cal.calDate));
    file.setValue("calDue", DateText(cal.calDue));
    file.setValue("calNbPoint", cal.calNbPoint);
    WriteTable(file, "calRef", cal.calRef);
    WriteTable(file, "calLogg", cal.calLogg);
    WriteTable(file, "calCoeff", cal.calCoeff);
    WriteTable(file, "calAdj", cal.calAdj);
    WriteTable(file, "calNewErr", cal.calNewErr);
    WriteTable(file, "calNewVal", cal.calNewVal);
    file.setValue("calNbPointHum", cal.calNbPointHum);
    if (cal.calNbPointHum != 0) {
        WriteTable(file, "calRefHum", cal.calRefHum);
        WriteTable(file, "calLoggHum", cal.calLoggHum);
        WriteTable(file, "calAdjHum", cal.calAdjHum);
        WriteTable(file, "calNewErrHum", cal.calNewErrHum);
        WriteTable(file, "calNewValHum", cal.calNewValHum);
        file.setValue("calCoeffHumC0", cal.calCoeffHumC0);
        file.setValue("calCoeffHumC1", cal.calCoeffHumC1);
    }
    file.endGroup();
    file.sync();
    return file.status() == QSettings::NoError;
}
