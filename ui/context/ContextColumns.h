// The widths of the Context window's columns: each as wide as what it shows, within the width of
// the list, the Left and Right columns cut (and their texts elided) when all do not fit.
#pragma once

struct ContextColumnWidths {
    int row = 0;
    int left = 0;
    int word = 0;
    int right = 0;
    bool operator==(const ContextColumnWidths&) const = default;
};

/// The columns' widths for content of `content` widths (in pixels, margins included) in a list
/// whose inside is `available` wide. When all fit, each is as wide as its content and the Right
/// column takes what is left over. Otherwise the Row column keeps its width, the Word column its
/// own, but no more than half of the rest unless the Left and Right columns leave it more, and
/// the Left and Right columns share what remains: each half of it, or what it needs when that is
/// less, the other taking the difference. No column is made narrower than `minimum`.
ContextColumnWidths FitContextColumns(int available, const ContextColumnWidths& content,
                                      int minimum);
