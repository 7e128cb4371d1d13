#pragma once

#include <QString>

#include <array>

// A fixed PDF label and its bytes in the legacy CJK code page of the report font.
struct CjkLabel
{
    static constexpr int kSize = 64;

    QString label;
    // The label's bytes, ended by a 0 byte (at most 63 significant bytes).
    std::array<char, kSize> bytes{};
};
