/*
 * Feeds seeded random bytes of several sizes to the .vxl readers of three model codes, and
 * requires each reader to read, summarise, reassess and write the file back without failing. Each
 * data row names a model code and a file size. The test writes the bytes once to the temporary
 * folder, then runs the whole chain twice: once with the whole-file flag off and once with it on.
 */
#include "common/TestRegistry.h"

#include "common/StartedState.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class BadVxlInputTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        app = std::make_unique<StartedState>();
        app->settings.mktActivationEvergy = 83.1447;
    }

    void randomFilesOpenAndSave_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("size");
        for (const int code : {17, 18, 33}) {
            for (const int size : {3, 700, 1030, 300000}) {
                const QByteArray name = QByteArray::number(code) + " " + QByteArray::number(size);
                QTest::newRow(name.constData()) << code << size;
            }
        }
    }
    void randomFilesOpenAndSave()
    {
        QFETCH(int, modelCode);
        QFETCH(int, size);
        // Seeding from the row gives each row the same bytes on every run; model 18 with 700 bytes
        // always uses seed 18700.
        QRandomGenerator random(static_cast<quint32>(modelCode * 1000 + size));
        QByteArray content(size, '\0');
        for (char &byte : content)
            byte = static_cast<char>(random.bounded(256));
        const QString path = dir.filePath("random.vxl");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        for (const bool whole : {false, true}) {
            // Each pass gets a fresh record, so nothing read with the flag off carries into the
            // pass with it on.
            LoggerRecord record;
            QVERIFY(CreateModel(record, static_cast<quint16>(modelCode), app.get()));
            bool saved = false;
            VisitVxlModel(record, [&](auto &logger) {
                QVERIFY(logger.ReadFile(path, whole));
                logger.ToRecording(&record);
                logger.Statistics(&record, whole);
                logger.Reassess(&record);
                saved = logger.WriteFile(dir.filePath("saved.vxl"));
            });
            QVERIFY(saved);
            // However the bytes fall, the first channel holds at most half as many values as the
            // file has bytes, with a floor of 2: a 3-byte file allows 2 and a 1030-byte file
            // allows 515.
            QVERIFY(record.channelValues.first().size() <= qMax(2, size / 2));
        }
    }
};

TALVERIN_TEST(BadVxlInputTest)
#include "BadVxlInputTest.moc"
