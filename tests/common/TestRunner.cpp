#include "StartedState.h"
#include "TestRegistry.h"
#include "TestSupport.h"

#include "app/PasswordHash.h"
#include "app/Resources.h"

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <memory>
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
    // "-only" up to the first that names no class; the arguments after them go to Qt Test.
    QStringList only;
    const int onlyAt = arguments.indexOf("-only");
    if (onlyAt >= 0) {
        int end = onlyAt + 1;
        while (end < arguments.size() &&
               std::any_of(Registry().begin(), Registry().end(), [&](const RegisteredTest &test) {
                   return arguments.at(end) == test.name;
               }))
            only << arguments.at(end++);
        if (only.isEmpty() && end < arguments.size())
            only << arguments.at(end++);
        arguments.erase(arguments.begin() + onlyAt, arguments.begin() + end);
    }

    // "-skip Class,Other" runs every class but those, which other tests run alone.
    QStringList skipped;
    const int skipAt = arguments.indexOf("-skip");
    if (skipAt >= 0 && skipAt + 1 < arguments.size()) {
        skipped = arguments.at(skipAt + 1).split(',');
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
