/*
 * Tests that the configuration tab's LCD Menu button opens the CLcdMenu dialog for a new TakLcdMu
 * record, and that the dialog's edit reaches the record's image only when OK is pressed. Each data
 * row picks the button to press; the answer unticks the battery box, then the test reads the
 * 16-bit word at lcdMenuWordOffset.
 */
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "dialogs/CLcdMenu.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/ImageBytes.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

// Needed so that QTest::addColumn and QFETCH can carry QDialogButtonBox::StandardButton values.
Q_DECLARE_METATYPE(QDialogButtonBox::StandardButton)

// The configuration tab's "LCD Menu" button edits the menu word of the current TakLcdMu.
class LcdMenuButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void acceptedWordGoesIntoTheImage_data()
    {
        QTest::addColumn<QDialogButtonBox::StandardButton>("button");
        QTest::addColumn<int>("stored");
        // 0x23BF and 0x23FF differ only in bit 0x40, so the two rows show whether the dialog's
        // edit reached the image.
        QTest::newRow("OK") << QDialogButtonBox::Ok << 0x23BF;
        QTest::newRow("Cancel") << QDialogButtonBox::Cancel << 0x23FF;
    }

    void acceptedWordGoesIntoTheImage()
    {
        QFETCH(QDialogButtonBox::StandardButton, button);
        QFETCH(int, stored);
        MainWindow window;
        // Stopped so that no one-second tick runs on its own while the test steps the window by
        // hand.
        PartsOf(window).mainApp->timer1Sec->stop();
        window.Form()->m_actionNew_TakLcdMu->trigger();
        window.Timer();
        DialogAnswerer answers;
        // Queued before the click below, because the dialog opens inside that click.
        answers.Next<CLcdMenu>([button](CLcdMenu *dialog) {
            QCheckBox *battery = dialog->findChild<QCheckBox *>("m_checkBoxLcdMenuBattery");
            // Clicking only when ticked leaves the box unticked, whatever state the new record
            // starts in.
            if (battery->isChecked())
                battery->click();
            dialog->findChild<QDialogButtonBox *>()->button(button)->click();
        });
        ConfigOf(window.Form())->m_pushButtonConfLcdMenu->click();
        // No pending answer shows that the dialog did open and was answered.
        QCOMPARE(answers.Pending(), 0);
        const QByteArray &image =
            PartsOf(window).mainApp->loggers.first().ModelAs<CTakLcdMu>()->image;
        QCOMPARE(int(ImageBytes::U16(image, CTakLcdMu::lcdMenuWordOffset)), stored);
    }
};

TALVERIN_TEST(LcdMenuButtonTest)
#include "LcdMenuButtonTest.moc"
