// Room for a translated caption: a control keeps the width it was designed with, and grows only
// when its text in the user's language needs more.
#pragma once

class QString;
class QToolButton;

/// The width of a tool button designed `designed` pixels wide that shows `caption` whole (its
/// accelerator mark not counted) inside the style's frame: `designed` when the caption fits, as
/// the English ones do, else the caption's need.
int ToolButtonWidthFor(const QToolButton& button, const QString& caption, int designed);
