#pragma once

#include "app/CjkLabel.h"
#include "app/RecordChoice.h"
#include "app/RecordNews.h"
#include "app/ServerRequests.h"
#include "app/SettingsRecord.h"
#include "loggers/LoggerRecord.h"
#include "loggers/RecordKey.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QString>
#include <memory>

class UserStore;

// The state the widget-free core shares with the window: the settings, the logger records, the
// server requests awaiting their replies, the CJK label table and the user store, with the
// conversions the logger families use. The application object of the window is one.
class AppState
{
public:
    explicit AppState(UserStore *userStore = nullptr);
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    static QString ToHex(const QString &text);
    static QString HexDump(const QString &text, QByteArray &buffer);
    static QString HexToBytes(const QString &hex, QByteArray &buffer);
    static QString FromHex(const QString &hex);
    static QPixmap LedPixmap(int alarmBits);
    // The LED strip as the device tree and the report table show it (75 x 15), one picture per
    // pattern while Qt's pixmap cache keeps it: a picture made anew at every refresh is new to
    // that cache, which then fills with its icons up to its limit.
    static QPixmap LedPicture(int alarmBits);
    static QString Unscramble(const QByteArray &bytes);
    static QByteArray Scramble(const QString &text);
    static int DurationFromEdit(const QDateTime &edit);
    static bool DurationToEdit(QDateTime &edit, int step);

    // Merges a temperature and a humidity recording into folder; the path
    // written, empty on failure.
    static QString MergeVxl(const QString &firstPath, const QString &secondPath,
                            const QString &folder);
    // Merges the temperature and humidity reference files into folder.
    static bool MergeDbf(const QString &firstPath, const QString &secondPath,
                         const QString &folder);

    // The settings as the program has them before the store is read.
    void SetStartValues();
    // The user's home folder, and the computer's zone for the loggers' clock, when the store named
    // no home folder (at the first start). False when the computer names no zone known here and
    // the loggers' clock was given the fallback zone, which the first start must tell.
    bool SetHomeWhenUnset();

    void InitChineseLabels();
    void InitJapaneseLabels();
    // The CJK label table of the settings' language; none for a language without CJK labels.
    void InitLanguageLabels();
    int AddCjkLabel(const QString &label, const QString &hex);
    // bytes: at least CjkLabel::kSize bytes.
    QString FindCjkLabel(const QString &text, char *bytes) const;
    QString CjkLabelToHex(const QString &text) const;
    static int StrLen128(const char *bytes);

    // The record of the current logger, found by its key; null when none is current or that
    // record has left the list.
    LoggerRecord *CurrentRecord();
    const LoggerRecord *CurrentRecord() const;
    // Where the current record lies in the list now; -1 for none. A position holds until the
    // list changes: what outlives a turn of the event loop keeps the key.
    int CurrentIndex() const;
    // The record at index becomes the current one, made so by by; none for an index outside the
    // list.
    void MakeCurrent(int index, RecordChoice::By by = RecordChoice::By::User);
    // The selected records as they lie in the list now, in selection order (a record selected
    // with one of its channels twice); a record that has left the list is left out.
    QList<int> SelectedIndexes() const;
    // The records at these positions become the selection.
    void SelectIndexes(const QList<int> &indexes);
    // What a lookup asks of the record beyond its key. Connected, for an act that writes to the
    // logger: a connected logger whose data file or volume has gone is gone, though its record may
    // still be listed until the next poll tick or while a configuration runs (a volume put in the
    // place of its own is another logger's).
    enum class Lookup
    {
        Listed,
        Connected,
    };
    // The one way to a record kept across a turn: the record that key names, of its generation;
    // null (-1) when it is not in the list or fails the lookup's check.
    LoggerRecord *FindRecord(const RecordKey &key, Lookup lookup = Lookup::Listed);
    int IndexOfRecord(const RecordKey &key) const;
    // A record renamed (its serial edited or given by a template, its file moved by Save As),
    // known by after from now on: the choice follows it, and its server requests as
    // ServerRequests::Rekey says.
    void Rekey(const RecordKey &before, const RecordKey &after);
    // True when a record of the model code with dataValid set is in the list.
    bool IsLoggerConnected(quint16 modelCode) const;
    // The index of the first record that may be shown (its password not pending); -1 for none.
    int FirstShowable() const;

    // The server requests awaiting their replies, each bound to its logger; null without a
    // downloader.
    std::unique_ptr<ServerRequests> requests;
    SettingsRecord settings;
    QList<LoggerRecord> loggers;
    // The current record and the selection, written through it alone. Never a record whose
    // password is pending.
    RecordChoice choice;
    // What changed in the records and the settings, told by whoever wrote it.
    RecordNews news;
    QList<CjkLabel> cjkLabels;
    // The users, who is logged in and the audit trail: given by whoever builds the state, who
    // keeps it until the state has gone; null for none.
    UserStore *userStore;

private:
    const CjkLabel *MatchCjkLabel(const QString &text) const;
};
