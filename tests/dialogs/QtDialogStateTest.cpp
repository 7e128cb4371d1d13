#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/TestRegistry.h"
#include "common/Watchdog.h"

#include "dialogs/QtDialogs.h"
#include "platform/QtDialogState.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Where a FIFO stands at the name of Qt's dialog state file.
enum class Place
{
    SystemFolder,  // a system configuration folder (XDG_CONFIG_DIRS)
    UserFolder,    // the user's configuration folder (XDG_CONFIG_HOME)
    ProgramFolder, // the program's own folder for it
};

// Each kind of Qt dialog a window opens, cancelled by the answerer.
using Road = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Road)

// Every file and colour dialog opens, and remembers where it was, with a FIFO at the name of Qt's
// dialog state file in each folder Qt would look in: the system's configuration folders and the
// user's are never read, and the program's own moves the FIFO aside.
class QtDialogStateTest : public QObject
{
    Q_OBJECT

    QTemporaryDir systemFolder;
    QTemporaryDir chosen;

    static QString UserFolderFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               "/QtProject.conf";
    }

private slots:
    void dialogOpens_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<Place>("place");
        const QString folder = QDir::tempPath();
        const QList<QPair<const char *, Road>> roads = {
            {"open file", [=] { QtDialogs::OpenFile(nullptr, "Open", folder, "*.vxl"); }},
            {"open files", [=] { QtDialogs::OpenFiles(nullptr, "Open", folder, "*.vxl"); }},
            {"save file", [=] { QtDialogs::SaveFile(nullptr, "Save", folder, "*.vxl"); }},
            {"folder", [=] { QtDialogs::Folder(nullptr, "Folder", folder); }},
            {"color", [] { QtDialogs::Color(Qt::red, nullptr); }},
        };
        const QList<QPair<const char *, Place>> places = {
            {"system folder", Place::SystemFolder},
            {"user folder", Place::UserFolder},
            {"program folder", Place::ProgramFolder},
        };
        for (const auto &road : roads) {
            for (const auto &place : places) {
                QTest::addRow("%s, FIFO in the %s", road.first, place.first)
                    << road.second << place.second;
            }
        }
    }

    void dialogOpens()
    {
        QFETCH(Road, road);
        QFETCH(Place, place);
        QVERIFY(QDir().mkpath(QFileInfo(QtDialogState::FileName()).path()));
        const QString fifo = place == Place::SystemFolder ? systemFolder.filePath("QtProject.conf")
                             : place == Place::UserFolder ? UserFolderFile()
                                                          : QtDialogState::FileName();
        QVERIFY(Entries::RemoveAt(fifo));
        QVERIFY(Entries::PlaceFifo(fifo));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemFolder.path()));
        DialogAnswerer answerer;
        answerer.Next<QDialog>([](QDialog *dialog) { dialog->reject(); });
        {
            const Watchdog watchdog(QTest::currentDataTag(), 20);
            road();
        }
        qunsetenv("XDG_CONFIG_DIRS");
        if (place != Place::ProgramFolder)
            QVERIFY(Entries::RemoveAt(fifo));
        QCOMPARE(answerer.Pending(), 0);
        if (place == Place::ProgramFolder)
            QVERIFY(QFileInfo(QtDialogState::FileName() + ".damaged").exists());
    }

    // The folder a file was chosen in is kept in the program's folder, for the next start.
    void folderRemembered()
    {
        const QString file = chosen.filePath("chosen.vxl");
        QVERIFY(Entries::PlaceFile(file, "x"));
        DialogAnswerer answerer;
        answerer.ChooseFile(file);
        QCOMPARE(QtDialogs::OpenFile(nullptr, "Open", chosen.path(), "*.vxl"), file);
        const QSettings state(QtDialogState::FileName(), QSettings::IniFormat);
        QCOMPARE(state.value("FileDialog/lastVisited").toUrl().toLocalFile(), chosen.path());
        QVERIFY(!QFileInfo::exists(UserFolderFile()));
    }
};

TALVERIN_TEST(QtDialogStateTest)
#include "QtDialogStateTest.moc"
