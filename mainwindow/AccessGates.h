#pragma once

#include "app/AccessRights.h"

class Ui_MainWindow;

// Enables the window's routes by the rights: those the rights alone decide, and those the
// window enables by the logger's state, which the rights can only take away.
void ApplyAccessRights(Ui_MainWindow *ui, const AccessRights &rights);
