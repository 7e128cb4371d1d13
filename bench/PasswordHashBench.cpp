// Time of the password check at login: one hash made with the iterations every new hash gets.
// Time of the first start on an older store of plain passwords: every one hashed on every core.
#include "app/PasswordHash.h"

#include <QElapsedTimer>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

void VerifyAtLogin(benchmark::State &state)
{
    const QString stored = PasswordHash::Make("Secret1");
    for (auto _ : state)
        benchmark::DoNotOptimize(PasswordHash::Verify(stored, "Secret1"));
}
BENCHMARK(VerifyAtLogin)->Unit(benchmark::kMillisecond);

// The counter "ratio" is the time taken over 200 / cores times one hash made alone: the goal is
// at most 1.3.
void HashPlainStoreOf200Users(benchmark::State &state)
{
    constexpr int kUsers = 200;
    constexpr int kSingleHashes = 3;
    QStringList passwords;
    for (int i = 0; i < kUsers; ++i)
        passwords.append(QString("Plain%1x").arg(i));
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kSingleHashes; ++i)
        benchmark::DoNotOptimize(PasswordHash::Make(passwords.at(i)));
    const double oneHash = double(clock.nsecsElapsed()) / kSingleHashes;
    const int cores = QThread::idealThreadCount();
    clock.restart();
    for (auto _ : state) {
        const QList<QString> hashes = PasswordHash::MakeAll(passwords).results();
        benchmark::DoNotOptimize(hashes.size());
    }
    const double perStore = double(clock.nsecsElapsed()) / double(state.iterations());
    state.counters["cores"] = cores;
    state.counters["one_hash_ms"] = oneHash / 1e6;
    state.counters["ratio"] = perStore / (double(kUsers) / cores * oneHash);
}
BENCHMARK(HashPlainStoreOf200Users)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
