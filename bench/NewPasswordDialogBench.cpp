// Time of one key typed into the old-password field of the change-password dialog, the stored
// password being a hash as every user's is; a key must stay well below 50 ms.
#include "app/PasswordHash.h"
#include "bench/WidgetBenchMain.h"
#include "useradmin/CUserAdmin.h"
#include "useradmin/CUserAdminNewPass.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

void SendKey(QWidget *field, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

void TypeOldPasswordKey(benchmark::State &state)
{
    CUserAdminNewPass dialog(nullptr, "ann", PasswordHash::Make("Secret1"));
    dialog.show();
    auto *old = dialog.findChild<QLineEdit *>("m_lineEditOldPassword");
    old->setFocus();
    for (auto _ : state) {
        if (old->text().size() >= CUserAdmin::kPasswordMaxLength) {
            state.PauseTiming();
            old->clear();
            state.ResumeTiming();
        }
        SendKey(old, Qt::Key_A, "a");
    }
}
BENCHMARK(TypeOldPasswordKey)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
