/*
 * Tests the daily audit trail that a user store writes and reads back. Each entry is a header line
 * with a time and the acting user's name, then the text, and a blank line ends it. The tests check
 * that the header stays English under every installed catalogue and that further lines of a text
 * are indented so none can pass for a header. A limited read returns the end of a day starting at
 * an entry. A day whose name holds a link, FIFO or directory, or whose folder is gone, makes
 * AddAudit return false. Each slot starts from an emptied user folder and builds its own
 * StartedUserStore.
 */
#include "common/StartedState.h"
#include "common/UserFiles.h"

#include "common/TestRegistry.h"

#include "app/LanguageSetting.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <sys/stat.h>

// Entries of the daily audit file: header, text, indentation of further lines, encoding.
class AuditTrailTest : public QObject
{
    Q_OBJECT

private:
    // A pattern anchored at the string's start: a two-digit date and time, " - User: ", then the
    // name escaped so that any regex character in it matches literally, and the newline before the
    // entry's text.
    static QString Header(const QString &user)
    {
        return QString("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d - User: %1\n")
            .arg(QRegularExpression::escape(user));
    }

private slots:
    // Each test then reads back only the entries it wrote itself.
    void init() { RemoveUserFolder(); }

    void entriesFollowOneAnother()
    {
        StartedUserStore admin;
        // No user is current yet, so this header names nobody, which Header("") matches below.
        QVERIFY(admin.AddAudit("A"));
        admin.users.first().firstName = QString::fromUtf8("J\xc3\xa9r\xc3\xb4me");
        admin.users.first().lastName = "Roux";
        // The first user, just given a name with non-ASCII letters, becomes the one the next
        // header names; the text also holds a non-ASCII character, so both must survive the
        // encoding.
        admin.SetCurrentUser(0);
        QVERIFY(admin.AddAudit(QString::fromUtf8("B \xe2\x82\xac")));
        const QString trail = admin.ReadAuditTrail(QDate::currentDate());
        // Every entry ends in "\n\n", so two entries split into three parts, the last one empty.
        const QStringList entries = trail.split("\n\n");
        QCOMPARE(entries.size(), 3);
        QVERIFY(entries.at(2).isEmpty());
        QVERIFY(QRegularExpression(Header("") + "A$").match(entries.at(0)).hasMatch());
        QVERIFY(QRegularExpression(Header(QString::fromUtf8("J\xc3\xa9r\xc3\xb4me Roux")) +
                                   QString::fromUtf8("B \xe2\x82\xac$"))
                    .match(entries.at(1))
                    .hasMatch());
        // The day's file starts with a dot and carries the date as yyMMdd.
        QCOMPARE(QFileInfo(admin.AuditFilePath(QDate::currentDate())).fileName(),
                 ".VorixManagerAudit-" + QDate::currentDate().toString("yyMMdd") + ".txt");
        // A day with no file reads as an empty string.
        QCOMPARE(admin.ReadAuditTrail(QDate::currentDate().addDays(-1)), QString());
    }

    // The trail is a record for auditors: an entry written while the interface speaks another
    // language keeps the English header, whoever is logged in. (The header was translated before.)
    void headerIsEnglishInEveryLanguage()
    {
        StartedUserStore admin;
        admin.users.first().firstName = "Ann";
        admin.users.first().lastName = "Lee";
        for (int language = 0; language < kLanguageCount; ++language) {
            // The catalogue is removed again before the QVERIFY, which returns on failure and
            // would otherwise leave a destroyed translator installed.
            QTranslator catalogue;
            // English needs no catalogue; every other language must load its own.
            QVERIFY(language == kLanguageEnglish || catalogue.load(TranslationResource(language)));
            QCoreApplication::installTranslator(&catalogue);
            // Even languages log the first user in and odd ones log out, so both the named and the
            // unnamed header are checked under translation.
            admin.SetCurrentUser(language % 2 == 0 ? 0 : -1);
            const bool written = admin.AddAudit("Auto Logout");
            QCoreApplication::removeTranslator(&catalogue);
            QVERIFY(written);
        }
        const QStringList entries = admin.ReadAuditTrail(QDate::currentDate()).split("\n\n");
        // One entry per language plus the empty part after the last separator.
        QCOMPARE(entries.size(), kLanguageCount + 1);
        for (int language = 0; language < kLanguageCount; ++language)
            QVERIFY2(QRegularExpression(Header(language % 2 == 0 ? "Ann Lee" : "") + "Auto Logout$")
                         .match(entries.at(language))
                         .hasMatch(),
                     qPrintable(QString::number(language) + ": " + entries.at(language)));
    }

