#pragma once

#include "app/AccessRights.h"

// The access gate of the window, which every route that writes passes: the rights of the user
// logged in, and a right asked for with its refusal told in a message box.
class RightsGate
{
public:
    virtual AccessRights CurrentAccess() const = 0;
    // Whether the logged-in user holds right; a refusal is told in a message box.
    virtual bool Permits(Right right) = 0;

protected:
    ~RightsGate() = default;
};
