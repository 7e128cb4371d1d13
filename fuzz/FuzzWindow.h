#pragma once

#include "hub/CMainApp.h"

// The application object of the window, for the targets whose readers live there: created once
// after the shared scratch folder, its timers stopped.
CMainApp &FuzzApp();
