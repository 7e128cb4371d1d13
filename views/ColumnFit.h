#pragma once

class QTableWidget;

// Widens the columns of table so that no text is cut: every column becomes at least as wide
// as its header and its cells, and the columns under a cell that spans several of them
// together at least as wide as that cell. Widths already set are kept as minimums.
void FitColumnsToContents(QTableWidget *table);
