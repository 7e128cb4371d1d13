#pragma once

// Registers the resource bundle linked in from the static library.
void InitTalverinResources();
