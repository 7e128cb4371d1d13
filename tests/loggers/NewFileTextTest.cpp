/*
 * Checks, for five interface languages, the description that NewFile writes into TakMu, TakLcd and
 * TakLcdMu images. Each row installs a translation catalogue while the models are created and the
 * translated text is fetched, then removes it so later tests run without it. The expected bytes
 * are derived from the translated string itself rather than fixed per language.
 */
#include "common/TestRegistry.h"

#include "app/LanguageSetting.h"
#include "common/StartedState.h"
#include "loggers/CTakLcd.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/CTakMu.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>
#include <memory>

// File > New writes the translated "New file..." as the description: whole in TakMu's UTF-8
// field, in the Latin-1 fields of TakLcd and TakLcdMu where they hold it, else the English text;
// never a "?".
class NewFileTextTest : public QObject
{
    Q_OBJECT

private slots:
    void descriptionOfANewFile_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("translation");
        QTest::newRow("Chinese") << kLanguageChinese << QString::fromUtf8("新檔案...");
        QTest::newRow("Japanese") << kLanguageJapanese << QString::fromUtf8("新規ファイル...");
        QTest::newRow("Vietnamese") << kLanguageVietnamese << QString::fromUtf8("Tệp mới...");
        QTest::newRow("German") << kLanguageGerman << QString::fromUtf8("Neue Datei...");
        QTest::newRow("French") << kLanguageFrench << QString::fromUtf8("Nouveau fichier...");
    }
    void descriptionOfANewFile()
    {
        QFETCH(int, language);
        QFETCH(QString, translation);
        QTranslator catalogue;
        QVERIFY(catalogue.load(TranslationResource(language)));
        QCoreApplication::installTranslator(&catalogue);
        auto app = std::make_unique<StartedState>();
        CTakMu takMu(app.get());
        takMu.NewFile("TakMu");
        CTakLcd takLcd(app.get());
        takLcd.NewFile();
        CTakLcdMu takLcdMu(app.get());
        takLcdMu.NewFile("TakLcdMu");
        // shown is fetched while the catalogue is still installed; after removeTranslator, tr
        // would give the English text.
        const QString shown = CTakMu::tr("New file...");
        QCoreApplication::removeTranslator(&catalogue);

        QCOMPARE(shown, translation);
        // TakMu: the translation's UTF-8 bytes at 278, NUL-terminated.
        QCOMPARE(ImageBytes::TextBytes(takMu.image, 278, 33), shown.toUtf8());
        LoggerRecord record;
        // ToRecording reads the description back as text, which must equal the translation.
        takMu.ToRecording(&record);
        QCOMPARE(record.description, shown);
        // TakLcd and TakLcdMu: Latin-1 at 198.
        const bool latin1 = QString::fromLatin1(shown.toLatin1()) == shown;
        const QByteArray expected = latin1 ? shown.toLatin1() : QByteArray("New file...");
        QCOMPARE(ImageBytes::TextBytes(takLcd.image, 198, 33), expected);
        QCOMPARE(ImageBytes::TextBytes(takLcdMu.image, 198, 33), expected);
        QVERIFY(!ImageBytes::TextBytes(takLcdMu.image, 198, 33).contains('?'));
    }
};

TALVERIN_TEST(NewFileTextTest)
#include "NewFileTextTest.moc"
