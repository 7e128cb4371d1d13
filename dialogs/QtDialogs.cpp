/*
 * Each wrapper calls QtDialogState::ClearWay and then the matching static Qt dialog, and returns
 * Qt's result untouched. For the file dialogs a cancel gives an empty string or an empty list, and
 * for the colour dialog it gives an invalid QColor, so callers test for those.
 */
#include "dialogs/QtDialogs.h"

#include "platform/QtDialogState.h"

#include <QColorDialog>
#include <QFileDialog>

QString QtDialogs::OpenFile(QWidget *parent, const QString &caption, const QString &folder,
                            const QString &filter)
{
    QtDialogState::ClearWay();
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QStringList QtDialogs::OpenFiles(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter)
{
    QtDialogState::ClearWay();
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

QString QtDialogs::SaveFile(QWidget *parent, const QString &caption, const QString &offered,
                            const QString &filter)
{
    QtDialogState::ClearWay();
    return QFileDialog::getSaveFileName(parent, caption, offered, filter);
}

QString QtDialogs::Folder(QWidget *parent, const QString &caption, const QString &folder)
{
    QtDialogState::ClearWay();
    // DontResolveSymlinks returns a folder reached through a link under the linked path, not under
    // its target.
    return QFileDialog::getExistingDirectory(
        parent, caption, folder, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QColor QtDialogs::Color(const QColor &initial, QWidget *parent)
{
    QtDialogState::ClearWay();
    return QColorDialog::getColor(initial, parent, QString());
}
