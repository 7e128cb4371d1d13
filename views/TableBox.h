#pragma once

class QTableWidget;

// Sizes the table's box to its content: as wide as its columns where its layout has room and
// narrower where it has not, the columns then scrolling sideways inside the box, so that a wide
// table never widens the page around it; as tall as its header and rows, at most maximumHeight,
// and the sideways scroll bar's height more while that bar shows.
void FitTableBox(QTableWidget *table, int maximumHeight);
