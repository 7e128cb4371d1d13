// A child process of the single-instance tests, so that two processes race for the program's
// lock: at each line "take" on its input it tries the lock and prints "held" or "refused";
// at "free" it lets go of it and prints "freed". It ends with its input.
#include "platform/InstanceLock.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    std::unique_ptr<InstanceLock> lock;
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strcmp(line, "take\n") == 0) {
            lock = std::make_unique<InstanceLock>();
            std::puts(lock->TryLock() ? "held" : "refused");
        } else {
            lock.reset();
            std::puts("freed");
        }
        std::fflush(stdout);
    }
    return 0;
}
