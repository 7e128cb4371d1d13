#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/LoggerFiles.h"
#include "common/SharedWindow.h"
#include "common/Shortcut.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "app/LanguageSetting.h"
#include "configtab/ConfigTab.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/MainWindow.h"
#include "pdf/CPdf.h"
#include "report/PaperFonts.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTranslator>
#include <memory>

namespace {

// A family's identity fields as its image map documents them: offsets and widths, a NUL
// included; TakMu's description is UTF-8, every other text Latin-1.
struct FormFamily
{
    const char *name;
    quint16 model;
    int deviceName;
    int description;
    int nameWidth;
    int descriptionWidth;
    bool utf8Description;
};

const FormFamily kFamilies[] = {
    {"TakLcd", 17, 164, 198, 17, 33, false}, {"TakLcdMu", 18, 164, 198, 17, 33, false},
    {"TakMu", 16, 244, 278, 17, 33, true},   {"oTub", 33, 444, 478, 17, 33, false},
    {"Tor", 32, 608, 640, 16, 16, false},
};

// The image of a record of any family: a .vxl family's model image, or Tor's own bytes.
QByteArray ImageBytesOf(LoggerRecord &record)
{
    if (record.modelCode == 32)
        return QByteArray(reinterpret_cast<const char *>(record.internal.bytes), 760);
    return ImageOf(record);
}

// The text pasted through the clipboard and the edit's own shortcut over its whole text.
void Paste(QLineEdit *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    field->selectAll();
    TypeShortcut(field, Qt::Key_V, Qt::ControlModifier);
}

void Clear(QLineEdit *field)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
}

// A letter and its marks as a keyboard of its script types them, the bytes of UTF-8 a field
// keeps of it and the code points a refusal names it by, as documented: q 71, tilde CC 83; beh
// D8 A8, fatha D9 8E; meem D9 85, shadda D9 91; shin D7 A9, dagesh D6 BC, shin dot D7 81, qamats
// D6 B8; e with circumflex and acute composed E1 BA BF.
struct MarkedLetter
{
    const char *name;
    const char *typed;
    const char *stored;
    const char *codes;
};

const MarkedLetter kMarkedLetters[] = {
    {"Latin letter and tilde", u8"q\u0303", "q\xCC\x83", "U+0071 U+0303"},
    {"Arabic letter and fatha", u8"\u0628\u064E", "\xD8\xA8\xD9\x8E", "U+0628 U+064E"},
    {"Arabic letter, shadda and fatha", u8"\u0645\u0651\u064E", "\xD9\x85\xD9\x8E\xD9\x91",
     "U+0645 U+064E U+0651"},
    {"Hebrew letter and dagesh", u8"\u05E9\u05BC", "\xD7\xA9\xD6\xBC", "U+05E9 U+05BC"},
    {"Hebrew letter, shin dot and qamats", u8"\u05E9\u05C1\u05B8", "\xD7\xA9\xD6\xB8\xD7\x81",
     "U+05E9 U+05B8 U+05C1"},
    {"Vietnamese letter of two marks", u8"e\u0302\u0301", "\xE1\xBA\xBF", "U+1EBF"},
};

// The room left in a language and how the status line tells it.
struct RoomText
{
    int language;
    int left;
    const char *told;
};

const RoomText kRoomTexts[] = {
    {kLanguageEnglish, 1, "Bytes left: 1."},         {kLanguagePolish, 1, u8"Pozostał 1 bajt."},
    {kLanguagePolish, 2, u8"Pozostały 2 bajty."},    {kLanguagePolish, 5, u8"Pozostało 5 bajtów."},
    {kLanguagePolish, 12, u8"Pozostało 12 bajtów."}, {kLanguagePolish, 22, u8"Pozostały 22 bajty."},
    {kLanguageFrench, 0, "Il reste 0 octet."},       {kLanguageGerman, 1, "Noch 1 Byte frei."},
};

// The first and the last letter of a text, each a base with its marks.
QString FirstLetter(const QString &text)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    return text.left(qMax(0, letters.toNextBoundary()));
}

QString LastLetter(const QString &text)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    letters.toEnd();
    return text.mid(qMax(0, letters.toPreviousBoundary()));
}

