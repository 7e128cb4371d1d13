#pragma once

#include <QList>
#include <QString>

// A mounted volume: its root folder and its label.
struct Volume
{
    QString root;
    QString label;
};

// The mounted volumes of this computer. When TALVERIN_VOLUMES_DIR is set, each
// sub-folder of that folder stands for one volume labelled with the folder's name.
class Volumes
{
public:
    static QList<Volume> Mounted();
    static QString Label(const QString &root);
};
