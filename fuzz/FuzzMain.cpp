// libFuzzer entry points of a fuzz executable, which links exactly one target.
// With TALVERIN_FUZZ_SEEDS naming a folder, the target's seeds are written there
// first, so that a run can start from them (the volume-sized ones are never stored).
// Qt's messages are dropped.
#include "fuzz/FuzzTarget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

// An allocation too large to serve fails as it does without the sanitizer (Qt then
// throws std::bad_alloc), so that the code recovering from it is what gets fuzzed.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Warnings about damaged input would only slow the run down (fatal ones still abort).
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QString folder = qEnvironmentVariable("TALVERIN_FUZZ_SEEDS");
    if (folder.isEmpty() || FuzzTargets().isEmpty())
        return 0;
    QDir().mkpath(folder);
    for (const QByteArray &seed : FuzzTargets().first().seeds()) {
        const QString name = QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex();
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzTargets().first().run(data, size);
    return 0;
}
