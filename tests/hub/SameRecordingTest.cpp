#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/SavedRecording.h"
#include "app/SavedSets.h"
#include "app/SettingsBits.h"
#include "app/UserStore.h"
#include "hub/CMainApp.h"
#include "loggers/ModelDispatch.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A data file of the family: a second logger's serial, or another family's logger under the
// form's serial.
QByteArray SecondLogger(const SerialForm &form)
{
    return OnVolume(LoggerFile(form.model, "XY000007"));
}
QByteArray OtherFamily(const SerialForm &form)
{
    return OnVolume(LoggerFile(form.model == 17 ? 18 : 17, form.stored));
}

// The record File > Open makes of the data file at path; false when it cannot be read.
bool OpenRecord(const QString &path, CMainApp &app, LoggerRecord &opened)
{
    const QByteArray bytes = ReadWholeFile(path);
    bool read = false;
    if (bytes.size() > 1 && CreateModel(opened, quint8(bytes.at(1)), &app))
        VisitVxlModel(opened, [&](auto &model) {
            read = model.ReadFile(path, true);
            if (read)
                model.ToRecording(&opened);
        });
    return read;
}

// The recording the data file at path holds as File > Open reads it; an empty one when it
// cannot be read.
SavedRecording OpenedRecording(const QString &path, CMainApp &app)
{
    LoggerRecord opened;
    return OpenRecord(path, app, opened) ? RecordingOf(opened) : SavedRecording();
}

} // namespace

// Every check of a data file read from disk against a record the poll read takes the file as its
// family reads it: in every family, with every serial form the family reads, the volume's data
// file is still its logger, and the logger's saved file, a copy of its own file and its serial in
// another stored form hold its recording, read by a save's check and by File > Open alike. A
// second logger, another family's unit under the same serial and a same-serial twin with other
// readings are not it.
class SameRecordingTest : public QObject
{
    Q_OBJECT

    UserStore users;
    std::unique_ptr<CMainApp> app;
    std::unique_ptr<FakeVolumes> volumes;
    QString dataFile;

    // The logger of the form plugged and read by the poll; its record.
    const LoggerRecord *Plug(const SerialForm &form)
    {
        dataFile =
            volumes->Plug(form.label, "LOG.VXL", OnVolume(LoggerFile(form.model, form.stored)));
        app->Timer1Sec();
        return app->loggers.size() == 1 ? &app->loggers.first() : nullptr;
    }

    static void AddForms()
    {
        QTest::addColumn<SerialForm>("form");
        for (const SerialForm &form : SerialForms() + UnwrittenSerials())
            QTest::newRow(form.name) << form;
    }

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    void init()
    {
        volumes = std::make_unique<FakeVolumes>();
        app = std::make_unique<CMainApp>(nullptr, &users);
        app->timer1Sec->stop();
        app->settings.flagAutoUpgradeDisable = true;
    }
    void cleanup()
    {
        app.reset();
        volumes.reset();
    }

    // The check every wait of a configuration run makes of the logger's volume.
    void volumeHoldsItsLoggerInEverySerialForm_data() { AddForms(); }
    void volumeHoldsItsLoggerInEverySerialForm()
    {
        QFETCH(SerialForm, form);
        const LoggerRecord *logger = Plug(form);
        QVERIFY(logger != nullptr);
        QCOMPARE(logger->serial, form.read);
        QList<std::pair<QByteArray, bool>> files = {
            {ReadWholeFile(dataFile), true},
            {SecondLogger(form), false},
            {OtherFamily(form), false},
        };
        if (!form.otherStored.isEmpty())
            files.append({OnVolume(LoggerFile(form.model, form.otherStored)), true});

        for (const auto &[bytes, holds] : files) {
            QVERIFY(volumes->Plug(form.label, "LOG.VXL", bytes) == dataFile);
            SavedRecording onVolume;
            QVERIFY(ReadSavedRecording(dataFile, app.get(), onVolume));
            QCOMPARE(logger->VolumeHolds(onVolume), holds);
        }
    }

    // A logger whose texts are unwritten flash reads alike from its volume and from its saved
    // file: the record's serial and texts, and the name the automatic save gives its data file.
    void unwrittenTextsReadAlikeOnEveryRoad_data()
    {
        QTest::addColumn<SerialForm>("form");
        for (const SerialForm &form : UnwrittenSerials())
            QTest::newRow(form.name) << form;
    }
    void unwrittenTextsReadAlikeOnEveryRoad()
    {
        QFETCH(SerialForm, form);
        volumes->Plug(form.label, "LOG.VXL",
                      WithUnwrittenTexts(OnVolume(LoggerFile(form.model, "XY000007"))));
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QTemporaryDir folder;
        const QString saved = folder.filePath("saved.vxl");
        bool written = false;
        VisitVxlModel(app->loggers.first(), [&](auto &model) { written = model.WriteFile(saved); });
        QVERIFY(written);
        LoggerRecord opened;
        QVERIFY(OpenRecord(saved, *app, opened));
        app->loggers.append(opened);
        app->settings.subFolder = 0;
        app->settings.automtion = Automation::SaveVxl;

        QStringList names;
        for (LoggerRecord &record : app->loggers) {
            QCOMPARE(record.serial, QString());
            QCOMPARE(record.deviceName, QString());
            QCOMPARE(record.description, QString());
            QTemporaryDir home;
            app->settings.HomePath = home.path();
            const QStringList files =
                app->AutoSave(record, [](const QString &) { return true; }, {});
            QCOMPARE(files.size(), 1);
            names << QFileInfo(files.first()).fileName();
        }
        QCOMPARE(names, QStringList({"_0000.vxl", "_0000.vxl"}));
    }

    // The checks of a saved set's data file (the automatic save's "written once", File > Save's
    // place) and File > Open's reading of it give the poll's recording.
    void savedFilesHoldTheRecordingInEverySerialForm_data() { AddForms(); }
    void savedFilesHoldTheRecordingInEverySerialForm()
    {
        QFETCH(SerialForm, form);
        const LoggerRecord *logger = Plug(form);
        QVERIFY(logger != nullptr);
        const SavedRecording recording = RecordingOf(app->loggers.first());
        QTemporaryDir folder;
        const QString saved = folder.filePath("saved.vxl");
        bool written = false;
        VisitVxlModel(app->loggers.first(), [&](auto &model) { written = model.WriteFile(saved); });
        QVERIFY(written);
        QList<std::tuple<const char *, QByteArray, bool>> files = {
            {"its saved file", ReadWholeFile(saved), true},
            {"a copy of its own file", ReadWholeFile(dataFile), true},
            {"a twin with other readings",
             OnVolume(LoggerFileBuilder(form.model, form.stored, {1900, 1910, 1920}).Bytes()),
             false},
            {"a second logger", SecondLogger(form), false},
            {"another family's logger", OtherFamily(form), false},
        };
        if (!form.otherStored.isEmpty())
            files.append({"its serial in another stored form",
                          OnVolume(LoggerFile(form.model, form.otherStored)), true});

        for (const auto &[name, bytes, holds] : files) {
            QTemporaryDir set;
            const QString path = WriteFileIn(set, "SET_0001.vxl", bytes);
            QVERIFY(!path.isEmpty());
            SavedSets::TripFiles trip("SET_0001");
            trip.LookIn(set.path());
            QVERIFY2(trip.Holding(recording, app.get()).isEmpty() != holds, name);
            QVERIFY2(OpenedRecording(path, *app).SameReadingsAs(recording) == holds, name);
        }
    }
};

TALVERIN_TEST(SameRecordingTest)
#include "SameRecordingTest.moc"
