/*
 * Checks every language file in resources/Lang against the code and against the rules in
 * TranslationCatalogue. The data-driven slots pin down what Faults, LeftEnglish and LeftLatin
 * report on small examples. everyMessageTranslated reads each file and lists unfinished messages,
 * wrong plural counts, untranslated English and lost placeholders or formats.
 * catalogueFollowsTheCode runs lupdate over the translated sources and compares each file's
 * context and source keys with the result. All paths come from kSourceFolder and the other macros
 * the build defines.
 */
#include "TranslationCatalogue.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSourceFolder = QStringLiteral(TALVERIN_SOURCE_FOLDER);

QStringList LanguageFiles()
{
    // Names are sorted, so files.first() in catalogueFollowsTheCode is always the alphabetically
    // first language file.
    QDir folder(kSourceFolder + "/resources/Lang");
    QStringList files;
    for (const QString &name : folder.entryList({"*.ts"}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

// The sources lupdate reads, as the build's "lupdate" target gives them.
QStringList TranslatedSources()
{
    QStringList sources;
    // The macro is a comma-separated list of folders relative to the source folder. Only files
    // directly in each folder are taken, because entryList does not recurse.
    for (const QString &folder : QStringLiteral(TALVERIN_TRANSLATED_FOLDERS).split(',')) {
        QDir dir(kSourceFolder + "/" + folder);
        for (const QString &name : dir.entryList({"*.h", "*.cpp", "*.ui"}, QDir::Files))
            sources << dir.filePath(name);
    }
    return sources;
}

QSet<QString> Keys(const QList<CatalogueMessage> &messages)
{
    // Keys are "context | source", so the several messages Read makes from one plural text
    // collapse into one key, as do exact duplicates.
    QSet<QString> keys;
    for (const CatalogueMessage &message : messages)
        keys << message.context + " | " + message.source;
    return keys;
}

// How many plural forms Qt's translator chooses from in the language of a file (its numerus
// rules): one in Chinese, Japanese and Vietnamese, three in Polish, two in the others.
int PluralForms(const QString &path)
{
    // The language is known only from the file suffix: "_pl.ts" gives 3, and any suffix not listed
    // here gives 2.
    for (const char *oneForm : {"_cn.ts", "_jp.ts", "_vn.ts"})
        if (path.endsWith(QLatin1String(oneForm)))
            return 1;
    return path.endsWith("_pl.ts") ? 3 : 2;
}

QString Listed(QStringList lines)
{
    const int total = lines.size();
    // A failure message of 40 problems shows the first 25 lines and then "... 40 in all".
    if (total > 25)
        lines = lines.mid(0, 25) << QString("... %1 in all").arg(total);
    return lines.join('\n');
}

} // namespace

// Every language file translates every text of the code, keeping what the program fills in.
class TranslationFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void faultsFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QStringList>("faults");
        const QStringList none;
        QTest::newRow("kept") << "Template #%1"
                              << "Vorlage Nr. %1" << none;
        // Placeholders are compared as sorted lists, so a translation may reorder them freely.
        QTest::newRow("reordered") << "%1 of %2"
                                   << "%2 : %1" << none;
        QTest::newRow("placeholder lost") << "Template #%1"
                                          << "Vorlage" << QStringList{"placeholders"};
        QTest::newRow("numerus lost") << "%n file(s)"
                                      << "Dateien" << QStringList{"placeholders"};
        // When the set of printf formats differs, the order check in the else branch is skipped,
        // so only one fault is reported.
        QTest::newRow("printf changed") << "Value %.1f"
                                        << "Wert %d" << QStringList{"printf formats"};
        QTest::newRow("date separators") << "dd/MM/yyyy"
                                         << "dd.MM.yyyy" << none;
        // The sorted fields match but their order does not, which is the only case that reports
        // "date order".
        QTest::newRow("year first") << "dd/MM/yyyy hh:mm"
                                    << "yyyy/MM/dd hh:mm" << QStringList{"date order"};
        // Quoted literals are removed before checking, so a translated unit letter such as 'j' is
        // not a fault.
        QTest::newRow("duration letter") << "yyyy'd' hh'h'mm'm'ss's'"
                                         << "yyyy'j' hh'h'mm'm'ss's'" << none;
        QTest::newRow("duration seconds lost")
            << "yyyy'd' hh'h'mm'm'ss's'"
            << "yyyy'd' hh'h'mm'm'" << QStringList{"date format"};
        QTest::newRow("printf reordered") << "%d to %s"
                                          << "%s : %d" << QStringList{"printf order"};
        QTest::newRow("date letters translated") << "dd/MM/yyyy"
                                                 << "jj/MM/aaaa" << QStringList{"date format"};
        // hh and mm are missing from the translated fields, so the sorted lists differ and "date
        // format" is reported.
        QTest::newRow("time dropped") << "dd/MM/yyyy hh:mm"
                                      << "dd.MM.yyyy" << QStringList{"date format"};
        QTest::newRow("line break lost") << "One\nTwo"
                                         << "Un deux" << QStringList{"line breaks"};
        QTest::newRow("blank lost") << "Name: "
                                    << "Nom :" << QStringList{"outer blanks"};
        QTest::newRow("accelerator lost") << "&File"
                                          << "Datei" << QStringList{"accelerator"};
        QTest::newRow("accelerator kept") << "&File"
                                          << "&Datei" << none;
        // An "&" followed by a blank is not counted as an accelerator, so both sides count zero.
        QTest::newRow("ampersand word") << "Specification & Configuration"
                                        << "Spezifikation & Konfiguration" << none;
        // "&amp;" is removed as an entity before counting, so the source holds no accelerator for
        // the translation to lose.
        QTest::newRow("rich text entity") << "<p>Ontario &amp; Quebec</p>"
                                          << "<p>Ontario et Qu\u00e9bec</p>" << none;
        // Only "empty" is reported: an empty text has no placeholders, breaks, blanks or
        // accelerators for the other checks to miss.
        QTest::newRow("empty") << "Open"
                               << "" << QStringList{"empty"};
    }

    void faultsFound()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QStringList, faults);
        QCOMPARE(TranslationCatalogue::Faults(source, translation), faults);
    }

    void leftEnglishFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("leftEnglish");
        QTest::newRow("sentence copied") << "The logger PDF could not be read."
                                         << "The logger PDF could not be read." << true;
        QTest::newRow("sentence translated") << "The logger PDF could not be read."
                                             << "Le PDF de l'enregistreur est illisible." << false;
        // A single word has no blank after simplified(), so LeftEnglish does not count it as a
        // copy.
        QTest::newRow("one word") << "Firmware"
                                  << "Firmware" << false;
        QTest::newRow("date format") << "dd/MM/yyyy hh:mm"
                                     << "dd/MM/yyyy hh:mm" << false;
        QTest::newRow("kept name") << "21CFR part 11"
                                   << "21CFR part 11" << false;
    }

    void leftEnglishFound()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, leftEnglish);
        QCOMPARE(TranslationCatalogue::LeftEnglish(source, translation), leftEnglish);
    }

    void leftLatinFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("leftLatin");
        QTest::newRow("word copied") << "Manual"
                                     << "Manual" << true;
        QTest::newRow("word translated") << "Manual" << QString::fromUtf8(u8"手動") << false;
        // "EH" holds no run of three small Latin letters, so LeftLatin does not count it as a
        // copy.
        QTest::newRow("level letters") << "EH:"
                                       << "EH:" << false;
        QTest::newRow("date format") << "dd/MM/yyyy"
                                     << "dd/MM/yyyy" << false;
    }

    void leftLatinFound()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, leftLatin);
        QCOMPARE(TranslationCatalogue::LeftLatin(source, translation), leftLatin);
    }

    void everyMessageTranslated_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = LanguageFiles();
        // The count is exact, so adding or removing a language file means changing this number.
        QCOMPARE(files.size(), 11);
        for (const QString &path : files)
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }

    void everyMessageTranslated()
    {
        QFETCH(QString, path);
        QString error;
        const QList<CatalogueMessage> messages = TranslationCatalogue::Read(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        // Chinese and Japanese paper shows no English word a translation left as it was.
        const bool ownScript = path.endsWith("_cn.ts") || path.endsWith("_jp.ts");
        QStringList problems;
        for (const CatalogueMessage &message : messages) {
            const QString where = message.context + ": \"" + message.source + "\"";
            // The else-if chain reports at most one problem per message, in this order of
            // priority: unfinished, plural count, left English, faults. A plural text is read as
            // one message per form, so it can be listed once for each form.
            if (!message.finished)
                problems << where + " not translated";
            else if (message.forms != 0 && message.forms != PluralForms(path))
                problems << where + QString(" in %1 plural forms, not %2")
                                        .arg(message.forms)
                                        .arg(PluralForms(path));
            else if (TranslationCatalogue::LeftEnglish(message.source, message.translation) ||
                     (ownScript && message.context == "CPdf" &&
                      TranslationCatalogue::LeftLatin(message.source, message.translation)))
                problems << where + " left English";
            else if (const QStringList faults =
                         TranslationCatalogue::Faults(message.source, message.translation);
                     !faults.isEmpty())
                problems << where + " -> \"" + message.translation + "\": " + faults.join(", ");
        }
        // Listed keeps the failure output to 25 lines plus a total.
        QVERIFY2(problems.isEmpty(), qPrintable(Listed(problems)));
    }

    // lupdate over the code finds no text the language files lack, and none they hold in excess.
    void catalogueFollowsTheCode()
    {
        const QStringList files = LanguageFiles();
        QVERIFY(!files.isEmpty());
        // Working on a copy of the first file means lupdate keeps that file's existing
        // translations and marks only new texts unfinished. -no-obsolete drops texts the code no
        // longer holds, so the copy ends up holding exactly the code's texts.
        QTemporaryDir folder;
        const QString fresh = folder.filePath("fresh.ts");
        QVERIFY(QFile::copy(files.first(), fresh));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(TALVERIN_LUPDATE),
                      QStringList{"-I", kSourceFolder, "-no-obsolete", "-locations", "none",
                                  "-tr-function-alias", TALVERIN_TR_ALIASES}
                          << TranslatedSources() << "-ts" << fresh);
        // The 120000 ms limit is two minutes, and waitForFinished returns false if lupdate has not
        // ended by then.
        QVERIFY(lupdate.waitForFinished(120000));
        // With channels merged, readAll returns lupdate's error output together with its normal
        // output for the failure message.
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        QString error;
        const QList<CatalogueMessage> current = TranslationCatalogue::Read(fresh, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList newTexts;
        for (const CatalogueMessage &message : current)
            if (!message.finished)
                newTexts << message.context + ": \"" + message.source + "\"";
        QVERIFY2(newTexts.isEmpty(), qPrintable("Texts without translation:\n" + Listed(newTexts)));

        // The set differences run both ways, which catches texts a file lacks and texts the code
        // no longer has. They are sorted so the listing is the same from run to run.
        const QSet<QString> expected = Keys(current);
        for (const QString &path : files) {
            const QSet<QString> held = Keys(TranslationCatalogue::Read(path, &error));
            QStringList differences;
            for (const QString &key : expected - held)
                differences << "missing " + key;
            for (const QString &key : held - expected)
                differences << "not in the code " + key;
            differences.sort();
            QVERIFY2(differences.isEmpty(),
                     qPrintable(QFileInfo(path).fileName() + ":\n" + Listed(differences)));
        }
    }
};

TALVERIN_TEST(TranslationFilesTest)
#include "TranslationFilesTest.moc"
