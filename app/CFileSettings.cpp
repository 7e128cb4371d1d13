#include "app/CFile.h"

#include "app/CCipher.h"
#include "app/LanguageSetting.h"
#include "app/PasswordHash.h"
#include "app/PreferenceDefaults.h"
#include "app/SettingsBits.h"
#include "app/SettingsRecord.h"
#include "platform/SettingsStore.h"
#include "platform/SettingsValues.h"

#include <QtDebug>
#include <QtMath>
#include <limits>
#include <optional>
#include <utility>

namespace {

const QString kAppVersion = QStringLiteral(TALVERIN_VERSION);
const QString kLegacyVersion = QStringLiteral("1.04.79");
constexpr double kDefaultActivationEnergy = 83.1447;
constexpr int kMaxStartButtonDelay = 12;
constexpr qint32 kMinCurveWidth = 1;
constexpr qint32 kMaxWidth = 99;
constexpr qint32 kMinTextSize = 8;
constexpr qint32 kMaxTextSize = 20;
constexpr qint32 kLastTheme = 3;
constexpr qint32 kAlarmStyleLines = 1;
constexpr qint32 kAlarmStyleFilled = 2;
constexpr qint32 kLastTab = 2;
constexpr qint32 kLastCsvSeparator = 3;
constexpr qint32 kLastCsvDecimal = 1;

// An int member that the store keeps as an unsigned number.
struct Unsigned
{
    qint32 &value;
};

QString ButtonKey(const char *name, int index)
{
    return QString("%1%2").arg(QLatin1String(name)).arg(index);
}

// Typed reads of the stored values that turn a missing or malformed value into the
// given fallback; the keys of the values that are no plain text or number, or that do not parse
// as the number or flag their member holds, are collected.
class StoreReader
{
public:
    explicit StoreReader(const QVariantMap &values) : values(values) {}

    bool Contains(const QString &key) const { return values.contains(key); }
    const QStringList &Dropped() const { return dropped; }

    QString Text(const QString &key) const { return Plain(key).toString(); }

    qint32 Int(const QString &key, qint32 fallback) const
    {
        return Bounded(key, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())
            .value_or(fallback);
    }

    // Accepts an unsigned value as well as the same bits written as a signed number.
    quint32 UInt32(const QString &key, quint32 fallback) const
    {
        const std::optional<qint64> number =
            Bounded(key, std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max());
        return number ? quint32(*number) : fallback;
    }

    std::optional<quint64> UInt64(const QString &key) const
    {
        const QVariant value = Plain(key);
        bool ok = false;
        const quint64 number = value.toString().trimmed().toULongLong(&ok, 0);
        if (!ok)
            Drop(key, value);
        return ok ? std::optional<quint64>(number) : std::nullopt;
    }

    bool Bool(const QString &key, bool fallback) const
    {
        const QVariant value = Plain(key);
        if (value.type() == QVariant::Bool)
            return value.toBool();
        const QString text = value.toString().trimmed().toLower();
        if (text == "true" || text == "1")
            return true;
        if (text == "false" || text == "0")
            return false;
        Drop(key, value);
        return fallback;
    }

    double Double(const QString &key, double fallback) const
    {
        const QVariant value = Plain(key);
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok && qIsFinite(number))
            return number;
        Drop(key, value);
        return fallback;
    }

    // Colours are kept as their packed RGB value and always rebuilt opaque.
    QColor Color(const QString &key) const
    {
        const QRgb rgb = UInt32(key, 0);
        return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }

    std::optional<QRectF> Rect(const QString &key) const
    {
        const QVariant value = values.value(key);
        if (value.type() != QVariant::RectF && value.type() != QVariant::Rect) {
            Drop(key, value);
            return std::nullopt;
        }
        const QRectF rect = value.toRectF();
        if (!qIsFinite(rect.x()) || !qIsFinite(rect.y()) || !qIsFinite(rect.width()) ||
            !qIsFinite(rect.height()))
            return std::nullopt;
        return rect;
    }

private:
    QVariant Plain(const QString &key) const
    {
        const QVariant value = values.value(key);
        if (SettingsValues::IsPlain(value))
            return value;
        Drop(key, value);
        return QVariant();
    }

