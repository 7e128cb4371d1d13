#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

// Qt's file and colour dialogs, as every window opens them: each is built only once the way to
// Qt's state file is clear (QtDialogState::ClearWay), since the dialog reads that file whole as
// it is built. No other code builds one.
namespace QtDialogs {

// QFileDialog::getOpenFileName.
QString OpenFile(QWidget *parent, const QString &caption, const QString &folder,
                 const QString &filter);
// QFileDialog::getOpenFileNames.
QStringList OpenFiles(QWidget *parent, const QString &caption, const QString &folder,
                      const QString &filter);
// QFileDialog::getSaveFileName.
QString SaveFile(QWidget *parent, const QString &caption, const QString &offered,
                 const QString &filter);
// QFileDialog::getExistingDirectory, showing folders only and never resolving a link.
QString Folder(QWidget *parent, const QString &caption, const QString &folder);
// QColorDialog::getColor, without a title of its own.
QColor Color(const QColor &initial, QWidget *parent);

} // namespace QtDialogs
