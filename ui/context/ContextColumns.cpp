/*
 * Shares out the list's width by plain arithmetic on pixel counts, without touching a widget.
 */
#include "ui/context/ContextColumns.h"

#include <algorithm>

// With 400 available, a minimum of 30 and contents 40, 300, 60, 100, `shared` is 300; Right needs
// less than its half, so the result is 40, 200, 60, 100.
ContextColumnWidths FitContextColumns(int available, const ContextColumnWidths& content,
                                      int minimum) {
    const int total = content.row + content.left + content.word + content.right;
    if (total <= available)
        return {content.row, content.left, content.word, content.right + (available - total)};
    const int rest = available - content.row;
    const int word = std::max(
        minimum, std::min(content.word, std::max(rest / 2, rest - content.left - content.right)));
    const int shared = rest - word;
    const int half = shared / 2;
    int left = half;
    int right = shared - half;
    if (content.left < half) {
        left = content.left;
        right = shared - left;
    } else if (content.right < shared - half) {
        right = content.right;
        left = shared - right;
    }
    // The minimum wins on a very narrow list, so the sum may exceed `available`.
    return {content.row, std::max(minimum, left), word, std::max(minimum, right)};
}
