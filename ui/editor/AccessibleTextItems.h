// The grapheme, word or sentence at, before or after a place in a stretch of text, as screen
// readers ask for them: Qt's boundary finder, with an item running from one start or end of
// an item to the next (a word, or the blanks between two words).
#pragma once

#include <QString>
#include <QTextBoundaryFinder>
#include <optional>

namespace lexiquant {

/// Where an item starts and ends, in UTF-16 units into the stretch.
struct TextItem {
    qsizetype start = 0;
    qsizetype end = 0;
    bool operator==(const TextItem&) const = default;
};

enum class ItemSide {
    At,     ///< the item that holds the place
    Before, ///< the item that ends where the item at the place starts
    After,  ///< the item that starts where the item at the place ends
};

/// The item of `type` at, before or after `place` (0 <= place <= text.size()); none before the
/// first item, after the last, or at the end of the text.
std::optional<TextItem> FindTextItem(const QString& text, qsizetype place,
                                     QTextBoundaryFinder::BoundaryType type, ItemSide side);

} // namespace lexiquant
