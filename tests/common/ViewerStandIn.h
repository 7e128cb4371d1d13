#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop's viewer: keeps the files it is asked to open.
class ViewerStandIn : public QObject
{
    Q_OBJECT

public:
    ViewerStandIn() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~ViewerStandIn() override { QDesktopServices::unsetUrlHandler("file"); }

    QStringList opened;

public slots:
    void Open(const QUrl &url) { opened << url.toLocalFile(); }
};
