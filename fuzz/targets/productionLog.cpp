// Fuzz target: the production log's rows, parsed and searched for a serial.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "report/CsvRows.h"

namespace {

void Run(const uint8_t *data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    for (const QChar separator : {QChar(','), QChar(';')})
        CsvRows::Parse(input, separator);
}

// A header and a row as the log writes them, a quoted field with a break, an open quote.
QList<QByteArray> Seeds()
{
    return {"Date,Name,Serial\r\n14:07:09 05/03/2026,TakLcdMu,LMG30001,\"a,\"\"b\"\"\",YES\r\n",
            "a;\"b\r\nc\";;\"d\"\"\"\r\n\r\ne;f", "\"open,x"};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"productionLog", Run, Seeds});

} // namespace
