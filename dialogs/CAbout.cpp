/*
 * Fills the about box's labels once, at construction: application name, a tagline, a company link
 * that opens in the system browser, the logo, the version, and an emptied firmware line.
 */
#include "dialogs/CAbout.h"

#include "dialogs/DialogTitle.h"
#include "dialogs/WindowFit.h"
#include "ui_CAbout.h"

namespace {

const char *const kWebSite = "https://www.talverin.com";

} // namespace

// The opener does not become the parent: the about box is a window of its own.
CAbout::CAbout(QWidget *) : QDialog(nullptr), ui(new Ui::CAbout)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(DialogTitle());
    ui->m_labelAppName->setText(kApplicationName);
    ui->m_labelDevName->setText(
        tr("Made for the people who keep goods cold, by the Talverin team."));
    // Width 0 with a space fill pads nothing, so the name goes into the anchor as given.
    ui->m_labelCompanyName->setText(QString("<a href=\"%1\">").arg(kWebSite) +
                                    QString("%1").arg("Talverin", 0, QChar(' ')) + "</a>");
    ui->m_labelCompanyName->setTextFormat(Qt::RichText);
    // Without browser interaction and external links, the rich-text anchor would show but a click
    // would open nothing.
    ui->m_labelCompanyName->setTextInteractionFlags(Qt::TextBrowserInteraction);
    ui->m_labelCompanyName->setOpenExternalLinks(true);
    ui->m_labelLogo->setPixmap(QPixmap(":/Pictures/logo-talverin2016.jpg"));
    ui->m_labelFirmwareVersion->clear();
    ui->m_labelVersion->setText(tr("Version:") +
                                QString(" %1").arg(TALVERIN_VERSION, 0, QChar(' ')));
}

// Defined here, where Ui::CAbout is complete, so the unique_ptr can delete it.
CAbout::~CAbout() = default;
