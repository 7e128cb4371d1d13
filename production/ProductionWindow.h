#pragma once

#include "tabs/LoggerAct.h"

#include <QList>
#include <QString>
#include <optional>

class QWidget;
struct CalibrationRecord;
struct LoggerRecord;

// How the production status line is coloured: red for an error, green for a logger done.
enum class ProdStatusTone
{
    Plain,
    Error,
    Done,
};

// What the production chain and its tab ask of the window whose form its steps read: the form's
// content taken of the logger shown, the window's follow-ups of a logger, and the production
// status it shows. The acts the chain runs on the logger, the fields it fills, the report rows it
// exports and the audit trail it writes are the window's parts' (ProductionParts).
class ProductionWindow : public virtual ShownLoggerWindow
{
public:
    virtual void ShowProdStatus(const QString &text, ProdStatusTone tone) = 0;
    // A logger's chain ended in an error: the window's progress bar tells its outcome.
    // It stays told until a chain starts (ChainStarted), even once the logger has gone.
    virtual void ShowFailedChain(const RecordKey &logger, const QString &outcome) = 0;
    virtual void ChainStarted() = 0;

    // Runs the firmware upgrade of record with firmwareFile in the window's dialog.
    virtual void RunFirmwareUpgrade(const LoggerRecord *record, const QString &firmwareFile) = 0;

protected:
    ~ProductionWindow() = default;
};
