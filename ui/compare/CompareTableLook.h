// The look of the Compare window's tables: lists of texts, and tables of words as the Results
// tab shows them (grid lines, whole rows selected, headings that sort when clicked).
#pragma once

class QTableView;

/// A list of texts: whole rows selected, no grid, no row numbers.
void LookAsList(QTableView& view);

/// A table of words: grid lines, whole rows selected one at a time, clickable headings, lines
/// of one height, no editing.
void LookAsResults(QTableView& view);

/// The heading of the column that orders the rows shows it (none for -1): words go up, figures
/// down.
void ShowSortColumn(QTableView& view, int column);

/// Sizes the columns to what they show; of a table with very many columns (many texts side by
/// side) only the first and the last `trailing`, the others keeping the default width, so that
/// no column is measured that cannot be seen at once.
void FitColumns(QTableView& view, int trailing = 0);

/// Keeps the column of the word totals of a list of texts as wide as the widest total, as the
/// totals come and change.
void FollowTotalsWidth(QTableView& list);
