#include "app/SecondInstance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

QString AlreadyRunningText()
{
    return QCoreApplication::translate("SecondInstance", "Talverin Manager is already running.");
}

void ReportAlreadyRunning(bool withMessageBox)
{
    const QString text = AlreadyRunningText();
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    if (withMessageBox)
        QMessageBox::warning(nullptr, QString("%1 %2").arg("Talverin Manager", TALVERIN_VERSION),
                             text);
}

bool HasScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}
