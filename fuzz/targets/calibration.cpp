// Fuzz target: a calibration .ini file, as opened from disk or received as the
// server's coefficient reply.
#include "app/CFile.h"
#include "app/ServerText.h"
#include "app/SettingsRecord.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <QFile>

namespace {

// The same input goes through the server-text conversion and, once written as calibration.ini in
// the scratch folder, through the calibration reader; the converted text is not checked.
void Run(const uint8_t *data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    QString text;
    ServerText::ToPlainText(input, text);
    SettingsRecord settings;
    CFile::ReadCalibration(FuzzSupport::Get().Write("calibration.ini", input), &settings);
}

// Files as the application saves them: temperature only, and with humidity and a table.
QList<QByteArray> Seeds()
{
    FuzzSupport &support = FuzzSupport::Get();
    // Copies the shared settings and points CalHomePath to a seeds folder, so that SaveCalibration
    // writes its file there.
    SettingsRecord settings = support.app->settings;
    settings.CalHomePath = support.Path("seeds");
    QDir().mkpath(settings.CalHomePath);
    CalibrationRecord &cal = settings.cal;
    cal.sensorId = "S1000001";
    cal.calDate = QDate(2025, 6, 1);
    cal.calDue = QDate(2026, 6, 1);
    cal.calNbPoint = 3;
    // Three points: references -20, 10 and 40, logger readings 0.1 higher, and coefficients 1.0,
    // 0.999 and 0.998.
    for (int i = 0; i < 3; ++i) {
        cal.calRef[i] = -20.0 + 30 * i;
        cal.calLogg[i] = cal.calRef[i] + 0.1;
        cal.calCoeff[i] = 1.0 - 0.001 * i;
    }
    QList<QByteArray> seeds;
    const auto save = [&] {
        CFile::SaveCalibration(&settings, false);
        // Reads back the file that SaveCalibration wrote, named after the sensor id; the seed is
        // empty when the file cannot be opened.
        QFile file(settings.CalHomePath + "/" + cal.sensorId + ".ini");
        seeds.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    };
    save();
    // The second seed keeps the same temperature points and adds two humidity points and a two-row
    // table.
    cal.calNbPointHum = 2;
    cal.calRefHum[0] = 30;
    cal.calRefHum[1] = 80;
    cal.calCoeffHumC0 = 0.5;
    cal.calCoeffHumC1 = 1.01;
    cal.calTableNbPoint = 2;
    cal.calTableRef[0] = 0;
    cal.calTableRef[1] = 50;
    cal.calTableLogg[0] = 0.2;
    cal.calTableLogg[1] = 50.3;
    save();
    // A hand-written third seed with the calTable section before Settings.
    seeds.append("[calTable]\nsensorId=S1\ncalNbPoint=2\ncalRef0=1\ncalLogg0=1.1\n"
                 "[Settings]\nsensorId=S1\ncalDate=06/01/2025\n");
    return seeds;
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"calibration", Run, Seeds});

} // namespace
