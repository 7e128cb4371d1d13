#pragma once

class QWidget;

// Widens the one-line labels, check boxes and radio buttons under root whose fixed minimum
// width, which keeps a form's label column aligned, is narrower than their text: a layout never
// squeezes such a widget below that minimum, so a longer translation would lose its first or
// last letters. Widgets of the same minimum width in the same column of their grids (or outside
// any grid) form one column and stay as wide as each other; another column keeps its own width.
void KeepLabelsWhole(QWidget *root);