    void Drop(const QString &key, const QVariant &value) const
    {
        if (value.isValid() && !dropped.contains(key))
            dropped.append(key);
    }

    // A whole number from min to max; a stored value that is none is damaged.
    std::optional<qint64> Bounded(const QString &key, qint64 min, qint64 max) const
    {
        const QVariant value = Plain(key);
        bool ok = value.type() != QVariant::Double && value.type() != QVariant::Bool;
        const qint64 number = ok ? value.toLongLong(&ok) : 0;
        if (ok && number >= min && number <= max)
            return number;
        Drop(key, value);
        return std::nullopt;
    }

    const QVariantMap &values;
    mutable QStringList dropped;
};

// Reads the members from the stored values; with presentOnly, only those whose key is there.
class Loader
{
public:
    explicit Loader(const StoreReader &reader, bool presentOnly = false)
        : reader(reader), presentOnly(presentOnly)
    {
    }
    template <class Member> void operator()(const char *key, Member &&member) const
    {
        if (!presentOnly || reader.Contains(key))
            Read(key, std::forward<Member>(member));
    }

private:
    void Read(const char *key, QString &member) const { member = reader.Text(key); }
    void Read(const char *key, bool &member) const { member = reader.Bool(key, false); }
    void Read(const char *key, qint32 &member) const { member = reader.Int(key, 0); }
    void Read(const char *key, double &member) const { member = reader.Double(key, 0.0); }
    void Read(const char *key, QColor &member) const { member = reader.Color(key); }
    void Read(const char *key, quint8 &member) const { member = quint8(reader.Int(key, 0) & 0xFF); }
    void Read(const char *key, quint16 &member) const
    {
        member = quint16(reader.Int(key, 0) & 0xFFFF);
    }
    void Read(const char *key, Unsigned member) const
    {
        member.value = qint32(reader.UInt32(key, 0));
    }

    const StoreReader &reader;
    const bool presentOnly;
};

// Hands the members to a store (QSettings, or a ValueMap) as the store keeps them.
template <class Store> class Saver
{
public:
    explicit Saver(Store &store) : store(store) {}
    void operator()(const char *key, const QString &member) const { store.setValue(key, member); }
    void operator()(const char *key, bool member) const { store.setValue(key, member); }
    void operator()(const char *key, qint32 member) const { store.setValue(key, member); }
    void operator()(const char *key, double member) const { store.setValue(key, member); }
    void operator()(const char *key, const QColor &member) const
    {
        store.setValue(key, uint(member.rgb()));
    }
    void operator()(const char *key, quint8 member) const { store.setValue(key, int(member)); }
    void operator()(const char *key, quint16 member) const { store.setValue(key, int(member)); }
    void operator()(const char *key, Unsigned member) const
    {
        store.setValue(key, quint32(member.value));
    }

private:
    Store &store;
};

// The values a store would be given, by key.
struct ValueMap
{
    QVariantMap values;
    void setValue(const QString &key, const QVariant &value) { values.insert(key, value); }
};

