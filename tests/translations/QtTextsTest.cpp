/*
 * Checks that InterfaceTranslators also switch the texts Qt draws itself. For each language it
 * installs the translations, builds a CPass dialog and reads the Cancel button of its button box.
 * HasQtTexts tells whether a Qt catalogue was loaded for the language.
 */
#include "common/TestRegistry.h"

#include "app/InterfaceTranslators.h"
#include "app/LanguageSetting.h"
#include "dialogs/CPass.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

// The texts Qt draws itself (standard buttons) follow the interface language as the program's
// own texts do.
class QtTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void standardButtonsTranslated_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<bool>("qtTexts");
        // Each row gives the language index, the Cancel text expected from Qt, and whether Qt
        // texts are expected. Vietnamese and English both expect the plain "Cancel".
        QTest::newRow("German") << 2 << "Abbrechen" << true;
        QTest::newRow("French") << 4 << "Annuler" << true;
        QTest::newRow("Portuguese") << 8 << "Cancelar" << true;
        QTest::newRow("Chinese") << 0 << QString::fromUtf8(u8"取消") << true;
        QTest::newRow("Japanese") << 9 << QString::fromUtf8(u8"キャンセル") << true;
        // Qt ships no Vietnamese texts: its buttons stay English beside translated labels.
        QTest::newRow("Vietnamese") << 11 << "Cancel" << false;
        QTest::newRow("English") << kLanguageEnglish << "Cancel" << false;
    }

    void standardButtonsTranslated()
    {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        QFETCH(bool, qtTexts);
        InterfaceTranslators translations;
        translations.Install(language);
        QCOMPARE(translations.HasQtTexts(), qtTexts);
        // The dialog is built after Install, so its buttons are created while the installed
        // translations are active.
        CPass dialog(nullptr, QString(), true);
        const auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons != nullptr);
        // The '&' characters are removed, so a mnemonic marker in the translated text does not
        // upset the comparison.
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), cancel);
    }

    // A change of language replaces both translations: nothing of the previous one stays.
    void languageChangeReplacesQtTexts()
    {
        InterfaceTranslators translations;
        translations.Install(2);
        // German is installed first and then French. Getting "Annuler" shows that French now
        // decides the text rather than what German left behind.
        translations.Install(4);
        CPass french(nullptr, QString(), true);
        QCOMPARE(french.findChild<QDialogButtonBox *>()
                     ->button(QDialogButtonBox::Cancel)
                     ->text()
                     .remove('&'),
                 QString("Annuler"));
        translations.Install(kLanguageEnglish);
        CPass english(nullptr, QString(), true);
        // After English is installed, the text is compared without removing any '&', so the button
        // must read exactly "Cancel".
        QCOMPARE(english.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text(),
                 QString("Cancel"));
    }
};

TALVERIN_TEST(QtTextsTest)
#include "QtTextsTest.moc"
