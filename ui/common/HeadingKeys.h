// The keyboard's way to click a list's headings: Ctrl+1 clicks the first heading, Ctrl+2 the
// second, and so on, in the results list and the Context window's list.
#pragma once

class QTableView;

/// The heading (0-based) that a key clicks in a list of `columns` columns: Ctrl and a digit
/// from 1 to the number of columns (the keypad's digits too); -1 for any other key.
int HeadingOfKey(int key, int modifiers, int columns);

/// Has Ctrl and a digit in `view` click its heading of that number, as the mouse would: the
/// handlers of the heading's click run.
void AddHeadingKeys(QTableView* view);
