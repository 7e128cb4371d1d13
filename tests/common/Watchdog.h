#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// For the object's life, a thread of its own watches the thread that made it: when the object is
// not gone within the seconds given (a FIFO or a device waited on, a window thread that never
// comes back), it names what it watched and ends the test process, which would else wait for
// ever.
class Watchdog
{
public:
    explicit Watchdog(const QString &watched, int seconds = 120)
        : name(watched.toUtf8()), watcher([this, seconds] { Watch(seconds); })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        ended.notify_one();
        watcher.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    void Watch(int seconds)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (ended.wait_for(lock, std::chrono::seconds(seconds), [this] { return done; }))
            return;
        std::fprintf(stderr, "FAIL! Watchdog: %s did not come back within %d seconds\n",
                     name.constData(), seconds);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    const QByteArray name;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watcher;
};
