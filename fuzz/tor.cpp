// libFuzzer target: CTor reading an arbitrary Tor file.
#include "fuzz/FuzzSupport.h"
#include "loggers/CTor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    CTor tor(support.app);
    LoggerRecord record;
    // Only a file ReadFile accepts fills record.internal, so the clock words below are read only
    // then.
    if (!tor.ReadFile(support.Input(data, size), record.internal))
        return 0;
    const auto word = [&](int offset) {
        const quint8 *b = record.internal.bytes + offset;
        // Assembles the four bytes at offset as a little-endian 32-bit word, lowest byte first.
        return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
    };
    // Converts the two clock records, at offsets 28 and 36, each as two words.
    CTor::RtcToDateTime(word(28), word(32));
    CTor::RtcToDateTime(word(36), word(40));
    return 0;
}
