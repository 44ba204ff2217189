// Room for a translated caption: a control keeps the width it was designed with, and grows only
// when its text in the user's language needs more.
#pragma once

class QHeaderView;
class QTableView;
class QString;
class QToolButton;

/// The width of a tool button designed `designed` pixels wide that shows `caption` whole (its
/// accelerator mark not counted) inside the style's frame: `designed` when the caption fits, as
/// the English ones do, else the caption's need.
int ToolButtonWidthFor(const QToolButton& button, const QString& caption, int designed);

/// The width of the heading `section` of `header`, designed `designed` pixels wide, that shows
/// its caption whole within the style's margins: `designed` when the caption fits, as the
/// English ones do, else the caption's need.
int HeaderSectionWidthFor(const QHeaderView& header, int section, int designed);

/// The width the caption of heading `section` needs within the style's margins.
int HeaderCaptionWidth(const QHeaderView& header, int section);

/// Widens each heading of `view` whose caption does not fit, now and whenever its model's
/// headings change (a translation may need more than the default width); of a table with very
/// many columns only the first `measuredColumns`.
void KeepHeadingsWhole(QTableView& view, int measuredColumns = 64);