    // The day's name taken by something other than a regular file: the entry is refused, and
    // whatever is there, or a link leads to, stays as it was.
    void dayThatIsNoFileIsNotAppendedTo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file elsewhere") << "link";
        QTest::newRow("link to nowhere") << "dangling";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("directory") << "directory";
    }
    void dayThatIsNoFileIsNotAppendedTo()
    {
        QFETCH(QString, kind);
        StartedUserStore admin;
        const QString day = admin.AuditFilePath(QDate::currentDate());
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("notes.txt");
        // Clears whatever an earlier entry left at the day's name; the check also holds when
        // nothing was there.
        QVERIFY(QFile::remove(day) || !QFileInfo::exists(day));
        // For the dangling link the target is never written, so the link leads nowhere.
        if (kind != "dangling")
            QVERIFY(WriteAll(target, "mine\n"));
        if (kind == "link" || kind == "dangling")
            QVERIFY(QFile::link(target, day));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(day).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(day));

        // The write must be refused. The checks then show that the day's name is still the same
        // kind of entry, that a linked file keeps its bytes, and that no file was created at a
        // dangling link's target.
        QVERIFY(!admin.AddAudit("Login"));
        const QFileInfo entry(day);
        QCOMPARE(entry.isSymLink(), kind == "link" || kind == "dangling");
        QCOMPARE(entry.isDir(), kind == "directory");
        if (kind == "dangling") {
            QVERIFY(!QFileInfo::exists(target));
        } else {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("mine\n"));
        }
        // Cleanup covers both a directory and a link or FIFO; neither result is checked.
        QDir(day).removeRecursively();
        QFile::remove(day);
    }

    void headerNamesWhoActed_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("named");
        QTest::newRow("both names") << "Ann"
                                    << "Lee"
                                    << "Ann Lee";
        // A user with no names is still named in the header, as "admin", never as an empty name.
        QTest::newRow("no names") << ""
                                  << ""
                                  << "admin";
        // With only a first name, the space before the missing last name stays.
        QTest::newRow("first name only") << "Ann"
                                         << ""
                                         << "Ann ";
    }
    void headerNamesWhoActed()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, named);
        StartedUserStore admin;
        admin.users.first().firstName = first;
        admin.users.first().lastName = last;
        admin.SetCurrentUser(0);
        QVERIFY(admin.AddAudit("Login"));
        const QString trail = admin.ReadAuditTrail(QDate::currentDate());
        // The trail must be exactly one entry: header, text and the closing blank line, then the
        // end of the string.
        QVERIFY2(QRegularExpression(Header(named) + "Login\n\n$").match(trail).hasMatch(),
                 qPrintable(trail));
    }

    void endOfALongDayIsReadFromAnEntry()
    {
        StartedUserStore admin;
        QString expected;
        // 300 entries of well over 100 characters each make a day far larger than the two small
        // limits tried below.
        for (int i = 0; i < 300; ++i) {
            const QString text = QString("Message: %1 ").arg(i) + QString(100, 'x');
            QVERIFY(admin.AddAudit(text));
        }
        const QString whole = admin.ReadAuditTrail(QDate::currentDate());
        const qint64 size = QFileInfo(admin.AuditFilePath(QDate::currentDate())).size();
        // The limits run from well below the file's size in bytes to just past it, so the reader
        // both cuts and returns everything.
        for (const qint64 limit : {qint64(1000), qint64(5000), size - 1, size, size + 1}) {
            qint64 skipped = -1;
            const QString end = admin.ReadAuditTrail(QDate::currentDate(), limit, &skipped);
            // The tail stays within the limit and is a true suffix of the whole day. skipped
            // counts the characters before it, and unless nothing was skipped the tail starts at a
            // header, never inside an entry.
            QVERIFY(end.size() <= limit);
            QVERIFY(whole.endsWith(end));
            QCOMPARE(skipped, qint64(whole.size() - end.size()));
            QVERIFY(skipped == 0 ||
                    QRegularExpression(Header("") + "Message: ").match(end).hasMatch());
        }
    }

    void linesOfATextAreIndented()
    {
        StartedUserStore admin;
        // The second line imitates a header, and the breaks are \n, \r\n and a lone \r; each
        // becomes "\n" plus two spaces.
        QVERIFY(
            admin.AddAudit("Message: first\n12/05/20 10:00:00 - User: forged\r\nthird\rfourth"));
        const QString trail = admin.ReadAuditTrail(QDate::currentDate());
        QVERIFY(trail.endsWith("Message: first\n  12/05/20 10:00:00 - User: forged\n  third\n"
                               "  fourth\n\n"));
        // Counted over line starts in multiline mode, only the real header begins with two digits
        // and a slash.
        QCOMPARE(trail.count(QRegularExpression("^\\d\\d/", QRegularExpression::MultilineOption)),
                 1);
    }

    void failedWriteIsReported()
    {
        StartedUserStore admin;
        // With the user folder gone the write cannot succeed, and AddAudit must say so by
        // returning false.
        QDir(admin.uaDir).removeRecursively();
        QVERIFY(!admin.AddAudit("lost"));
    }

    void userFileIsNotAnAuditDay()
    {
        StartedUserStore admin;
        // An invalid date names no day, and reading it yields an empty string.
        QCOMPARE(admin.ReadAuditTrail(QDate()), QString());
    }
};

// Registers the test class with the program's test registry.
TALVERIN_TEST(AuditTrailTest)

#include "AuditTrailTest.moc"
