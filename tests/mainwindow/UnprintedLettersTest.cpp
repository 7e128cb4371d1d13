#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"
#include "mainwindow/PluggedLogger.h"

#include "app/SettingsBits.h"
#include "dialogs/WindowFit.h"
#include "mainwindow/NoticeBar.h"
#include "tabs/FollowUps.h"
#include "ui_ConfigForm.h"
#include "useradmin/CUserAdmin.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// Thai, which no font of this computer prints, as the user's texts hold it: "ไทย".
const char kThai[] = u8"\u0E44\u0E17\u0E22";
// How a note names the letters it could not print, each once, in the order of the text.
const char kThaiLetters[] = u8"\"\u0E44\", \"\u0E17\", \"\u0E22\"";

// The act that writes a PDF, done on the window of the plugged logger.
using PdfAct = std::function<void(PluggedLogger &)>;

void SavePdf(PluggedLogger &logger)
{
    logger.ui->m_actionSavePdfFile->trigger();
}

void SaveAsPdf(PluggedLogger &logger)
{
    DialogAnswerer answers;
    answers.ChooseFile(logger.home.filePath("chosen.pdf"));
    logger.ui->m_actionSave_As->trigger();
    QCOMPARE(answers.Pending(), 0);
}

void SaveAutomatically(PluggedLogger &logger)
{
    logger.window.mainApp->settings.automtion = Automation::SavePdf;
    logger.window.followUps.Ask(*logger.window.mainApp->CurrentRecord(), FollowUps::AutoSave);
    logger.window.Timer();
}

void ExportBatch(PluggedLogger &logger)
{
    logger.ui->m_actionExportBatchPdf->trigger();
}

void Configure(PluggedLogger &logger)
{
    ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
    ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);
    QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
    QCOMPARE(logger.Bar()->value(), 75);
}

// A data file of the family whose TakMu description (offset 278, UTF-8) holds Thai.
QByteArray FileHoldingThai(quint16 model)
{
    VxlBuilder file = LoggerFileBuilder(model, "UP000001");
    file.U8(8, 0x02).U16(6, 0xFFFF).U16(model == 16 ? 330 : 288, 300);
    if (model == 16)
        file.Text(278, QByteArray("Kho ") + kThai);
    return OnVolume(file.Bytes());
}

} // namespace

Q_DECLARE_METATYPE(PdfAct)

// Every act that writes a PDF tells by one rule which letters of the user's texts it could not
// print: once, the letters first, so that the status line keeps them on a screen 1024 pixels wide
// and its tool tip shows the whole; and never of a text that its PDF does not print.
class UnprintedLettersTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void toldOnceLettersFirst_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<PdfAct>("act");
        QTest::addColumn<QString>("told");
        const QString description = "Description: " + QString::fromUtf8(kThaiLetters);
        const QString user = "Configured by: " + QString::fromUtf8(kThaiLetters);
        QTest::newRow("File > Save PDF") << "TakMu" << 16 << PdfAct(SavePdf) << description;
        QTest::newRow("Save As a PDF") << "TakMu" << 16 << PdfAct(SaveAsPdf) << description;
        QTest::newRow("automatic save")
            << "TakMu" << 16 << PdfAct(SaveAutomatically) << description;
        QTest::newRow("batch PDF export") << "TakMu" << 16 << PdfAct(ExportBatch) << description;
        QTest::newRow("Configure TakLcd") << "TakLcd" << 17 << PdfAct(Configure) << user;
        QTest::newRow("Configure TakLcdMu") << "TakLcdMu" << 18 << PdfAct(Configure) << user;
        QTest::newRow("Configure TakMu")
            << "TakMu" << 16 << PdfAct(Configure) << description + "; " + user;
        // The smart logger's PDF names its sensor, not who configured it.
        QTest::newRow("Configure oTub") << "oTub" << 33 << PdfAct(Configure) << QString();
    }
    void toldOnceLettersFirst()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(PdfAct, act);
        QFETCH(QString, told);
        PluggedLogger logger(label, FileHoldingThai(quint16(model)));
        MainWindow &window = logger.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FitWindowInto(&window, QRect(0, 0, 1024, 728));
        // The user who configures, logged in, a first name in Thai (typed before its field
        // refused it).
        UserRecord somchai = MakeUser("somchai", UserRecord::Admin, "Admin12");
        somchai.firstName = QString::fromUtf8(kThai);
        window.mainApp->settings.modeUAEnable = 1;
        window.userAdmin->enabled = true;
        window.userAdmin->users = {somchai};
        window.userAdmin->SetCurrentUser(0);

        QStringList shown;
        connect(logger.ui->statusBar, &QStatusBar::messageChanged, this,
                [&shown](const QString &message) { shown << message; });
        act(logger);
        if (QTest::currentTestFailed())
            return;
        QStringList telling;
        for (const QString &message : qAsConst(shown))
            if (message.contains(QString::fromUtf8(kThaiLetters)))
                telling << message;
        if (told.isEmpty()) {
            QVERIFY2(telling.isEmpty(), qPrintable(telling.join('\n')));
            return;
        }
        QVERIFY2(telling.size() == 1, qPrintable(shown.join('\n')));
        QVERIFY2(telling.first().startsWith(told + ':'), qPrintable(telling.first()));
        auto *bar = qobject_cast<NoticeBar *>(logger.ui->statusBar);
        QCOMPARE(bar->currentMessage(), telling.first());
        QVERIFY2(bar->ShownText().startsWith(told), qPrintable(bar->ShownText()));
        QCOMPARE(bar->toolTip(), telling.first());
    }
};

TALVERIN_TEST(UnprintedLettersTest)
#include "UnprintedLettersTest.moc"
