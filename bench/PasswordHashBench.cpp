// Time of the password check at login: one hash made with the iterations every new hash gets.
#include "app/PasswordHash.h"

#include <benchmark/benchmark.h>

namespace {

void VerifyAtLogin(benchmark::State &state)
{
    const QString stored = PasswordHash::Make("Secret1");
    for (auto _ : state)
        benchmark::DoNotOptimize(PasswordHash::Verify(stored, "Secret1"));
}
BENCHMARK(VerifyAtLogin)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
