#include "common/TestRegistry.h"

#include "platform/UnicodeFonts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void Touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// The Unicode TrueType fonts of the reports, found among the system's font folders.
class UnicodeFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstCompleteSetWins_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("regular");
        QTest::newRow("Liberation in sub-folders")
            << QStringList{"a/LiberationMono-Regular.ttf", "a/LiberationMono-Bold.ttf",
                           "b/LiberationSerif-Italic.ttf", "c/DejaVuSans.ttf",
                           "c/DejaVuSans-Bold.ttf",        "c/DejaVuSerif.ttf"}
            << "a/LiberationMono-Regular.ttf";
        QTest::newRow("Liberation without italic")
            << QStringList{"a/LiberationMono-Regular.ttf", "a/LiberationMono-Bold.ttf",
                           "c/DejaVuSans.ttf", "c/DejaVuSans-Bold.ttf", "c/DejaVuSerif.ttf"}
            << "c/DejaVuSans.ttf";
        QTest::newRow("no complete set")
            << QStringList{"a/LiberationMono-Regular.ttf", "c/DejaVuSans-Bold.ttf"} << QString();
    }

    void firstCompleteSetWins()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, regular);
        QTemporaryDir folder;
        for (const QString &file : files)
            Touch(folder.filePath(file));
        const UnicodeFonts fonts = UnicodeFonts::Find({folder.path()});
        QCOMPARE(fonts.IsComplete(), !regular.isEmpty());
        QCOMPARE(fonts.regular, regular.isEmpty() ? QString() : folder.filePath(regular));
    }

    // build.sh installs Liberation and DejaVu: the reports find them.
    void installedFontsFound() { QVERIFY(UnicodeFonts::Installed().IsComplete()); }
};

TALVERIN_TEST(UnicodeFontsTest)
#include "UnicodeFontsTest.moc"
