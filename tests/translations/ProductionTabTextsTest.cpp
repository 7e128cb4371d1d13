#include "TranslationCatalogue.h"
#include "common/DialogAnswerer.h"
#include "common/PseudoLanguage.h"
#include "common/TestRegistry.h"
#include "production/ProductionLine.h"
// The production line reads the tab's form: generated for this folder too.
#include "ui_ProductionTab.h"

#include "app/LanguageSetting.h"

#include <QDir>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

// The pseudo language for the texts of the production chain alone, noting those it was asked
// for; every other text stays English (the logger's PDF a configuration writes among them).
class NotingPseudoLanguage : public PseudoLanguage
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        if (qstrcmp(context, "CProduction") != 0)
            return QString();
        if (source != nullptr && *source != '\0')
            asked.insert(QString::fromUtf8(source));
        return PseudoLanguage::translate(context, source, disambiguation, n);
    }

    mutable QSet<QString> asked;
};

// What the production tab and its boxes told through the chains of one line, each text once in
// the order it came, and the log rows' results.
struct Told
{
    QStringList texts;
    QStringList results;
    // Where the chains did not go as they should; empty when they did.
    QString failure;
};

// Ticks the line until done, noting each new text of the tab (not the form's placeholder).
bool RunNoting(Line &line, const std::function<bool()> &done, QStringList &texts)
{
    for (int tick = 0;; ++tick) {
        const QString status = line.Status();
        if (!status.isEmpty() && status != "..." && !texts.contains(status))
            texts << status;
        if (done() || tick == 3 * CProduction::kWaitTicks)
            return done();
        static_cast<void>(QTest::qWaitFor([&line] { return !line.AwaitsReply(); }, 10000));
        line.Tick();
    }
}

// A logger's whole chain with every step that shows a text, one stopped on a template of another
// family, one refused for a log that cannot be written; the program started in language.
Told ThroughChains(TestHttpServer &server, int language)
{
    Told told;
    Line line(server, 18);
    line.app->settings.language = language;
    line.app->InitLanguageLabels();
    DialogAnswerer answerer;
    answerer.PressAlways(QMessageBox::Ok);
    QStringList &texts = told.texts;
    const auto rows = [&line](int count) {
        return [&line, count] { return line.LogRows().size() == count; };
    };
    const auto failed = [&told, &line](const char *where) {
        told.failure = QString(where) + ": " + line.Status() + " / " +
                       line.window->statusBar()->currentMessage();
        return told;
    };
    line.Plug();
    if (!RunNoting(
            line, [&line] { return line.production->state == 910; }, texts))
        return failed("reset");
    line.Unplug();
    RunNoting(
        line, [&line] { return line.production->state == 920; }, texts);
    line.PlugAgain();
    if (!RunNoting(line, rows(1), texts))
        return failed("first row");
    line.Unplug();

    if (!LoggerFileBuilder(17, "LS000000").WriteTo(line.app->settings.prodTemplate))
        return failed("template");
    line.loggerSerial = "LMF30009";
    line.Plug();
    if (!RunNoting(line, rows(2), texts))
        return failed("second row");
    line.Unplug();
    for (const QStringList &row : line.LogRows())
        told.results << row.value(11) + " | " + row.value(12);

    line.app->settings.prodPath = line.folder.filePath("productoin");
    line.loggerSerial = "LMF30010";
    line.Plug();
    if (!RunNoting(
            line, [&line] { return line.Status().contains("LMF30010"); }, texts))
        return failed("refused");
    texts << answerer.texts;
    for (QString &text : texts)
        text.remove(line.app->settings.prodTemplate).remove(line.folder.path());
    return told;
}

QString Named(int language)
{
    const char *const names[kLanguageCount] = {"Chinese",    "Danish",   "German",  "English",
                                               "French",     "Dutch",    "Italian", "Polish",
                                               "Portuguese", "Japanese", "Spanish", "Vietnamese"};
    return names[language];
}

} // namespace

// The production tab speaks the interface's language: each step, the result, the stop on a
// template of another family and a log that cannot be written are told in each of the twelve
// languages, in the tab and in its boxes; the production log keeps its English.
class ProductionTabTextsTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    Told english;

private slots:
    void initTestCase()
    {
        QVERIFY(server.Start());
        english = ThroughChains(server, kLanguageEnglish);
        QVERIFY2(english.failure.isEmpty(), qPrintable(english.failure));
        QVERIFY(english.texts.size() > 10);
        QCOMPARE(english.texts.filter("LMF30010").size(), 1);
        QCOMPARE(english.results.size(), 2);
    }

    // Every text goes through its translation: in the pseudo language no word is left outside
    // the marks, and each language file translates every text the chain asked for.
    void everyTextIsTranslated()
    {
        Told told;
        QSet<QString> asked;
        {
            NotingPseudoLanguage pseudo;
            told = ThroughChains(server, kLanguageEnglish);
            asked = pseudo.asked;
        }
        QVERIFY2(told.failure.isEmpty(), qPrintable(told.failure));
        QCOMPARE(told.texts.size(), english.texts.size());
        for (const QString &text : told.texts)
            QVERIFY2(PseudoLanguage::UnmarkedWords(text).isEmpty(), qPrintable(text));
        QCOMPARE(told.results, english.results);
        const QDir folder(QStringLiteral(TALVERIN_SOURCE_FOLDER) + "/resources/Lang");
        for (const QString &name : folder.entryList({"*.ts"}, QDir::Files)) {
            QString error;
            QSet<QString> translated;
            for (const CatalogueMessage &message :
                 TranslationCatalogue::Read(folder.filePath(name), &error)) {
                if (message.context == "CProduction" && message.finished &&
                    !message.translation.isEmpty())
                    translated << message.source;
            }
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QSet<QString> missing = asked - translated;
            QVERIFY2(missing.isEmpty(),
                     qPrintable(name + ": " + QStringList(missing.values()).join(" | ")));
        }
    }

    void tabSpeaksTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < kLanguageCount; ++language)
            if (language != kLanguageEnglish)
                QTest::newRow(qPrintable(Named(language))) << language;
    }
    void tabSpeaksTheLanguage()
    {
        QFETCH(int, language);
        QTranslator catalogue;
        QVERIFY(catalogue.load(TranslationResource(language)));
        QCoreApplication::installTranslator(&catalogue);
        const Told told = ThroughChains(server, language);
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY2(told.failure.isEmpty(), qPrintable(told.failure));
        QCOMPARE(told.texts.size(), english.texts.size());
        const bool latin = language != kLanguageChinese && language != kLanguageJapanese;
        for (int i = 0; i < told.texts.size(); ++i) {
            const QString &shown = told.texts.at(i);
            const QString &source = english.texts.at(i);
            QVERIFY2(shown != source, qPrintable(shown));
            QVERIFY2(latin || !TranslationCatalogue::LeftLatin(source, shown), qPrintable(shown));
        }
        QCOMPARE(told.results, english.results);
    }
};

TALVERIN_TEST(ProductionTabTextsTest)
#include "ProductionTabTextsTest.moc"