// The members stored under their own name with no rule of their own, in store order.
template <class Visit> void VisitPlainMembers(SettingsRecord &s, const Visit &visit)
{
    visit("HomePath", s.HomePath);
    visit("language", s.language);
    visit("modeCelsius", s.modeCelsius);
    visit("timeZone", s.timeZone);
    visit("GMT", s.GMT);
    visit("subFolder", s.subFolder);
    visit("automtion", s.automtion);
    visit("autoSetTab", s.autoSetTab);

    visit("curveWidth", s.curveWidth);
    visit("curveWidth2", s.curveWidth2);
    visit("curveColor", s.curveColor);
    visit("curveColor2", s.curveColor2);
    visit("alarmHHColor", s.alarmHHColor);
    visit("alarmHColor", s.alarmHColor);
    visit("alarmLColor", s.alarmLColor);
    visit("alarmLLColor", s.alarmLLColor);
    visit("alarmWidthHH", s.alarmWidthHH);
    visit("alarmWidthH", s.alarmWidthH);
    visit("alarmWidthL", s.alarmWidthL);
    visit("alarmWidthLL", s.alarmWidthLL);
    visit("alarmStyle", s.alarmStyle);
    visit("backgroundColor", s.backgroundColor);
    visit("zoomFitToScreen", s.zoomFitToScreen);
    visit("showStatistics", s.showStatistics);
    visit("showLegends", s.showLegends);
    visit("showStatisticsTable", s.showStatisticsTable);
    visit("showLegendSerial", s.showLegendSerial);
    visit("showLegendDescription", s.showLegendDescription);
    visit("textColor", s.textColor);
    visit("textSize", s.textSize);
    visit("gridColor", s.gridColor);
    visit("gridWidth", s.gridWidth);
    visit("currentGraphTheme", s.currentGraphTheme);

    visit("curveLogPdfColor", s.curveLogPdfColor);
    visit("curveLog2PdfColor", s.curveLog2PdfColor);
    visit("curveLogPdfWidth", s.curveLogPdfWidth);
    visit("curveLog2PdfWidth", s.curveLog2PdfWidth);
    visit("logPdfAlarmColorHH", s.logPdfAlarmColorHH);
    visit("logPdfAlarmColorH", s.logPdfAlarmColorH);
    visit("logPdfAlarmColorL", s.logPdfAlarmColorL);
    visit("logPdfAlarmColorLL", s.logPdfAlarmColorLL);
    visit("logPdfAlarmWidthHH", s.logPdfAlarmWidthHH);
    visit("logPdfAlarmWidthH", s.logPdfAlarmWidthH);
    visit("logPdfAlarmWidthL", s.logPdfAlarmWidthL);
    visit("logPdfAlarmWidthLL", s.logPdfAlarmWidthLL);

    visit("prodPath", s.prodPath);
    visit("prodFirmwarePath", s.prodFirmwarePath);
    visit("prodDeviceName", s.prodDeviceName);
    visit("prodStatus", Unsigned{s.prodStatus});
    visit("prodVersion", s.prodVersion);
    visit("prodTempMin", s.prodTempMin);
    visit("prodTempMax", s.prodTempMax);
    visit("prodHumMin", s.prodHumMin);
    visit("prodHumMax", s.prodHumMax);
    visit("prodTemplate", s.prodTemplate);

    visit("pdfstatus", s.pdfstatus);
    visit("dataStatus", s.dataStatus);
    visit("csvSepIndex", s.csvSepIndex);
    visit("csvDecIndex", s.csvDecIndex);

    visit("CalHomePath", s.CalHomePath);
    visit("calRepLoggerPath", s.calRepLoggerPath);
    visit("calRepPdfPath", s.calRepPdfPath);
    visit("calRepRefFile", s.calRepRefFile);
    visit("calRepRefFileHum", s.calRepRefFileHum);
    visit("calRepStability", s.calRepStability);
    visit("calRepNbPoints", s.calRepNbPoints);
    visit("calRepAccuracy", s.calRepAccuracy);
    visit("calRepStabilityHum", s.calRepStabilityHum);
    visit("calRepNbPointsHum", s.calRepNbPointsHum);
    visit("calRepAccuracyHum", s.calRepAccuracyHum);
    visit("calRepAutoSync", s.calRepAutoSync);
    visit("calMergePathTemp", s.calMergePathTemp);
    visit("calMergePathHum", s.calMergePathHum);
    visit("calMergePathFinal", s.calMergePathFinal);

    visit("flagSoundEnable", s.flagSoundEnable);
    visit("calCertServerAddress", s.calCertServerAddress);
    visit("calCertFtpUser", s.calCertFtpUser);
    visit("flagAutoUpgradeDisable", s.flagAutoUpgradeDisable);
    visit("modeCalUpdateEnable", s.modeCalUpdateEnable);
    visit("modeCalDateUpdateEnable", s.modeCalDateUpdateEnable);

    visit("latestProdSerial1S", s.latestProdSerial1S);
    visit("latestProdSerial1M", s.latestProdSerial1M);
    visit("latestProdSerialLS", s.latestProdSerialLS);
    visit("latestProdSerialLM", s.latestProdSerialLM);
    visit("latestProdSerial2L", s.latestProdSerial2L);
    visit("latestProdSerialUJ", s.latestProdSerialUJ);
}

