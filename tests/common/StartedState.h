#pragma once

#include "app/AppState.h"

// The core's state as the program starts it, without a window: the start values, the settings
// store read over them, the home folder and the CJK labels of the language.
class StartedState : public AppState
{
public:
    StartedState();
};
