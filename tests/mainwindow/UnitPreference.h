#pragma once

#include "common/DialogAnswerer.h"

#include "dialogs/CSettings.h"
#include "ui_MainWindow.h"

#include <QComboBox>
#include <QTest>

// The temperature unit switched in File > Preferences..., from Celsius to Fahrenheit, as a user
// switches it.
inline void SwitchUnitToFahrenheit(Ui_MainWindow *ui)
{
    DialogAnswerer answers;
    answers.Next<CSettings>([](CSettings *dialog) {
        auto *unit = dialog->findChild<QComboBox *>("m_comboBoxTemperatureUnit");
        unit->setFocus();
        QTest::keyClick(unit, Qt::Key_Down);
        dialog->accept();
    });
    ui->m_actionPreferences->trigger();
    QVERIFY(answers.Pending() == 0);
}
