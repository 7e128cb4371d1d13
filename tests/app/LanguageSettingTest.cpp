/*
 * Checks how ReadLanguageSetting turns the stored app version and language into a language index,
 * and that TranslationResource maps each index to a translation that loads. Each preRead row
 * writes only its valid values into an emptied store. serialisedLanguageIsDamaged writes the store
 * file's text directly instead. everyTranslationResourceLoads needs no store.
 */
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/LanguageSetting.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTest>
#include <QTranslator>

class LanguageSettingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs init before each test function and each data row, so no row sees values another row
    // stored.
    void init() { TestSupport::ClearSettingsStore(); }

    void preRead_data()
    {
        QTest::addColumn<QVariant>("appVersion");
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<int>("expected");
        // Index 3 is what comes back when nothing usable is stored: a language with no version,
        // text that is not a number, or a number beyond int all give 3. The current version with
        // no language gives 0 instead.
        QTest::newRow("empty store") << QVariant() << QVariant() << 3;
        QTest::newRow("no version, language set") << QVariant() << QVariant(4) << 3;
        QTest::newRow("current version keeps index") << QVariant("1.20.10") << QVariant(4) << 4;
        QTest::newRow("current version, language missing")
            << QVariant("1.20.10") << QVariant() << 0;
        // With version 1.04.79 the stored index is remapped rather than kept: 4 becomes 1, 0
        // becomes 3, 9 becomes 0, and 10 stays 10.
        QTest::newRow("1.04.79 French->Danish") << QVariant("1.04.79") << QVariant(4) << 1;
        QTest::newRow("1.04.79 index 0") << QVariant("1.04.79") << QVariant(0) << 3;
        QTest::newRow("1.04.79 index 9") << QVariant("1.04.79") << QVariant(9) << 0;
        QTest::newRow("1.04.79 Spanish kept") << QVariant("1.04.79") << QVariant(10) << 10;
        QTest::newRow("garbage language") << QVariant("1.20.10") << QVariant("xyz") << 3;
        QTest::newRow("language beyond a whole number's range")
            << QVariant("1.20.10") << QVariant("99999999999") << 3;
        QTest::newRow("1.04.79, garbage language") << QVariant("1.04.79") << QVariant("xyz") << 3;
    }
    void preRead()
    {
        QFETCH(QVariant, appVersion);
        QFETCH(QVariant, language);
        QFETCH(int, expected);
        if (appVersion.isValid())
            TestSupport::StoreSetting("appVersion", appVersion);
        if (language.isValid())
            TestSupport::StoreSetting("language", language);
        QCOMPARE(ReadLanguageSetting(), expected);
    }

    // A serialised language value is damaged: English, as by default; one in another group
    // leaves the language of group "Settings" as it is.
    void serialisedLanguageIsDamaged_data()
    {
        // The value starts with Qt's variant prefix, so the settings reader tries to deserialise
        // it and fails.
        const QByteArray value = "@Variant(" + TestSupport::kDamagedVariant;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("in group Settings")
            << "[Settings]\nappVersion=1.20.10\nlanguage=" + value + "\n"
            << 3;
        QTest::newRow("in another group")
            << "[Settings]\nappVersion=1.20.10\nlanguage=4\n[Other]\nlanguage=" + value + "\n"
            << 4;
    }
    void serialisedLanguageIsDamaged()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        QFile store(SettingsStore::FileName());
        QVERIFY(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The whole text must be written, or the read below would parse a shorter store than the
        // row describes.
        QCOMPARE(store.write(text), text.size());
        store.close();
        QCOMPARE(ReadLanguageSetting(), expected);
    }

    void everyTranslationResourceLoads()
    {
        for (int index = 0; index < kLanguageCount; ++index) {
            const QString resource = TranslationResource(index);
            // English has no translation file, so its resource is empty and nothing is loaded for
            // it.
            if (index == kLanguageEnglish) {
                QVERIFY(resource.isEmpty());
                continue;
            }
            QTranslator translator;
            QVERIFY2(translator.load(resource), qPrintable(resource));
        }
        // Indexes outside the table give an empty path, not a resource.
        QVERIFY(TranslationResource(-1).isEmpty());
        QVERIFY(TranslationResource(12).isEmpty());
        QCOMPARE(TranslationResource(9), QString(":/Lang/VorixManager_jp.qm"));
    }
};

TALVERIN_TEST(LanguageSettingTest)
#include "LanguageSettingTest.moc"
