#pragma once

#include "tabs/LoggerAct.h"
#include "tabs/RightsGate.h"

// What the firmware dialog asks of the window that opens it: the right to configure, the logger
// shown with the configuration tab's content (which goes into the backup), and the window's
// follow-ups of a logger (its configuration shown again after the restart). The dialog finds its
// logger again through the hub it is given.
class FirmwareWindow : public virtual ShownLoggerWindow, public virtual RightsGate
{
protected:
    ~FirmwareWindow() = default;
};
