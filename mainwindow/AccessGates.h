/*
 * Holds pointers to the window's tabs, each null until set; the tab classes are only declared
 * here.
 */
#pragma once

class CalibrationTab;
class ConfigTab;
class DebugTab;
class GraphTab;
class ProductionTab;
class TemplateTab;
class UsersTab;

// The window's tabs that own their widgets.
struct WindowTabs
{
    ConfigTab *config = nullptr;
    UsersTab *users = nullptr;
    ProductionTab *production = nullptr;
    DebugTab *debug = nullptr;
    CalibrationTab *calibration = nullptr;
    GraphTab *graph = nullptr;
    TemplateTab *templates = nullptr;
};