// A value that is neither 0 nor 1 switches the module off.
qint32 ReadModeSwitch(const StoreReader &reader, const char *key)
{
    const qint32 mode = reader.Int(key, 0);
    return mode == 0 || mode == 1 ? mode : 0;
}

// The certificate-server password is kept enciphered; a value that does not
// decipher is an older plain-text entry and is enciphered at the next save.
QString ReadServerPassword(const StoreReader &reader, CCipher &cipher)
{
    const QString stored = reader.Text("calCertFtpPass");
    if (stored.isEmpty())
        return stored;
    const QString plain = cipher.DecryptToString(stored);
    return cipher.lastError == CCipher::ErrorNone ? plain : stored;
}

// Returns true when an older cipher-text password was turned into a hash.
bool ReadTemplateButtons(const StoreReader &reader, SettingsRecord *s, CCipher &cipher)
{
    bool converted = false;
    const QString password = reader.Text("templateButtonPass");
    if (password.isEmpty() || PasswordHash::IsHash(password)) {
        s->templateButtonPass = password;
    } else {
        s->templateButtonPass = PasswordHash::Make(cipher.DecryptToString(password));
        converted = true;
    }
    for (int i = 0; i < s->templateButtons.size(); ++i) {
        TemplateButtonRecord &button = s->templateButtons[i];
        button.enable = reader.UInt32(ButtonKey("templateButtonEnable", i), 0);
        button.text = reader.Text(ButtonKey("templateButtonText", i));
        button.picture = reader.Text(ButtonKey("templateButtonPict", i));
        button.file = reader.Text(ButtonKey("templateButtonFile", i));
    }
    return converted;
}

// Widths, the text size and the choices of the preferences stay inside the ranges the
// preferences dialog offers, so a damaged store cannot make the graph or its picture unreadable.
void ClampToPreferenceRanges(SettingsRecord *s)
{
    for (qint32 *width :
         {&s->curveWidth, &s->curveWidth2, &s->curveLogPdfWidth, &s->curveLog2PdfWidth})
        *width = qBound(kMinCurveWidth, *width, kMaxWidth);
    for (qint32 *width : {&s->gridWidth, &s->alarmWidthHH, &s->alarmWidthH, &s->alarmWidthL,
                          &s->alarmWidthLL, &s->logPdfAlarmWidthHH, &s->logPdfAlarmWidthH,
                          &s->logPdfAlarmWidthL, &s->logPdfAlarmWidthLL})
        *width = qBound(0, *width, kMaxWidth);
    s->textSize = qBound(kMinTextSize, s->textSize, kMaxTextSize);
    s->currentGraphTheme = qBound(0, s->currentGraphTheme, kLastTheme);
    if (s->alarmStyle != kAlarmStyleFilled)
        s->alarmStyle = kAlarmStyleLines;
    s->autoSetTab = qBound(0, s->autoSetTab, kLastTab);
    s->csvSepIndex = qBound(0, s->csvSepIndex, kLastCsvSeparator);
    s->csvDecIndex = qBound(0, s->csvDecIndex, kLastCsvDecimal);
}

