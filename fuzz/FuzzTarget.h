#pragma once

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

// A fuzz target: the entry point that hands one input to a reader, and the valid
// inputs it starts from (built in code from the documented layouts).
struct FuzzTarget
{
    const char *name;
    void (*run)(const uint8_t *data, size_t size);
    QList<QByteArray> (*seeds)();
};

// Every target linked into this executable, in registration order.
QList<FuzzTarget> &FuzzTargets();
// Adds a target; returns a dummy for static initialisation.
int RegisterFuzzTarget(const FuzzTarget &target);

inline void RunFuzzTarget(const FuzzTarget &target, const QByteArray &input)
{
    target.run(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
}
