// Fuzz target: PasswordHash parsing a stored hash, and checking a password
// against it when its iteration count is small enough for a fuzzing run.
#include "app/PasswordHash.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

namespace {

constexpr int kMaxFuzzedIterations = 64;

void Run(const uint8_t *data, size_t size)
{
    const QString stored = QString::fromUtf8(InputBytes(data, size));
    PasswordHash::IsHash(stored);
    bool number = false;
    const int iterations = stored.section('$', 1, 1).toInt(&number);
    if (number && iterations <= kMaxFuzzedIterations)
        PasswordHash::Verify(stored, "secret");
}

QList<QByteArray> Seeds()
{
    const QString made = PasswordHash::Make("secret");
    QString fewer = made;
    fewer.replace(QString("$%1$").arg(PasswordHash::kIterations), "$16$");
    return {made.toUtf8(), fewer.toUtf8(), "pbkdf2-sha256$1$c2FsdA==$AAAA"};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"passwordHash", Run, Seeds});

} // namespace
