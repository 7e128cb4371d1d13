/*
 * Sets up the file-services object; its QObject parent is its only state.
 */
#include "app/CFile.h"

CFile::CFile(QObject *parent) : QObject(parent) {}
