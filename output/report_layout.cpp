#include "output/report_layout.h"

#include <algorithm>
#include <cstddef>

namespace lexiquant {

namespace {

constexpr int kTabStopChars = 8;
/// Pieces up to this size are measured whole first; longer ones are searched from the start, so
/// that a very long text costs little more than the lines it fills.
constexpr std::size_t kMeasureWholeUpTo = 512;

bool StartsCodePoint(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

/// The byte offset just after the code point that starts at pos.
std::size_t NextCodePoint(std::string_view text, std::size_t pos) {
    ++pos;
    while (pos < text.size() && !StartsCodePoint(text[pos]))
        ++pos;
    return pos;
}

struct Prefix {
    std::size_t bytes = 0;
    TextExtent extent;
};

/// The longest prefix of text, ending between two code points, that is at most room wide. Widths
/// grow with the prefix, so this is the text less as few last characters as need dropping.
Prefix LongestFittingPrefix(ReportSurface& surface, std::string_view text, int room) {
    if (text.size() <= kMeasureWholeUpTo) {
        TextExtent whole = surface.MeasureText(text);
        if (whole.width <= room)
            return {text.size(), whole};
    }
    // boundaries[k]: the byte length of the first k code points, found as far as needed.
    std::vector<std::size_t> boundaries{0};
    auto boundary = [&](std::size_t k) {
        while (boundaries.size() <= k && boundaries.back() < text.size())
            boundaries.push_back(NextCodePoint(text, boundaries.back()));
        return std::min(k, boundaries.size() - 1);
    };
    Prefix best{0, surface.MeasureText({})};
    // Gallop: double the number of code points until one does not fit.
    std::size_t fits = 0;
    std::size_t tooLong = 0;
    for (std::size_t probe = 1;; probe *= 2) {
        std::size_t k = boundary(probe);
        std::string_view prefix = text.substr(0, boundaries[k]);
        TextExtent extent = surface.MeasureText(prefix);
        if (extent.width > room) {
            tooLong = k;
            break;
        }
        fits = k;
        best = {prefix.size(), extent};
        if (prefix.size() == text.size())
            return best;
    }
    // Bisect between the longest prefix known to fit and the shortest known not to.
    while (tooLong - fits > 1) {
        std::size_t k = fits + (tooLong - fits) / 2;
        std::string_view prefix = text.substr(0, boundaries[k]);
        TextExtent extent = surface.MeasureText(prefix);
        if (extent.width > room) {
            tooLong = k;
        } else {
            fits = k;
            best = {prefix.size(), extent};
        }
    }
    return best;
}

bool IsControl(char c) {
    return c == '\n' || c == '\r' || c == '\f' || c == '\t';
}

} // namespace

TextPrintDevice::TextPrintDevice(ReportSurface& surface)
    : surface_(surface), width_(surface.PageWidth()), height_(surface.PageHeight()) {}

void TextPrintDevice::Write(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!IsControl(c))
            continue;
        DrawPiece(text.substr(start, i - start));
        start = i + 1;
        if (c == '\n')
            EndLine();
        else if (c == '\f')
            StartNewPage();
        else if (c == '\t')
            Tab();
    }
    DrawPiece(text.substr(start));
}

void TextPrintDevice::DrawPiece(std::string_view text) {
    while (!text.empty()) {
        Prefix drawn = LongestFittingPrefix(surface_, text, width_ - x_);
        if (drawn.bytes == 0 && x_ == 0) {
            // Not even one character fits on an empty line: draw one anyway, or the text would
            // start line after line without end.
            drawn.bytes = NextCodePoint(text, 0);
            drawn.extent = surface_.MeasureText(text.substr(0, drawn.bytes));
        }
        if (drawn.extent.height > lineHeight_)
            lineHeight_ = drawn.extent.height + 2;
        if (drawn.bytes > 0)
            surface_.DrawText(x_, y_, text.substr(0, drawn.bytes));
        if (drawn.bytes == text.size()) {
            x_ += drawn.extent.width;
            return;
        }
        text.remove_prefix(drawn.bytes);
        EndLine();
    }
}

void TextPrintDevice::EndLine() {
    x_ = 0;
    y_ += lineHeight_ != 0 ? lineHeight_ : surface_.CellHeight();
    if (y_ > height_ - 2 * lineHeight_)
        StartNewPage();
    lineHeight_ = 0;
}

void TextPrintDevice::Tab() {
    int stop = std::max(1, kTabStopChars * surface_.AverageCharWidth());
    x_ = ((x_ + 1) / stop + 1) * stop;
    if (x_ > width_)
        EndLine();
}

void TextPrintDevice::StartNewPage() {
    surface_.NewPage();
    x_ = 0;
    y_ = 0;
    lineHeight_ = 0;
}

void DrawReport(ReportSurface& surface, const std::vector<ReportLine>& lines) {
    TextPrintDevice device(surface);
    for (const ReportLine& line : lines) {
        for (const std::string& piece : line)
            device.Write(piece);
        device.EndLine();
    }
}

} // namespace lexiquant
