#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "mainwindow/PluggedLogger.h"

#include "app/SettingsBits.h"

#include <QDirIterator>
#include <QTest>
#include <sys/stat.h>

namespace {

// Every file below folder by its path there, with its inode and bytes: a file written again has
// another inode.
QMap<QString, std::pair<quint64, QByteArray>> WrittenBelow(const QString &folder)
{
    QMap<QString, std::pair<quint64, QByteArray>> files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        struct stat status = {};
        if (::stat(QFile::encodeName(path).constData(), &status) == 0)
            files.insert(QDir(folder).relativeFilePath(path),
                         {quint64(status.st_ino), ReadWholeFile(path)});
    }
    return files;
}

} // namespace

// The automatic save writes a download once: the same logger pulled and plugged again writes
// nothing new, in every family and with every serial form the family reads.
class ReplugSavedOnceTest : public QObject
{
    Q_OBJECT

    // The logger pulled and plugged again with the same data file, read by the poll and served by
    // the window.
    static void Replug(PluggedLogger &logger, const SerialForm &form)
    {
        CMainApp &app = *PartsOf(logger.window).mainApp;
        logger.volumes.Unplug(form.label);
        app.Timer1Sec();
        QVERIFY(app.loggers.isEmpty());
        logger.volumes.Plug(form.label, "LOG.VXL",
                            OnVolume(ReadyLoggerFile(form.model, form.stored)));
        QDir().mkpath(logger.volumes.Root(form.label) + "SYSTEM");
        app.Timer1Sec();
        logger.window.Timer();
        QCOMPARE(app.loggers.size(), 1);
    }

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    void replugWritesNothingNew_data()
    {
        QTest::addColumn<SerialForm>("form");
        for (const SerialForm &form : SerialForms() + UnwrittenSerials())
            QTest::newRow(form.name) << form;
    }
    void replugWritesNothingNew()
    {
        QFETCH(SerialForm, form);
        PluggedLogger logger(form.label, ReadyLoggerFile(form.model, form.stored));
        QCOMPARE(PartsOf(logger.window).mainApp->loggers.value(0).serial, form.read);
        PartsOf(logger.window).mainApp->settings.automtion =
            Automation::SaveVxl | Automation::SaveCsv;
        Replug(logger, form);
        const auto saved = WrittenBelow(logger.home.path());
        QCOMPARE(saved.size(), 2);

        Replug(logger, form);

        QVERIFY(WrittenBelow(logger.home.path()) == saved);
    }
};

TALVERIN_TEST(ReplugSavedOnceTest)
#include "ReplugSavedOnceTest.moc"