QByteArray Encoded(const QString &text, bool utf8)
{
    return utf8 ? text.toUtf8() : text.toLatin1();
}

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A PDF's text as pdftotext reads it, in compatible forms (Arabic letters in their joined forms
// read as the letters), without the direction marks it puts around right-to-left words.
QString PdfWords(const QString &path)
{
    return Run("pdftotext", {"-layout", path, "-"})
        .normalized(QString::NormalizationForm_KC)
        .remove(QChar(0x202B))
        .remove(QChar(0x202C));
}

} // namespace

// The identity fields of every family hold what they show: a letter the field cannot keep, or
// one no font prints, is refused as it is typed and a paste keeps what fits, each told with
// what the field holds and what is left; the logger's image, a saved file, its reopening and the
// PDFs hold the field's text.
class FieldTextTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;
    CMainApp *app = nullptr;
    SettingsRecord rowStart;

    // A record of the family shown in the configuration tab: a new one, or for Tor a file.
    LoggerRecord &Shown(const FormFamily &family)
    {
        if (family.model == 32) {
            QByteArray tor(760, '\0');
            tor[1] = 32;
            tor[2] = 32;
            tor[15] = 0x01;
            tor[168] = char(0x82);
            const QString path = home->filePath("TOR.vxl");
            QFile file(path);
            [&] { QVERIFY(file.open(QIODevice::WriteOnly) && file.write(tor) == tor.size()); }();
            file.close();
            PartsOf(*window).openActs->OpenCommandLineFile(path);
        } else {
            window->findChild<QAction *>(QString("m_actionNew_") + family.name)->trigger();
        }
        window->Timer();
        return app->loggers.last();
    }

