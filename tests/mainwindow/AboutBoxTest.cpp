/*
 * Opens the about box through the main window's About action and checks its version and firmware
 * labels, company link, logo, title, window flags and release history. The DialogAnswerer callback
 * copies what it reads into locals and closes the dialog, so every check runs after trigger
 * returns. A Pending count of 0 shows the dialog was shown and answered. The history must hold one
 * release per line, each well formed and in date order.
 */
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"

#include "dialogs/CAbout.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

// The about box opened from the window: version line, links, logo and release history.
class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void aboutShowsTheVersionAndTheHistory()
    {
        MainWindow window;
        QString version;
        QString title;
        QString firmware;
        QString history;
        bool linkOpens = false;
        bool logoShown = false;
        Qt::WindowFlags flags;
        DialogAnswerer answers;
        // Runs when a CAbout dialog appears; the dialog must be closed here or trigger would not
        // return.
        answers.Next<CAbout>([&](CAbout *about) {
            version = about->findChild<QLabel *>("m_labelVersion")->text();
            firmware = about->findChild<QLabel *>("m_labelFirmwareVersion")->text();
            const auto *company = about->findChild<QLabel *>("m_labelCompanyName");
            // The company label must open links itself and be an https anchor ending with the
            // company name.
            linkOpens = company->openExternalLinks() &&
                        company->text().startsWith("<a href=\"https://") &&
                        company->text().endsWith(">Talverin</a>");
            logoShown =
                !about->findChild<QLabel *>("m_labelLogo")->pixmap(Qt::ReturnByValue).isNull();
            history = about->findChild<QTextEdit *>("m_textEditUpdate")->toPlainText();
            title = about->windowTitle();
            flags = about->windowFlags();
            about->close();
        });
        window.Form()->m_actionAbout->trigger();
        // Zero pending answers means the callback ran.
        QCOMPARE(answers.Pending(), 0);

        QCOMPARE(version, QString("Version: 1.20.10"));
        QCOMPARE(title, QString("Talverin Manager 1.20.10"));
        QVERIFY(firmware.isEmpty());
        QVERIFY(linkOpens);
        QVERIFY(logoShown);
        // The dialog shows neither a context-help nor a maximize button.
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

        // Lines may be split by a newline or by the Unicode line separator U+2028, which plain
        // text from a QTextEdit can contain.
        const QStringList lines = history.split(QRegularExpression("[\\n\\x{2028}]"));
        // Each line needs a version of one digit and two two-digit parts, " - ", a month/day/year
        // date and a colon followed by text.
        const QRegularExpression form(R"(^(\d\.\d\d\.\d\d) - (\d\d/\d\d/\d{4}): \S.*$)");
        QDate previous;
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = form.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            const QDate released = QDate::fromString(match.captured(2), "MM/dd/yyyy");
            // Equal dates pass; only a date earlier than the line before fails.
            QVERIFY2(released.isValid() && !(released < previous), qPrintable(line));
            previous = released;
        }
        // The oldest and newest entries are pinned, the newest with the version shown in the
        // labels.
        QVERIFY(lines.first().startsWith("1.05.24 - 10/07/2017: "));
        QVERIFY(lines.last().startsWith("1.20.10 - 05/18/2020: "));
    }
};

TALVERIN_TEST(AboutBoxTest)
#include "AboutBoxTest.moc"
