#pragma once

// Where a figure or a label is shown: the window (the Data tab and the exports made from it) and
// paper (the data reports, the production documents and the logger's own PDF) each translate the
// same words in their own context ("CTable" and "CPdf").
enum class Surface
{
    Screen,
    Paper,
};

// The translation context of the surface's labels.
constexpr const char *TranslationContext(Surface surface)
{
    return surface == Surface::Screen ? "CTable" : "CPdf";
}
