// The text-printing device: lays pieces of plain text out on pages line by line, wrapping a piece
// that does not fit at a character. It draws through a small surface so that it runs without Qt.
#pragma once

#include <string_view>
#include <vector>

#include "output/report_lines.h"

namespace lexiquant {

/// Width and height of a run of text, in the surface's device units.
struct TextExtent {
    int width = 0;
    int height = 0;
};

/// What the device draws on: the pages of a print job in one font. Texts are UTF-8.
class ReportSurface {
public:
    virtual ~ReportSurface() = default;

    /// The printable area of a page (the page less the margins the printer cannot print on).
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    /// The extent of a run of text in the current font.
    virtual TextExtent MeasureText(std::string_view text) = 0;
    /// The font's cell height (ascent plus descent).
    virtual int CellHeight() = 0;
    /// The font's average character width.
    virtual int AverageCharWidth() = 0;

    /// Draws a run of text with its top-left corner at (x, y) on the current page.
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    /// Ends the current page and starts the next one.
    virtual void NewPage() = 0;
};

/// Lays text out on a surface: x and y of the next text, the current line's height, and the
/// page size taken when the device opens. Control characters in a text: LF draws the text before
/// it and ends the line; CR draws the text before it; FF draws it and starts a new page; TAB
/// draws it and moves x to the next tab stop (8 average character widths), ending the line when
/// that lies beyond the page.
class TextPrintDevice {
public:
    /// Opens the device at the top-left corner of the surface's current page.
    explicit TextPrintDevice(ReportSurface& surface);

    /// Draws a text at the current position, cut at a character and continued on the next line
    /// where it does not fit in what is left of the line.
    void Write(std::string_view text);
    /// Ends the current line, starting a new page when the next line would come too close to
    /// the page's foot.
    void EndLine();

    int x() const { return x_; }
    int y() const { return y_; }
    int lineHeight() const { return lineHeight_; }

private:
    void DrawPiece(std::string_view piece);
    void Tab();
    void StartNewPage();

    ReportSurface& surface_;
    int width_;
    int height_;
    int x_ = 0;
    int y_ = 0;
    int lineHeight_ = 0;
};

/// Draws the report's lines, each piece sent by itself and each line ended after its pieces.
void DrawReport(ReportSurface& surface, const std::vector<ReportLine>& lines);

} // namespace lexiquant
