/*
 * Reads the CoTub's data file and sends it commands. It also works out and requests the logger's
 * calibration coefficients when it is plugged in, and patches its PDF report.
 */
#include "loggers/CoTub.h"

#include "app/AppState.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/LoggerRecord.h"
#include "loggers/LoggerVolume.h"
#include "platform/ServerAddress.h"

namespace Field = OTubImage;

bool CoTub::ReadRaw(const QString &path)
{
    // The layout callback ignores the file's bytes and always returns the class's fixed layout.
    if (!ReadVolumeFile([](const QByteArray &) { return layout; }, path))
        return false;
    // While the recording flag is set, the stop time field is overwritten with the download time.
    if (ImageBytes::U8(image, Vxl::statusFlagsOffset) & Vxl::recording)
        VxlFile::SetClockTime(image, Vxl::stopTimeOffset, downloadTime, VxlFile::ClockOf(image));
    return true;
}

bool CoTub::SendSystemCommand(LoggerRecord *record, const QString &text)
{
    return SendCommand(LoggerCommand::SystemCommandFilePath(record->filePath), text);
}

bool CoTub::SetClock(LoggerRecord *record)
{
    return SendSystemCommand(record, LoggerCommand::ClockLine(QDateTime::currentDateTime()));
}

QString CoTub::SiblingPath(const QString &path, const QString &name)
{
    const QString folder = LoggerVolume::FolderOf(path);
    // A path with no folder yields an empty result; otherwise name is appended to the folder as it
    // stands.
    return folder.isEmpty() ? QString() : folder + name;
}

QString CoTub::CalCoefPath() const
{
    // The due date is three bytes: day, month, then years after 2000. For example, bytes 15, 6 and
    // 24 give 15 June 2024.
    const QDate due(2000 + ImageBytes::U8(image, Field::calDue + 2),
                    ImageBytes::U8(image, Field::calDue + 1), ImageBytes::U8(image, Field::calDue));
    // Coefficients are fetched when no calibration points are stored, when the due date is invalid
    // (a month of 13, say) or when it has passed. Otherwise the empty path tells FetchCalCoef to
    // do nothing.
    const bool needed = ImageBytes::U8(image, Field::calPoints) == 0 || !due.isValid() ||
                        due < QDate::currentDate();
    if (!needed)
        return QString();
    return "Talverin/calCoef/" +
           QString::asprintf("%08X%08X", ImageBytes::U32(image, Field::sensorId),
                             ImageBytes::U32(image, Field::sensorId + 4)) +
           ".ini";
}

void CoTub::Plugged(LoggerRecord &record)
{
    FetchCalCoef(record);
}

void CoTub::FetchCalCoef(const LoggerRecord &record)
{
    const QString path = CalCoefPath();
    if (path.isEmpty() || !owner || !owner->requests)
        return;
    owner->requests->Send(ServerAddress::Get() + "/" + path, CDownloader::Request::CalCoef,
                          RecordKey::Of(record), ServerRequests::ApplyCalibration);
}

ToldText CoTub::PatchPdf(const QString &path)
{
    LoggerPdfPatch::PageOptions options;
    options.language = owner->settings.language;
    options.tripNumber = false;
    options.tripsRemaining = false;
    options.sensorSerial = true;
    const LoggerPdfPatch::Plan plan{
        {LoggerPdfPatch::MakePage(Field::pdfPage, 144, options, pdfGraphKeys, 0, 1)},
        false,
        LoggerPdfPatch::PlaceholderCount(options),
        false,
        Field::deviceName};
    return LoggerPdfPatch::PatchPdf(path, plan, image);
}
