#pragma once

#include "app/ToldText.h"
#include "loggers/ImageEdits.h"
#include "loggers/RecordKey.h"

#include <QDateTime>
#include <QString>

#include <optional>

class FollowUps;
class QWidget;
struct LoggerRecord;

// What a user act on a logger takes when it is asked, before any box, dialog or event-loop turn:
// the record the configuration tab shows, known by its logger's identity and its generation and
// named as messages name it, and the tab's content for it. After an event-loop turn the act finds
// its record again by that key, never as the current one, and takes the content from here, never
// from the tab.
struct LoggerAct
{
    RecordKey record;
    // The logger as the window's messages name it (LoggerName).
    QString name;
    // What the tab's content changes in the record's configuration image at the click; applied
    // onto the image as it is when the act writes, what reached the logger meanwhile stays.
    ImageEdits tab;
    // The tab's choices that the image does not hold.
    bool turnOff = false;
    // Invalid while the tab's start (stop) time is off.
    QDateTime startAt;
    QDateTime stopAt;
};

// What an act on the shown logger asks of the window it runs in: the widget its boxes and dialogs
// belong to, the act taken of the shown logger, its record found again, the tab's content put on
// an image, the words that the act's logger has gone, what the window still has to do for the
// logger, and the template an act loaded into it. Every act's own window interface derives from
// this one (virtually: the window implements it once).
class ShownLoggerWindow
{
public:
    virtual QWidget *DialogParent() = 0;
    // The current logger, as the configuration tab shows it, and the tab's content, as a user
    // act takes them when it is asked, before any box, dialog or event-loop turn; none without a
    // current logger or while the tab does not show it yet.
    virtual std::optional<LoggerAct> TakeShownLogger() = 0;
    // The record found again by its identity and generation, with the check of an act that
    // writes; null when it was disconnected or closed, or a unit was read afresh in its place.
    virtual LoggerRecord *FindAgain(const RecordKey &key) = 0;
    // The act's tab content onto image, field by field: a field that changed in image since the
    // act took the tab keeps what image holds, and a box names the fields not written.
    virtual QByteArray ApplyTabEdits(const LoggerAct &act, const QByteArray &image) = 0;
    // That the logger so named (LoggerAct::name) has gone and nothing was written to it; the act
    // tells it where its user looks: in a box, on the status line or on the progress bar.
    virtual ToldText GoneText(const QString &name) const = 0;
    // What the window still has to do for a logger: an act asks for the logger shown afresh
    // after it wrote.
    virtual FollowUps &LoggerFollowUps() = 0;
    // A record whose configuration a template replaced, known as before until then: it is
    // known by its own key from now on, and the tab shows the template in place of what was
    // typed there for it.
    virtual void ShowTemplateLoaded(const RecordKey &before, const LoggerRecord &record) = 0;

protected:
    ~ShownLoggerWindow() = default;
};
