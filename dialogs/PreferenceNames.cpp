/*
 * Turns a stored settings key into the tab and label the preferences dialog shows for it. kNames
 * pairs each key with untranslated source texts that QT_TRANSLATE_NOOP marks for extraction under
 * the CSettings context. PreferenceName scans the table, translates the tab and label at call
 * time, strips the trailing punctuation from the label and joins the two with " > ". A key the
 * table does not hold is returned unchanged. Several keys share one label, such as a colour and
 * its width, so distinct keys can give the same name.
 */
#include "dialogs/PreferenceNames.h"

#include <QCoreApplication>

namespace {

// key must equal the stored name exactly, case included; tab and label hold source texts, not
// translated ones.
struct Named
{
    const char *key;
    const char *tab;
    const char *label;
};

// The texts are the dialog's own: they share its translations.
const char *const kGeneral = QT_TRANSLATE_NOOP("CSettings", "General");
// Texts used by several rows are declared once, so each is one source string with one translation.
const char *const kGraph = QT_TRANSLATE_NOOP("CSettings", "Graph");
const char *const kData = QT_TRANSLATE_NOOP("CSettings", "Data");
const char *const kPdf = QT_TRANSLATE_NOOP("CSettings", "PDF");
const char *const kCurve = QT_TRANSLATE_NOOP("CSettings", "Curve");
const char *const kCurve2 = QT_TRANSLATE_NOOP("CSettings", "Curve #2");
const char *const kVeryHigh = QT_TRANSLATE_NOOP("CSettings", "Very high alarm");
const char *const kHigh = QT_TRANSLATE_NOOP("CSettings", "High alarm");
const char *const kLow = QT_TRANSLATE_NOOP("CSettings", "Low alarm");
const char *const kVeryLow = QT_TRANSLATE_NOOP("CSettings", "Very low alarm");
const char *const kText = QT_TRANSLATE_NOOP("CSettings", "Text");
const char *const kGrid = QT_TRANSLATE_NOOP("CSettings", "Grid");
const char *const kTimeZone = QT_TRANSLATE_NOOP("CSettings", "Time Zone:");

// When a key appears in more than one row, the first row wins; the order of the rows matters for
// nothing else.
const Named kNames[] = {
    {"HomePath", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Home Path")},
    {"subFolder", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Create sub-folder by:")},
    {"language", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Language:")},
    {"timeZone", kGeneral, kTimeZone},
    {"GMT", kGeneral, kTimeZone},
    {"modeCelsius", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Temperature Unit:")},
    {"csvSepIndex", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Excel CSV Separator:")},
    {"csvDecIndex", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Excel Decimal:")},
    {"mktActivationEvergy", kGeneral,
     QT_TRANSLATE_NOOP("CSettings", "MKT Activation Energy (kJ/mol):")},
    {"startButtonDelay", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Start Button Delay (sec.)")},
    {"flagSoundEnable", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Sound Enable")},
    {"flagAutoUpgradeDisable", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Auto. Upgrade Disable")},
    {"modeTemplateEnable", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Template Button Module")},
    {"modeCalUpdateEnable", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Calibration Update Module")},
    {"modeCalDateUpdateEnable", kGeneral,
     QT_TRANSLATE_NOOP("CSettings", "Calibration Date Update Module")},
    {"modeUAEnable", kGeneral, QT_TRANSLATE_NOOP("CSettings", "21CFR part 11")},
    {"automtion", kGeneral, QT_TRANSLATE_NOOP("CSettings", "On Logger Detection")},
    {"autoSetTab", kGeneral, QT_TRANSLATE_NOOP("CSettings", "Set Tab")},
    {"backgroundColor", kGraph, QT_TRANSLATE_NOOP("CSettings", "Background")},
    {"curveColor", kGraph, kCurve},
    {"curveWidth", kGraph, kCurve},
    {"curveColor2", kGraph, kCurve2},
    {"curveWidth2", kGraph, kCurve2},
    {"alarmHHColor", kGraph, kVeryHigh},
    {"alarmWidthHH", kGraph, kVeryHigh},
    {"alarmHColor", kGraph, kHigh},
    {"alarmWidthH", kGraph, kHigh},
    {"alarmLColor", kGraph, kLow},
    {"alarmWidthL", kGraph, kLow},
    {"alarmLLColor", kGraph, kVeryLow},
    {"alarmWidthLL", kGraph, kVeryLow},
    {"textColor", kGraph, kText},
    {"textSize", kGraph, kText},
    {"gridColor", kGraph, kGrid},
    {"gridWidth", kGraph, kGrid},
    {"currentGraphTheme", kGraph, QT_TRANSLATE_NOOP("CSettings", "Theme")},
    {"alarmStyle", kGraph, QT_TRANSLATE_NOOP("CSettings", "Style Lines")},
    {"zoomFitToScreen", kGraph, QT_TRANSLATE_NOOP("CSettings", "Zoom fit to screen")},
    {"showStatistics", kGraph, QT_TRANSLATE_NOOP("CSettings", "Show Statistics")},
    {"showStatisticsTable", kGraph, QT_TRANSLATE_NOOP("CSettings", "Show Statistics Table")},
    {"showLegends", kGraph, QT_TRANSLATE_NOOP("CSettings", "Show legends")},
    {"showLegendSerial", kGraph, QT_TRANSLATE_NOOP("CSettings", "Serial Number (multi-link)")},
    {"showLegendDescription", kGraph, QT_TRANSLATE_NOOP("CSettings", "Description")},
    {"dataStatus", kData, QT_TRANSLATE_NOOP("CSettings", "Data Options:")},
    {"curveLogPdfColor", kPdf, kCurve},
    {"curveLogPdfWidth", kPdf, kCurve},
    {"curveLog2PdfColor", kPdf, kCurve2},
    {"curveLog2PdfWidth", kPdf, kCurve2},
    {"logPdfAlarmColorHH", kPdf, kVeryHigh},
    {"logPdfAlarmWidthHH", kPdf, kVeryHigh},
    {"logPdfAlarmColorH", kPdf, kHigh},
    {"logPdfAlarmWidthH", kPdf, kHigh},
    {"logPdfAlarmColorL", kPdf, kLow},
    {"logPdfAlarmWidthL", kPdf, kLow},
    {"logPdfAlarmColorLL", kPdf, kVeryLow},
    {"logPdfAlarmWidthLL", kPdf, kVeryLow},
    {"pdfstatus", kPdf, QT_TRANSLATE_NOOP("CSettings", "PDF Options.")},
};

// Translation happens at each call, so a language switched while the program runs shows in the
// next name. The context must stay "CSettings", or the lookups miss the dialog's translations.
QString Translated(const char *text)
{
    return QCoreApplication::translate("CSettings", text);
}

// A label as a name: without the colon or full stop the dialog puts after it.
QString Bare(QString label)
{
    // Trimming first lets the loop reach a mark that is followed by spaces.
    label = label.trimmed();
    // 0xFF1A is the fullwidth colon that CJK translations use. The loop also strips repeated
    // marks, so "PDF Options." becomes "PDF Options".
    while (label.endsWith(':') || label.endsWith(QChar(0xFF1A)) || label.endsWith('.'))
        label.chop(1);
    // The second trim removes a space left before the colon, so "Home Path :" becomes "Home Path".
    return label.trimmed();
}

} // namespace

// This is a linear search over the table; for example, "showLegends" gives "Graph > Show legends".
QString PreferenceName(const QString &key)
{
    for (const Named &named : kNames) {
        if (key == QLatin1String(named.key))
            return Translated(named.tab) + " > " + Bare(Translated(named.label));
    }
    // The unknown key is returned as it is, untranslated.
    return key;
}
