#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The files of a folder by name, each with its content.
using Files = QMap<QString, QByteArray>;