void ApplyLoadFixUps(SettingsRecord *s)
{
    ClampToPreferenceRanges(s);
    if (!DataStatus::IsSet(s->dataStatus, DataStatus::kColours))
        DataStatus::Set(s->dataStatus, DataStatus::ColourBackground, true);
    PreferenceDefaults::NameLegendByOne(s);
}

// Reads the record from the stored values; true when it must be saved at once.
bool ReadRecord(const StoreReader &reader, SettingsRecord *s)
{
    s->appVersion = reader.Text("appVersion");
    if (s->appVersion.isEmpty())
        return false;
    if (const std::optional<quint64> key = reader.UInt64("cipherKey"))
        s->cipherKey = *key;
    CCipher cipher(s->cipherKey);

    VisitPlainMembers(*s, Loader(reader));
    const double energy = reader.Double("mktActivationEvergy", kDefaultActivationEnergy);
    s->mktActivationEvergy = energy > 0.0 ? energy : kDefaultActivationEnergy;
    s->calCertFtpPass = ReadServerPassword(reader, cipher);
    const qint32 delay = reader.Int("startButtonDelay", kMaxStartButtonDelay);
    s->startButtonDelay =
        delay >= 0 && delay <= kMaxStartButtonDelay ? delay : kMaxStartButtonDelay;

    bool saveNow = false;
    s->modeTemplateEnable = 0;
    const qint32 templateMode = reader.Int("modeTemplateEnable", -1);
    if (templateMode == 0 || templateMode == 1) {
        s->modeTemplateEnable = templateMode;
        saveNow = ReadTemplateButtons(reader, s, cipher);
    }
    s->modeUAEnable = ReadModeSwitch(reader, "modeUAEnable");
    s->userMaintenance = 0;
    if (const std::optional<QRectF> legend = reader.Rect("plotLegendPosition")) {
        s->plotLegendPosition = *legend;
        s->plotLegendCurrent = *legend;
    }
    s->UserAdminLogoutTime = reader.Int("UserAdminLogoutTime", s->UserAdminLogoutTime);
    if (s->appVersion == kLegacyVersion) {
        s->language = RemapLegacyLanguage(s->language);
        saveNow = true;
    }
    return saveNow;
}

// Writing the store rids it of its damaged serialised values, whatever their group; the keys of
// group "Settings" whose values could not be read go too.
void RemoveFromStore(const QStringList &keys)
{
    SettingsStore::Write(QVariantMap(), keys);
}

// Every value SaveSettings gives the store, by key; the server password still in clear (its
// cipher text differs at every save).
QVariantMap StoredForm(SettingsRecord &s)
{
    ValueMap map;
    const Saver saver(map);
    saver("appVersion", s.appVersion);
    VisitPlainMembers(s, saver);
    saver("mktActivationEvergy", s.mktActivationEvergy);
    saver("startButtonDelay", s.startButtonDelay);
    saver("calCertFtpPass", s.calCertFtpPass);
    saver("modeTemplateEnable", s.modeTemplateEnable);
    saver("templateButtonPass", s.templateButtonPass);
    if (s.modeTemplateEnable != 0) {
        for (int i = 0; i < s.templateButtons.size(); ++i) {
            const TemplateButtonRecord &button = s.templateButtons.at(i);
            map.setValue(ButtonKey("templateButtonEnable", i), button.enable);
            map.setValue(ButtonKey("templateButtonText", i), button.text);
            map.setValue(ButtonKey("templateButtonPict", i), button.picture);
            map.setValue(ButtonKey("templateButtonFile", i), button.file);
        }
    }
    saver("modeUAEnable", s.modeUAEnable);
    map.setValue("plotLegendPosition", s.plotLegendPosition);
    saver("UserAdminLogoutTime", s.UserAdminLogoutTime);
    map.setValue("cipherKey", QString::number(s.cipherKey));
    return map.values;
}

// What the store's file holds, in the form SaveSettings gives it, as this process last read or
// wrote it: a save that fails names the values that differ from it. Empty for a store read as
// new or not read at all.
QVariantMap &KeptValues()
{
    static QVariantMap kept;
    return kept;
}

