/*
 * Sets the shared state's start settings, fills the home folder and the loggers' zone at the first
 * start, and maps between list positions and the record keys that the choice holds. The current
 * record and the selection live in RecordChoice as keys, so each index-returning method searches
 * the loggers list anew by key, and an index is valid only until the list changes. Rekey keeps the
 * choice and any pending server requests in step when a record's key changes.
 */
#include "app/AppState.h"

#include "app/CCipher.h"
#include "app/ComputerZone.h"
#include "app/LanguageSetting.h"
#include "loggers/LoggerVolume.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace {

// How many empty template buttons SetStartValues puts into the settings.
constexpr int kTemplateButtonCount = 30;
const QRectF kDefaultLegend(0.8, 0.0, 1.2, 0.4);
// The loggers' clock zone where the computer names none that is known.
const char *const kFallbackZone = "Europe/Paris";

} // namespace

AppState::AppState(UserStore *userStore) : userStore(userStore) {}

AppState::~AppState() = default;

void AppState::SetStartValues()
{
    settings.modeCelsius = true;
    settings.rawData = false;
    settings.extBrute = false;
    settings.forceLcdOn = false;
    settings.flagSoundEnable = false;
    settings.cal.calNbPoint = 0;
    std::fill(std::begin(settings.cal.calRef), std::end(settings.cal.calRef), 0.0);
    std::fill(std::begin(settings.cal.calLogg), std::end(settings.cal.calLogg), 0.0);
    settings.calRepLoggerPath.clear();
    settings.calRepPdfPath.clear();
    settings.calMergePathTemp.clear();
    settings.calMergePathHum.clear();
    settings.calMergePathFinal.clear();
    settings.flagAutoUpgradeDisable = false;
    settings.startButtonDelay = 12;
    settings.cal.calNbPointHum = 0;
    settings.plotLegendApplied = false;
    settings.plotLegendPosition = kDefaultLegend;
    settings.plotLegendCurrent = kDefaultLegend;
    settings.modeTemplateEnable = 0;
    settings.modeUAEnable = 0;
    settings.cipherKey = CCipher::DefaultKey;
    // Clearing first means a repeated call leaves exactly kTemplateButtonCount buttons instead of
    // appending more.
    settings.templateButtons.clear();
    for (int i = 0; i < kTemplateButtonCount; ++i)
        settings.templateButtons.append(TemplateButtonRecord());
}

bool AppState::SetHomeWhenUnset()
{
    // A stored home folder means the zone came from the store too, so both are left as they are
    // and the call succeeds.
    if (!settings.HomePath.isEmpty())
        return true;
    settings.HomePath = QDir::homePath();
    settings.timeZone = ComputerZone::Named(ComputerZone::OfComputer());
    // An empty name means the computer's zone is not one known here; the fallback is then set and
    // false returned so the first start can tell the user.
    if (!settings.timeZone.isEmpty())
        return true;
    settings.timeZone = kFallbackZone;
    return false;
}

void AppState::InitLanguageLabels()
{
    if (settings.language == kLanguageChinese)
        InitChineseLabels();
    else if (settings.language == kLanguageJapanese)
        InitJapaneseLabels();
}

LoggerRecord *AppState::CurrentRecord()
{
    const int index = CurrentIndex();
    // CurrentIndex returns -1 both for no current key and for a key no longer in the list, so the
    // list is indexed only for a found record.
    return index >= 0 ? &loggers[index] : nullptr;
}

const LoggerRecord *AppState::CurrentRecord() const
{
    const int index = CurrentIndex();
    return index >= 0 ? &loggers.at(index) : nullptr;
}

int AppState::CurrentIndex() const
{
    // An empty current key skips the search.
    return choice.Current().IsEmpty() ? -1 : IndexOfRecord(choice.Current());
}

void AppState::MakeCurrent(int index, RecordChoice::By by)
{
    // An index outside the list clears the current record with an empty key instead of failing.
    choice.MakeCurrent(
        index >= 0 && index < loggers.size() ? RecordKey::Of(loggers.at(index)) : RecordKey(), by);
}

QList<int> AppState::SelectedIndexes() const
{
    QList<int> indexes;
    for (const RecordKey &key : choice.Selected()) {
        const int index = IndexOfRecord(key);
        // A key whose record has left the list is skipped, so the result can be shorter than the
        // selection.
        if (index >= 0)
            indexes << index;
    }
    return indexes;
}

void AppState::SelectIndexes(const QList<int> &indexes)
{
    QList<RecordKey> keys;
    for (int index : indexes)
        if (index >= 0 && index < loggers.size())
            keys << RecordKey::Of(loggers.at(index));
    choice.Select(keys);
}

void AppState::Rekey(const RecordKey &before, const RecordKey &after)
{
    choice.Rekey(before, after);
    // requests is null when there is no downloader.
    if (requests)
        requests->Rekey(before, after);
}

LoggerRecord *AppState::FindRecord(const RecordKey &key, Lookup lookup)
{
    const int index = IndexOfRecord(key);
    if (index < 0)
        return nullptr;
    LoggerRecord &record = loggers[index];
    // Only a record with dataValid set is checked, and only for Connected: its data file must
    // still exist and its volume root must still be the same volume. A record without data, or any
    // record for Listed, is returned as found.
    if (lookup == Lookup::Connected && record.dataValid &&
        (!QFileInfo::exists(record.filePath) || !LoggerVolume::StillRoot(record.volumeRoot)))
        return nullptr;
    return &record;
}

int AppState::IndexOfRecord(const RecordKey &key) const
{
    for (int i = 0; i < loggers.size(); ++i) {
        // Linear search; the first record that the key names wins.
        if (key.Names(loggers.at(i)))
            return i;
    }
    return -1;
}

int AppState::FirstShowable() const
{
    for (int i = 0; i < loggers.size(); ++i)
        if (!loggers.at(i).passwordPending)
            return i;
    return -1;
}

bool AppState::IsLoggerConnected(quint16 modelCode) const
{
    for (const LoggerRecord &record : loggers) {
        if (record.dataValid && record.modelCode == modelCode)
            return true;
    }
    return false;
}
