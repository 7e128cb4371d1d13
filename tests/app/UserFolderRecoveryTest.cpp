#include "common/TestRegistry.h"
#include "common/UserFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// Never a fresh "admin" without a password while a copy of the user file is in the folder: the
// newest readable copy is put back beside a journal that cannot be followed and in place of an
// empty user file; when no copy can be read, the newest one is kept as a damaged user file.
class UserFolderRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { RemoveUserFolder(); }

    void aCopyOfTheUserFileIsNeverLostToAFreshAdmin_data()
    {
        const QList<UserRecord> stored = {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                                          MakeUser("ann", UserRecord::Viewer, "Secret1", "1")};
        const QByteArray whole = DocumentedFile(2, stored);
        QTest::addColumn<QByteArray>("userFile"); // "-": none
        QTest::addColumn<QString>("copyName");
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<bool>("putBack");
        QTest::newRow("journal cut short")
            << QByteArray("-") << ".talverin-0a1b2c3d~" << whole
            << QByteArray("talverin-set\n1 .talverin-0a1b2c3d .ua.b") << true;
        QTest::newRow("empty user file")
            << QByteArray() << ".talverin-0a1b2c3d" << whole << QByteArray() << true;
        QTest::newRow("copy cut short") << QByteArray("-") << ".talverin-0a1b2c3d"
                                        << whole.left(whole.size() / 2) << QByteArray() << false;
    }
    void aCopyOfTheUserFileIsNeverLostToAFreshAdmin()
    {
        QFETCH(QByteArray, userFile);
        QFETCH(QString, copyName);
        QFETCH(QByteArray, copy);
        QFETCH(QByteArray, journal);
        QFETCH(bool, putBack);
        QVERIFY(QDir().mkpath(UserFolder()));
        if (userFile != "-")
            QVERIFY(WriteAll(UserFolder() + "/.ua.bin", userFile));
        QVERIFY(WriteAll(UserFolder() + "/" + copyName, copy));
        if (!journal.isEmpty())
            QVERIFY(WriteAll(UserFolder() + "/.talverin-0a1b2c3f.set", journal));

        UserStore store;
        store.RecoverUserFolder();
        const QStringList damaged =
            QDir(UserFolder()).entryList({".ua.bin.damaged*"}, QDir::Files | QDir::Hidden);
        if (putBack) {
            QCOMPARE(ReadWholeFile(store.uaFile), copy);
            QVERIFY(store.Load(store.uaFile));
            QCOMPARE(store.FindUserName("ann"), 1);
            QVERIFY(
                store.ReadAuditTrail(QDate::currentDate()).contains("put back from " + copyName));
            QCOMPARE(damaged, userFile == "-" ? QStringList() : QStringList(".ua.bin.damaged"));
        } else {
            QVERIFY(!QFileInfo::exists(store.uaFile));
            QCOMPARE(damaged.size(), 1);
            QCOMPARE(ReadWholeFile(UserFolder() + "/" + damaged.first()), copy);
        }
    }
};

TALVERIN_TEST(UserFolderRecoveryTest)
#include "UserFolderRecoveryTest.moc"
