#pragma once

#include "common/DialogAnswerer.h"

#include "dialogs/CSettings.h"
#include "ui_MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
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

// The activation energy of the mean kinetic temperature typed over in File > Preferences..., as a
// user types it, taken when the field is left with Return.
inline void TypeMktActivationEnergy(Ui_MainWindow *ui, const QString &energy)
{
    DialogAnswerer answers;
    answers.Next<CSettings>([energy](CSettings *dialog) {
        auto *field = dialog->findChild<QLineEdit *>("m_lineEditSettingsMktActivationEnergy");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, energy);
        QTest::keyClick(field, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->accept();
    });
    ui->m_actionPreferences->trigger();
    QVERIFY(answers.Pending() == 0);
}
