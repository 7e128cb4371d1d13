#pragma once

#include <QColor>
#include <QString>

struct SettingsRecord;

// Fixed preference values: the defaults of the whole preferences, the three
// graph themes and the report-graph defaults.
class PreferenceDefaults
{
public:
    enum Theme
    {
        ThemeCustom = 0,
        ThemeWhite = 1,
        ThemeGrey = 2,
        ThemeDark = 3
    };

    static void SetDefaults(SettingsRecord *settings);
    static void SetTheme(SettingsRecord *settings, int theme);
    static void SetLogPdfDefaults(SettingsRecord *settings);
    // "r,g,b" in decimal, for the colour buttons' style sheets.
    static QString ColorText(const QColor &color);
    // Applied at every start; returns true when the record changed and must be saved.
    static bool ApplyAtStart(SettingsRecord *settings);
    // The graph's legend names loggers by serial or by description: by serial when the record
    // names neither, from the first start on.
    static void NameLegendByOne(SettingsRecord *settings);
};
