#include "StartedState.h"
#include "TestRegistry.h"
#include "TestSupport.h"

#include "app/PasswordHash.h"
#include "app/Resources.h"

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <linux/magic.h>
#include <memory>
#include <sys/statfs.h>
#include <unistd.h>
#include <vector>

namespace {

struct RegisteredTest
{
    const char *name;
    TestFactory factory;
};

std::vector<RegisteredTest> &Registry()
{
    static std::vector<RegisteredTest> tests;
    return tests;
}

bool IsRegistered(const QString &name)
{
    return std::any_of(Registry().begin(), Registry().end(),
                       [&](const RegisteredTest &test) { return name == test.name; });
}

// A run asked for a class by a name this executable does not hold (renamed, moved, mistyped)
// fails, naming it, rather than passing having run nothing or everything.
int RefuseUnknownClass(const char *option, const QString &name)
{
    std::fprintf(stderr, "%s names no test class of this executable: \"%s\"\n", option,
                 qPrintable(name));
    return 1;
}

// The tests' folders and files live in memory when the machine has a memory file system with
// room for them: the program writes every file with fsync, and on a busy disk those waits took
// most of the file tests' time (the platform tests 22 s of 24). The calls and what the tests
// check of them are the same on either file system. A temporary folder the caller names is kept.
void PlaceTemporaryFilesInMemory()
{
    constexpr char kMemoryFolder[] = "/dev/shm";
    constexpr qint64 kRoomNeeded = qint64(4) << 30;
    if (!qEnvironmentVariableIsEmpty("TMPDIR"))
        return;
    struct statfs memory;
    if (statfs(kMemoryFolder, &memory) != 0 || memory.f_type != TMPFS_MAGIC ||
        qint64(memory.f_bavail) * qint64(memory.f_bsize) < kRoomNeeded ||
        access(kMemoryFolder, W_OK | X_OK) != 0)
        return;
    qputenv("TMPDIR", kMemoryFolder);
}

} // namespace

// An allocation too large to serve fails as it does without the sanitizer (Qt then
// throws std::bad_alloc), so that the code recovering from it runs under test.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1";
}

int RegisterTest(const char *name, TestFactory factory)
{
    Registry().push_back({name, std::move(factory)});
    return int(Registry().size());
}

void PrepareTestEnvironment()
{
    PlaceTemporaryFilesInMemory();
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

constexpr int kTestHashIterations = 1000;

int RunRegisteredTests(QStringList arguments)
{
    InitTalverinResources();
    TestSupport::IsolateUserFolders();
    // The users' hashes a test makes are thrown away with its folder: they get few iterations,
    // so that a login costs the test nothing. A test of the program's own count sets it back.
    PasswordHash::SetIterationsOfNewHashes(kTestHashIterations);

    // "-only A B" runs the classes named, in that order, in one process: the names that follow
    // "-only" up to the first that names no class; the arguments after them go to Qt Test, which
    // fails on a function its class does not have. The first name must be a class.
    QStringList only;
    const int onlyAt = arguments.indexOf("-only");
    if (onlyAt >= 0) {
        int end = onlyAt + 1;
        while (end < arguments.size() && IsRegistered(arguments.at(end)))
            only << arguments.at(end++);
        if (only.isEmpty())
            return RefuseUnknownClass("-only", end < arguments.size() ? arguments.at(end) : "");
        arguments.erase(arguments.begin() + onlyAt, arguments.begin() + end);
    }

    // "-skip Class,Other" runs every class but those, which other tests run alone.
    QStringList skipped;
    const int skipAt = arguments.indexOf("-skip");
    if (skipAt >= 0) {
        skipped =
            skipAt + 1 < arguments.size() ? arguments.at(skipAt + 1).split(',') : QStringList{""};
        for (const QString &name : skipped)
            if (!IsRegistered(name))
                return RefuseUnknownClass("-skip", name);
        arguments.erase(arguments.begin() + skipAt, arguments.begin() + skipAt + 2);
    }

    std::vector<const RegisteredTest *> run;
    if (only.isEmpty()) {
        for (const RegisteredTest &test : Registry())
            if (!skipped.contains(test.name))
                run.push_back(&test);
    } else {
        for (const QString &name : only)
            for (const RegisteredTest &test : Registry())
                if (name == test.name && !skipped.contains(test.name))
                    run.push_back(&test);
    }
    // Every class starts with an empty user folder: users that one left there would keep user
    // administration on for the next, whose settings store does not say it is off.
    int failures = 0;
    for (const RegisteredTest *test : run) {
        std::unique_ptr<QObject> object(test->factory());
        failures += QTest::qExec(object.get(), arguments);
        RemoveUserFolder();
    }
    return failures == 0 ? 0 : 1;
}