private slots:
    // One window serves every row: each row shows records of its own, in an output folder of its
    // own.
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        window = std::make_unique<MainWindow>();
        ui = window->Form();
        app = PartsOf(*window).mainApp;
        app->timer1Sec->stop();
        app->settings.subFolder = 0;
        app->settings.automtion = 0;
        app->settings.language = 3;
        app->settings.userMaintenance = 1;
        app->settings.pdfstatus = 0x01;
        rowStart = app->settings;
    }
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        StartRowIn(*app, rowStart);
        app->settings.HomePath = home->path();
        ui->statusBar->clearMessage();
    }
    // The window stores its settings as it closes: the next test starts from none.
    void cleanupTestCase()
    {
        window.reset();
        home.reset();
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    // Each script typed and pasted into each family's device name (Latin-1) and description
    // (UTF-8 in TakMu): what the field keeps, what it says, what the image then holds.
    void scriptsTypedAndPasted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latin1Typed");
        QTest::addColumn<QString>("latin1Pasted");
        QTest::addColumn<QString>("utf8Typed");
        QTest::addColumn<QString>("utf8Pasted");
        auto row = [](const char *name, const char *text, const char *latin1Typed,
                      const char *latin1Pasted, const char *utf8Typed, const char *utf8Pasted) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(latin1Typed)
                                << QString::fromUtf8(latin1Pasted) << QString::fromUtf8(utf8Typed)
                                << QString::fromUtf8(utf8Pasted);
        };
        row("Hangul", u8"한국", "", "", u8"한국", u8"한국");
        row("Arabic", u8"مرحبا", "", "", u8"مرحبا", u8"مرحبا");
        row("Hebrew", u8"שלום", "", "", u8"שלום", u8"שלום");
        row("Armenian", u8"Հայաստան", "", "", u8"Հայաստան", u8"Հայաստան");
        row("Georgian", u8"საქართველო", "", "", u8"საქართველო", u8"საქართველო");
        row("Greek", u8"Ελλάδα", "", "", u8"Ελλάδα", u8"Ελλάδα");
        // No installed font has Thai or Devanagari: the word stops where they begin.
        row("Thai", u8"Kho ไทย", "Kho ", "Kho ", "Kho ", "Kho ");
        row("Devanagari", u8"Kho हिन्दी", "Kho ", "Kho ", "Kho ", "Kho ");
        // A combining mark composes with its letter: é is Latin-1, ạ is not.
        row("combining mark making a Latin-1 letter", u8"Cafe\u0301", u8"Café", u8"Café", u8"Café",
            u8"Café");
        // A mark refused with the letter typed just before it: no letter is kept without it.
        row("combining mark beyond Latin-1", u8"Kho la\u0323nh", "Kho l", "Kho l", u8"Kho lạnh",
            u8"Kho lạnh");
        row("full-width Latin", u8"ＡＢＣ", "", "", u8"ＡＢＣ", u8"ＡＢＣ");
        // libHaru draws no letter beyond the Basic Multilingual Plane: a blank ends the refused
        // word, and the typing goes on after it.
        row("letter beyond the plane", u8"𠀀 Kho", " Kho", "", " Kho", "");
        row("emoji", u8"Kho 😀", "Kho ", "Kho ", "Kho ", "Kho ");
        row("Latin-1 signs", u8"Maß°C", u8"Maß°C", u8"Maß°C", u8"Maß°C", u8"Maß°C");
    }
    void scriptsTypedAndPasted()
    {
        QFETCH(QString, text);
        QFETCH(QString, latin1Typed);
        QFETCH(QString, latin1Pasted);
        QFETCH(QString, utf8Typed);
        QFETCH(QString, utf8Pasted);
        for (const FormFamily &family : kFamilies) {
            LoggerRecord &record = Shown(family);
            for (const bool description : {false, true}) {
                const bool utf8 = description && family.utf8Description;
                QLineEdit *field = description ? ConfigOf(ui)->m_lineEditConfDeviceDescription
                                               : ConfigOf(ui)->m_lineEditConfDeviceName;
                const int offset = description ? family.description : family.deviceName;
                const int width = description ? family.descriptionWidth : family.nameWidth;
                for (const bool pasted : {false, true}) {
                    const QString where = QString("%1 %2 %3")
                                              .arg(family.name)
                                              .arg(description ? "description" : "name")
                                              .arg(pasted ? "pasted" : "typed");
                    Clear(field);
                    ui->statusBar->clearMessage();
                    if (pasted)
                        Paste(field, text);
                    else
                        TypeLetters(field, text);
                    const QString kept = utf8 ? (pasted ? utf8Pasted : utf8Typed)
                                              : (pasted ? latin1Pasted : latin1Typed);
                    QVERIFY2(field->text() == kept, qPrintable(where + ": " + field->text()));
                    // A refusal names the letter the field did not take (a paste's first, the
                    // last typed where the typing ended refused), what the field holds and,
                    // after a paste, what is left.
                    const QString composed = text.normalized(QString::NormalizationForm_C);
                    const QString taken = utf8 ? utf8Pasted : latin1Pasted;
                    const QString message = ui->statusBar->currentMessage();
                    if (taken == composed) {
                        QVERIFY2(message.isEmpty(), qPrintable(where + ": " + message));
                    } else {
                        const QString refused = !pasted && !kept.endsWith(LastLetter(composed))
                                                    ? LastLetter(composed)
                                                    : FirstLetter(composed.mid(taken.size()));
                        const QString room = pasted
                                                 ? QString("%1 left: %2.")
                                                       .arg(utf8 ? "Bytes" : "Letters")
                                                       .arg(width - 1 - Encoded(kept, utf8).size())
                                                 : QString("holds %1 ").arg(width - 1);
                        QVERIFY2(message.contains('"' + refused + '"') && message.contains(room),
                                 qPrintable(where + ": " + message));
                    }
                    PartsOf(*window).configTab->Store();
                    QVERIFY2(ImageBytes::TextBytes(ImageBytesOf(record), offset, width) ==
                                 Encoded(kept, utf8),
                             qPrintable(where));
                }
            }
        }
    }

    // A letter that does not fit holds back the rest of its word, never more: the word is kept
    // cut, never with letters missing from its middle, and a blank and the letters after it are
    // taken while they fit. An edit elsewhere makes room again.
    void refusedLetterHoldsBackItsWordOnly()
    {
        LoggerRecord &record = Shown(kFamilies[2]);
        QLineEdit *field = ConfigOf(ui)->m_lineEditConfDeviceDescription;
        Clear(field);
        // 30 bytes before "ừ", which takes three.
        TypeLetters(field, QString::fromUtf8(u8"Kho lạnh số 2 vắc-xin ngừa"));
        QCOMPARE(field->text(), QString::fromUtf8(u8"Kho lạnh số 2 vắc-xin ng"));
        QString message = ui->statusBar->currentMessage();
        QVERIFY2(
            message.contains(QString::fromUtf8(
                u8"\"a\" (U+0061) is left out with the rest of its word after \"ừ\" (U+1EEB).")) &&
                message.contains("holds 32 bytes. Bytes left: 2."),
            qPrintable(message));
        TypeLetters(field, " 5");
        QCOMPARE(field->text(), QString::fromUtf8(u8"Kho lạnh số 2 vắc-xin ng 5"));
        TypeLetters(field, "6");
        message = ui->statusBar->currentMessage();
        QVERIFY2(message.contains("\"6\" (U+0036) does not fit.") &&
                     message.contains("Bytes left: 0."),
                 qPrintable(message));
        PartsOf(*window).configTab->Store();
        QCOMPARE(ImageBytes::TextBytes(ImageOf(record), 278, 33),
                 QByteArray("Kho l\xE1\xBA\xA1nh s\xE1\xBB\x91 2 v\xE1\xBA\xAF"
                            "c-xin ng 5"));
        // Room made at the start takes letters there.
        field->setCursorPosition(0);
        QTest::keyClick(field, Qt::Key_Delete);
        TypeLetters(field, "K");
        QCOMPARE(field->text(), QString::fromUtf8(u8"Kho lạnh số 2 vắc-xin ng 5"));
    }

    // A letter and its marks typed one key at a time into the field's last bytes, as a keyboard
    // of its script types them: taken whole where it fits; one byte short, refused whole, the
    // base typed just before its mark going with it, and the status line quoting the whole
    // letter. The field keeps its letters composed, their marks in canonical order. (One window
    // serves the table.)
    void letterWithItsMarksAtTheLimit()
    {
        LoggerRecord &record = Shown(kFamilies[2]);
        QLineEdit *field = ConfigOf(ui)->m_lineEditConfDeviceDescription;
        QLineEdit *name = ConfigOf(ui)->m_lineEditConfDeviceName;
        for (const MarkedLetter &marked : kMarkedLetters) {
            const QString typed = QString::fromUtf8(marked.typed);
            const QByteArray stored(marked.stored);
            const QString letter = QString::fromUtf8(stored);
            const QString named = '"' + letter + "\" (" + marked.codes + ')';
            for (const int room : {int(stored.size()), int(stored.size()) - 1}) {
                const QString where = QString("%1, %2 bytes left: ").arg(marked.name).arg(room);
                const QString filler(32 - room, 'x');
                Clear(field);
                Paste(field, filler);
                ui->statusBar->clearMessage();
                TypeLetters(field, typed);
                const QString message = ui->statusBar->currentMessage();
                PartsOf(*window).configTab->Store();
                const QByteArray image = ImageBytes::TextBytes(ImageOf(record), 278, 33);
                const bool fits = room == stored.size();
                QVERIFY2(field->text() == (fits ? filler + letter : filler),
                         qPrintable(where + field->text()));
                QVERIFY2(image == filler.toLatin1() + (fits ? stored : QByteArray()),
                         qPrintable(where + image.toHex()));
                QVERIFY2(fits ? message.isEmpty()
                              : message.contains(named + " does not fit.") &&
                                    message.contains(QString("Bytes left: %1.").arg(room)),
                         qPrintable(where + message));
            }
            // A Latin-1 field cannot hold the letter: refused whole, its base with it.
            Clear(name);
            TypeLetters(name, "ab" + typed);
            const QString message = ui->statusBar->currentMessage();
            QVERIFY2(name->text() == "ab" && message.contains(named + " is not a Latin-1 letter."),
                     qPrintable(QString(marked.name) + ": " + name->text() + ", " + message));
        }
    }

    // The room left is told in the plural form the language gives its number: Polish has three
    // forms, French takes none as one, the English text fits every number. (One window serves the
    // table.)
    void roomToldInTheLanguagesPlural()
    {
        Shown(kFamilies[2]);
        QLineEdit *field = ConfigOf(ui)->m_lineEditConfDeviceDescription;
        for (const RoomText &room : kRoomTexts) {
            QTranslator catalogue;
            if (room.language != kLanguageEnglish)
                QVERIFY(catalogue.load(TranslationResource(room.language)));
            QCoreApplication::installTranslator(&catalogue);
            Clear(field);
            Paste(field, QString(32 - room.left, 'x'));
            // A letter no font prints is refused however much room is left.
            TypeLetters(field, QString::fromUtf8(u8"\U0001F600"));
            const QString message = ui->statusBar->currentMessage();
            QCoreApplication::removeTranslator(&catalogue);
            QVERIFY2(message.contains(QString::fromUtf8(room.told)), qPrintable(message));
        }
    }

    // A letter typed onto a refused one makes a new letter, judged anew: Hangul typed as jamo
    // (a lone leading consonant no font draws, then its vowel and final consonant) keeps its
    // syllable and the word goes on; a skin tone typed after a refused emoji, onto a letter the
    // field keeps, is refused alone and named alone, the letter kept.
    void letterTypedOntoARefusedOneJudgedAnew()
    {
        LoggerRecord &record = Shown(kFamilies[2]);
        QLineEdit *field = ConfigOf(ui)->m_lineEditConfDeviceDescription;
        Clear(field);
        ui->statusBar->clearMessage();
        TypeLetters(field, QString::fromUtf8(u8"Kho \u1112\u1161\u11AB\uAE00"));
        QCOMPARE(field->text(), QString::fromUtf8(u8"Kho \uD55C\uAE00"));
        const QString jamo = ui->statusBar->currentMessage();
        QVERIFY2(!jamo.contains(QString::fromUtf8(u8"\uD558")) &&
                     !jamo.contains(QString::fromUtf8(u8"\uD55C")),
                 qPrintable(jamo));
        PartsOf(*window).configTab->Store();
        QCOMPARE(ImageBytes::TextBytes(ImageOf(record), 278, 33),
                 QByteArray("Kho \xED\x95\x9C\xEA\xB8\x80"));

        const QString thumb = QString::fromUtf8(u8"\U0001F44D");
        const QString tone = QString::fromUtf8(u8"\U0001F3FD");
        QVERIFY(!PaperFonts::Drawable(thumb.toUcs4().first()) &&
                !PaperFonts::Drawable(tone.toUcs4().first()));
        Clear(field);
        TypeLetters(field, QString(20, 'a'));
        TypeLetters(field, thumb);
        QVERIFY2(ui->statusBar->currentMessage().contains('"' + thumb +
                                                          "\" (U+1F44D) is printed by no font"),
                 qPrintable(ui->statusBar->currentMessage()));
        TypeLetters(field, tone);
        const QString message = ui->statusBar->currentMessage();
        QCOMPARE(field->text(), QString(20, 'a'));
        QVERIFY2(message.contains('"' + tone + "\" (U+1F3FD) is printed by no font") &&
                     !message.contains('a' + tone) && message.contains("Bytes left: 12."),
                 qPrintable(message));
    }

    // A Latin-1 field refuses a letter it cannot keep and the rest of its word as they are typed;
    // the next word is taken.
    void refusedLetterEndsItsWord()
    {
        Shown(kFamilies[0]);
        QLineEdit *field = ConfigOf(ui)->m_lineEditConfDeviceName;
        Clear(field);
        TypeLetters(field, QString::fromUtf8(u8"Kho lạnh 2"));
        QCOMPARE(field->text(), QString("Kho l 2"));
        QVERIFY2(ui->statusBar->currentMessage().contains(QString::fromUtf8(u8"\"ạ\"")),
                 qPrintable(ui->statusBar->currentMessage()));
    }

    // One recording per family: a device name longer than its field and a description of several
    // scripts, typed and pasted, reach the logger's image, the saved file, its reopening, the
    // data report and the logger PDF as the fields show them; the record holds them too.
    void fieldsReachFileAndPaper_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("fonts");
        QTest::newRow("TakLcd") << 0 << QString::fromUtf8(u8"Kühlraum Süd, Regal 14 (Impfstoffe)")
                                << QString::fromUtf8(u8"Kühlraum Süd, Regal 14 (Impfstof")
                                << QStringList{"Courier"};
        QTest::newRow("TakLcdMu") << 1 << QString::fromUtf8(u8"Maß°C Kühlraum Nord/Süd 12345678")
                                  << QString::fromUtf8(u8"Maß°C Kühlraum Nord/Süd 12345678")
                                  << QStringList{"Courier"};
        QTest::newRow("TakMu") << 2 << QString::fromUtf8(u8"한국 שלום مرحبا Ελλ")
                               << QString::fromUtf8(u8"한국 שלום مرحبا Ελ")
                               << QStringList{"DotumChe", "DejaVuSans", "LiberationMono"};
        QTest::newRow("oTub") << 3 << QString::fromUtf8(u8"Kho lạnh")
                              << QString::fromUtf8(u8"Kho l") << QStringList{"Courier"};
    }
    void fieldsReachFileAndPaper()
    {
        QFETCH(int, family);
        QFETCH(QString, pasted);
        QFETCH(QString, description);
        QFETCH(QStringList, fonts);
        const FormFamily &shown = kFamilies[family];
        const QString file = home->filePath("TRIP.VXL");
        {
            QFile data(file);
            QVERIFY(data.open(QIODevice::WriteOnly));
            data.write(LoggerFile(shown.model, "AB123456"));
        }
        PartsOf(*window).openActs->OpenCommandLineFile(file);
        window->Timer();
        QCOMPARE(app->loggers.size(), 1);
        QLineEdit *name = ConfigOf(ui)->m_lineEditConfDeviceName;
        Clear(name);
        TypeLetters(name, QString::fromUtf8(u8"Maß°C Kühl 12 north"));
        const QString cut = QString::fromUtf8(u8"Maß°C Kühl 12 no");
        QCOMPARE(name->text(), cut);
        QVERIFY2(ui->statusBar->currentMessage().contains("\"h\" (U+0068) does not fit"),
                 qPrintable(ui->statusBar->currentMessage()));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(app->loggers.first().deviceName, cut);
        Paste(ConfigOf(ui)->m_lineEditConfDeviceDescription, pasted);
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceDescription->text(), description);
        PartsOf(*window).configTab->Store();

        // The saved file holds the fields' bytes as documented: Latin-1, or UTF-8 in TakMu's
        // description, each closed by a NUL.
        const QString saved = home->filePath("SAVED.vxl");
        {
            DialogAnswerer answers;
            answers.ChooseFile(saved);
            ui->m_actionSave_As->trigger();
            QCOMPARE(answers.Pending(), 0);
        }
        QFile savedFile(saved);
        QVERIFY(savedFile.open(QIODevice::ReadOnly));
        const QByteArray bytes = savedFile.readAll();
        QCOMPARE(
            bytes.mid(shown.deviceName, 17),
            QByteArray("\x4D\x61\xDF\xB0\x43\x20\x4B\xFC\x68\x6C\x20\x31\x32\x20\x6E\x6F\x00", 17));
        const QByteArray field = Encoded(description, shown.utf8Description);
        QCOMPARE(bytes.mid(shown.description, field.size() + 1), field + '\0');

        // Reopened, the file shows and keeps the same texts.
        ui->m_actionCloseAllFiles->trigger();
        PartsOf(*window).openActs->OpenCommandLineFile(saved);
        window->Timer();
        LoggerRecord &record = app->loggers.last();
        QCOMPARE(name->text(), cut);
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceDescription->text(), description);
        QCOMPARE(record.deviceName, cut);
        QCOMPARE(record.description, description);

        // Both PDFs print them whole, in fonts that have their letters.
        ui->m_actionSavePdfFile->trigger();
        const QStringList reports = QDir(home->path()).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        const QString report = home->filePath(reports.first());
        const QString loggerPdf = home->filePath("logger.pdf");
        CPdf writer(app);
        QCOMPARE(writer.CreateLoggerPdf(&record, loggerPdf), QString());
        QString patched;
        VisitVxlModel(record, [&](auto &model) { patched = model.PatchPdf(loggerPdf).Shown(); });
        QCOMPARE(patched, QString());
        for (const QString &pdf : {report, loggerPdf}) {
            const QString text = PdfWords(pdf);
            const QStringList words =
                (cut + ' ' + description).normalized(QString::NormalizationForm_KC).split(' ');
            for (const QString &word : words)
                QVERIFY2(text.contains(word), qPrintable(pdf + " lacks " + word + ":\n" + text));
            const QString used = Run("pdffonts", {pdf});
            for (const QString &font : fonts)
                QVERIFY2(used.contains(font), qPrintable(pdf + ":\n" + used));
        }
    }
};

TALVERIN_TEST(FieldTextTest)
#include "FieldTextTest.moc"
