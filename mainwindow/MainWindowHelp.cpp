/*
 * Help menu actions, each opening a documentation PDF with the desktop's handler. The model guides
 * and the user guide join a fixed server prefix to a relative path. The production tab's guide is
 * fetched instead from the address that ServerAddress::Get returns.
 */
#include "mainwindow/MainWindow.h"

#include "platform/Desktop.h"
#include "platform/ServerAddress.h"

namespace {

// The brand's documentation server; the production guide lives on the maker's server.
const char *const kDocumentationServer = "https://www.talverin.com/";

void OpenDocument(const QString &path)
{
    // The path is appended straight after the prefix, so each path must be relative and have no
    // leading slash.
    Desktop::OpenUrl(kDocumentationServer + path);
}

} // namespace

void MainWindow::on_m_actionUserGuide_triggered()
{
    OpenDocument("media/pdf/instructions-talverin-manager.pdf");
}

void MainWindow::on_m_actionHelpUJar11_triggered()
{
    OpenDocument("media/pdf/instructions-ujar11.pdf");
}

void MainWindow::on_m_actionHelpUJar36_triggered()
{
    OpenDocument("media/pdf/instructions-ujar36.pdf");
}

void MainWindow::on_m_actionHelpPendraSu_triggered()
{
    OpenDocument("media/pdf/pendra-su.pdf");
}

void MainWindow::on_m_actionHelpPendraMu_triggered()
{
    OpenDocument("media/pdf/pendra-mu.pdf");
}

void MainWindow::on_m_actionHelpPendraMuTH_triggered()
{
    OpenDocument("media/pdf/pendra-mu-th.pdf");
}

void MainWindow::on_m_actionHelpPendraRu_triggered()
{
    OpenDocument("media/pdf/pendra-ru.pdf");
}

void MainWindow::on_m_actionHelpPendraRuTH_triggered()
{
    OpenDocument("media/pdf/pendra-ru-th.pdf");
}

void MainWindow::on_m_actionHelpProductionTab_triggered()
{
    // Uses the configured server address rather than the fixed prefix; the path supplies its own
    // leading slash.
    Desktop::OpenUrl(ServerAddress::Get() + "/doc/VorixManagerProductionEn.pdf");
}
