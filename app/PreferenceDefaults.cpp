/*
 * Fills a SettingsRecord with fixed defaults: SetDefaults sets the general preferences, then calls
 * SetTheme for the white theme and SetLogPdfDefaults for the report-graph values. ColorsOf holds
 * the three theme palettes as function-local statics. ApplyAtStart either runs the full defaults
 * on a record with no appVersion or repairs a black-on-black graph from the white palette.
 */
#include "app/PreferenceDefaults.h"

#include "app/LanguageSetting.h"
#include "app/SettingsBits.h"
#include "app/SettingsRecord.h"

#include <algorithm>

namespace {

constexpr int kGraphTab = 1;
constexpr int kAlarmStyleLines = 1;
// OR'd into dataStatus by SetDefaults, so this adds the default sections without clearing bits the
// record already has.
constexpr quint16 kDataDefaultSections = DataStatus::kSections | DataStatus::ColourBackground;
constexpr double kActivationEnergy = 83.1447;
constexpr int kCsvSemicolon = 1;
constexpr int kCsvDecimalPoint = 0;

struct ThemeColors
{
    QColor background;
    QColor curve;
    QColor curve2;
    QColor text;
    QColor grid;
};

// Returns a reference to a static palette. Any theme number other than grey and dark, including
// ThemeCustom, gets white, so a caller that must leave custom colours alone checks the theme
// first, as SetTheme does.
const ThemeColors &ColorsOf(int theme)
{
    static const ThemeColors white{QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 180, 0),
                                   QColor(0, 0, 0), QColor(230, 230, 230)};
    static const ThemeColors grey{QColor(230, 230, 230), QColor(0, 0, 0), QColor(0, 180, 0),
                                  QColor(0, 0, 0), QColor(204, 204, 204)};
    static const ThemeColors dark{QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 180, 0),
                                  QColor(200, 200, 200), QColor(76, 76, 76)};
    if (theme == PreferenceDefaults::ThemeGrey)
        return grey;
    if (theme == PreferenceDefaults::ThemeDark)
        return dark;
    return white;
}

// Only red, green and blue are compared; the alpha channel is ignored.
bool IsBlack(const QColor &color)
{
    return color.red() == 0 && color.green() == 0 && color.blue() == 0;
}

} // namespace

void PreferenceDefaults::SetDefaults(SettingsRecord *s)
{
    s->modeCelsius = true;
    s->automtion = Automation::SelectTab;
    s->autoSetTab = kGraphTab;
    s->alarmStyle = kAlarmStyleLines;
    s->zoomFitToScreen = false;
    s->showStatistics = false;
    s->showLegends = true;
    s->currentGraphTheme = ThemeWhite;
    // SetTheme writes the theme colours and also the alarm colours, line widths and text size.
    SetTheme(s, s->currentGraphTheme);
    SetLogPdfDefaults(s);
    PdfStatus::Set(s->pdfstatus, PdfStatus::AddData, true);
    PdfStatus::Set(s->pdfstatus, PdfStatus::OpenPdf, false);
    s->dataStatus |= kDataDefaultSections;
    s->mktActivationEvergy = kActivationEnergy;
    s->subFolder = 0;
    s->cal.calNbPoint = 0;
    s->rawData = false;
    s->extBrute = false;
    s->forceLcdOn = false;
    s->flagSoundEnable = false;
    // Both calibration tables are zeroed over their whole declared length, in line with calNbPoint
    // being 0.
    std::fill(std::begin(s->cal.calRef), std::end(s->cal.calRef), 0.0);
    std::fill(std::begin(s->cal.calLogg), std::end(s->cal.calLogg), 0.0);
    s->calRepLoggerPath.clear();
    s->calRepPdfPath.clear();
    s->calMergePathTemp.clear();
    s->calMergePathHum.clear();
    s->calMergePathFinal.clear();
    s->language = kLanguageEnglish;
    s->csvSepIndex = kCsvSemicolon;
    s->csvDecIndex = kCsvDecimalPoint;
}

void PreferenceDefaults::SetTheme(SettingsRecord *s, int theme)
{
    s->currentGraphTheme = theme;
    // For ThemeCustom or any other number, the background, curve, text and grid colours keep what
    // the record holds. The alarm colours and widths below are still reset for every theme.
    if (theme == ThemeWhite || theme == ThemeGrey || theme == ThemeDark) {
        const ThemeColors &colors = ColorsOf(theme);
        s->backgroundColor = colors.background;
        s->curveColor = colors.curve;
        s->curveColor2 = colors.curve2;
        s->textColor = colors.text;
        s->gridColor = colors.grid;
    }
    s->alarmHHColor = QColor(255, 0, 0);
    s->alarmHColor = QColor(255, 102, 102);
    s->alarmLColor = QColor(102, 102, 255);
    s->alarmLLColor = QColor(0, 0, 255);
    s->alarmWidthHH = 3;
    s->alarmWidthH = 2;
    s->alarmWidthL = 2;
    s->alarmWidthLL = 3;
    s->gridWidth = 1;
    s->textSize = 12;
    s->curveWidth = 3;
    s->curveWidth2 = 3;
}

void PreferenceDefaults::SetLogPdfDefaults(SettingsRecord *s)
{
    s->curveLogPdfWidth = 2;
    s->curveLog2PdfWidth = 2;
    s->curveLogPdfColor = QColor(127, 0, 127);
    s->curveLog2PdfColor = QColor(0, 180, 0);
    s->logPdfAlarmColorHH = QColor(255, 0, 0);
    s->logPdfAlarmColorH = QColor(255, 102, 102);
    s->logPdfAlarmColorL = QColor(102, 102, 255);
    s->logPdfAlarmColorLL = QColor(0, 0, 255);
    s->logPdfAlarmWidthHH = 1;
    s->logPdfAlarmWidthH = 1;
    s->logPdfAlarmWidthL = 1;
    s->logPdfAlarmWidthLL = 1;
}

QString PreferenceDefaults::ColorText(const QColor &color)
{
    // Example: QColor(0, 180, 0) gives "0,180,0"; alpha is not written.
    return QString("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// A first run gets every default. A black curve on a black background is
// unreadable: only those two colours return to their defaults.
bool PreferenceDefaults::ApplyAtStart(SettingsRecord *s)
{
    // An empty appVersion marks a record that was never saved. NameLegendByOne runs after
    // SetDefaults, which leaves both legend naming flags as they are.
    if (s->appVersion.isEmpty()) {
        SetDefaults(s);
        NameLegendByOne(s);
        return true;
    }
    // Only the background and first curve colours are restored. curveColor2, text and grid keep
    // their values, and currentGraphTheme is not changed.
    if (IsBlack(s->backgroundColor) && IsBlack(s->curveColor)) {
        const ThemeColors &colors = ColorsOf(ThemeWhite);
        s->backgroundColor = colors.background;
        s->curveColor = colors.curve;
        return true;
    }
    return false;
}

void PreferenceDefaults::NameLegendByOne(SettingsRecord *s)
{
    // When both flags are off, serial is turned on; when either is already on, nothing changes.
    if (!s->showLegendSerial && !s->showLegendDescription)
        s->showLegendSerial = true;
}
