#pragma once

// How long a message stands on the status line, unless its own rule says otherwise.
constexpr int kStatusSeconds = 10;
