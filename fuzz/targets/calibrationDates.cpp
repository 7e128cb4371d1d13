// Fuzz target: the server's reply with a logger's calibration and due dates.
#include "app/ServerText.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

namespace {

// Aborts, which libFuzzer reports as a crash, when CalibrationDates succeeds but the calibration
// date is invalid or the due date is not later than it.
void Run(const uint8_t *data, size_t size)
{
    QDate calibrated;
    QDate due;
    if (ServerText::CalibrationDates(QString::fromUtf8(InputBytes(data, size)), &calibrated,
                                     &due) &&
        !(calibrated.isValid() && due > calibrated))
        abort();
}

QList<QByteArray> Seeds()
{
    // A normal reply, single-digit fields, 31 February, reversed dates and an unclosed bracket.
    return {"Dates (15-06-2020) (15-06-2021)", "(5-6-2020)(5-6-2021)", "(31-02-2020) (1-1-2021)",
            "(15-06-2021) (15-06-2020)", "(1-1-2020"};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"calibrationDates", Run, Seeds});

} // namespace
