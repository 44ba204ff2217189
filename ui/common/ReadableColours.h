// Text colours that stay readable whatever the user's theme: the windows' own colours (navy tab
// captions, black text on white bands) where they read well on what they are drawn on, else the
// theme's, so that a dark or high-contrast palette leaves every text readable.
#pragma once

#include <QColor>

class QWidget;

namespace lexiquant {

/// The contrast of a colour drawn on a background as the Web Content Accessibility Guidelines
/// measure it: from 1 (the same) to 21 (black on white). A translucent `colour` counts as
/// blended over `background`, which is taken as opaque.
double ContrastRatio(const QColor& colour, const QColor& background);

/// The least contrast at which text counts as readable (WCAG's level AA for body text).
inline constexpr double kReadableContrast = 4.5;
/// The least contrast of text meant to stand back (the statistics' labels, a hint in place of
/// the chart): WCAG's level for large text and for the parts of controls.
inline constexpr double kFaintContrast = 3.0;

/// `own` where it reads on `background` (a contrast of `least` at least); else `fallback` where
/// that does; else black or white, whichever reads better.
QColor ReadableColour(const QColor& own, const QColor& background, const QColor& fallback,
                      double least = kReadableContrast);

/// Gives `widget` the text colour `own` (WindowText and ButtonText) where it reads on
/// `background`, else the widget's own palette's text colour, as ReadableColour picks.
void SetReadableTextColour(QWidget* widget, const QColor& own, const QColor& background);

} // namespace lexiquant
