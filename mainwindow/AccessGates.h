#pragma once

#include "app/AccessRights.h"

class DebugTab;
class ProductionTab;
class Ui_MainWindow;
class UsersTab;

// The window's tabs that own their widgets.
struct WindowTabs
{
    UsersTab *users = nullptr;
    ProductionTab *production = nullptr;
    DebugTab *debug = nullptr;
};

// Enables the window's routes by the rights: those the rights alone decide, and those the
// window enables by the logger's state, which the rights can only take away.
void ApplyAccessRights(Ui_MainWindow *ui, const WindowTabs &tabs, const AccessRights &rights);