// Whether this process's start found the store unreadable and could not move it aside, and told
// that no change to the preferences is kept while it stays there.
bool &StoreBlockedAtLoad()
{
    static bool blocked = false;
    return blocked;
}

// The keys whose values would not be found at the next start.
QStringList NotKept(const QVariantMap &given)
{
    QStringList keys;
    const QVariantMap &kept = KeptValues();
    for (auto value = given.cbegin(); value != given.cend(); ++value) {
        if (value.key() != "appVersion" && kept.value(value.key()) != value.value())
            keys.append(value.key());
    }
    return keys;
}

} // namespace

QString CFile::LoadSettings(SettingsRecord *s, QStringList *dropped, bool *userAdminStated)
{
    QStringList damaged;
    const std::optional<QVariantMap> values = SettingsStore::Read(&damaged);
    KeptValues().clear();
    StoreBlockedAtLoad() = false;
    if (userAdminStated != nullptr)
        *userAdminStated = false;
    if (!values) {
        const QString aside = SettingsStore::SetAside();
        StoreBlockedAtLoad() = aside.isEmpty();
        if (aside.isEmpty())
            return tr("The settings store %1 could not be read nor moved aside: the default "
                      "preferences apply, and changes to them are not kept while it stays there.")
                .arg(SettingsStore::FileName());
        return tr("The settings store could not be read and the default preferences apply; "
                  "its damaged file is %1.")
            .arg(aside);
    }
    const StoreReader reader(*values);
    const bool saveNow = ReadRecord(reader, s);
    if (userAdminStated != nullptr && !s->appVersion.isEmpty()) {
        const qint32 mode = reader.Int("modeUAEnable", -1);
        *userAdminStated = mode == 0 || mode == 1;
    }
    QString report;
    damaged += reader.Dropped();
    if (dropped != nullptr)
        *dropped = damaged;
    if (!damaged.isEmpty()) {
        RemoveFromStore(reader.Dropped());
        report = tr("Unreadable values were dropped from the settings store: %1.")
                     .arg(damaged.join(", "));
    }
    if (s->appVersion.isEmpty())
        return report;
    if (saveNow)
        SaveSettings(s);
    ApplyLoadFixUps(s);
    // What every start makes of the store counts as kept, but for the values it could not read.
    KeptValues() = StoredForm(*s);
    for (const QString &key : std::as_const(damaged))
        KeptValues().remove(key);
    return report;
}

bool CFile::SaveSettings(SettingsRecord *s)
{
    s->appVersion = kAppVersion;
    QVariantMap values = StoredForm(*s);
    QVariantMap stored = values;
    if (!s->calCertFtpPass.isEmpty())
        stored.insert("calCertFtpPass", CCipher(s->cipherKey).EncryptToString(s->calCertFtpPass));
    SettingsStore::Failure failure = SettingsStore::Failure::None;
    if (SettingsStore::Write(stored, QStringList(), &failure)) {
        KeptValues() = std::move(values);
        return true;
    }
    const QStringList notKept = NotKept(values);
    // A store the start could neither read nor move aside was told then, with what it costs.
    if (notKept.isEmpty() || (failure == SettingsStore::Failure::Blocked && StoreBlockedAtLoad()))
        return false;
    qWarning().noquote() << "The settings store" << SettingsStore::FileName()
                         << "cannot be written; not kept:" << notKept.join(", ");
    if (settingsNotKept)
        settingsNotKept(notKept, failure);
    return false;
}

void CFile::TakeValues(SettingsRecord *settings, const SettingsRecord &source,
                       const QStringList &keys)
{
    SettingsRecord copy = source;
    ValueMap map;
    VisitPlainMembers(copy, Saver(map));
    for (const QString &key : map.values.keys()) {
        if (!keys.contains(key))
            map.values.remove(key);
    }
    const StoreReader reader(map.values);
    VisitPlainMembers(*settings, Loader(reader, true));
}
