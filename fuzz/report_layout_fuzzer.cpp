// Laying the printed report out on a surface with drawn-from-the-input metrics: every text the
// device draws fits in what is left of its line (unless a single character is wider than the
// page), lies on the page, holds whole characters and no control character, does not overlap
// the text before it on the same line, and all drawn texts joined give the written texts less
// their control characters: nothing is lost or drawn twice.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "output/report_layout.h"
#include "output/report_lines.h"
#include "platform/text_decoding.h"

using namespace lexiquant;

namespace {

constexpr char kPieceBreak = '\x1f';
constexpr char kLineBreak = '\x1e';

bool IsDeviceControl(char c) {
    return c == '\n' || c == '\r' || c == '\f' || c == '\t';
}

class FuzzSurface : public ReportSurface {
public:
    FuzzSurface(FuzzedDataProvider& provider)
        : width_(provider.ConsumeIntegralInRange(1, 1200)),
          height_(provider.ConsumeIntegralInRange(1, 1200)),
          cell_(provider.ConsumeIntegralInRange(1, 60)),
          average_(provider.ConsumeIntegralInRange(0, 30)),
          narrow_(provider.ConsumeIntegralInRange(0, 30)),
          wide_(provider.ConsumeIntegralInRange(0, 300)),
          tall_(provider.ConsumeIntegralInRange(0, 40)) {}

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    /// Additive widths, so a longer text is never narrower; texts beyond ASCII stand taller.
    TextExtent MeasureText(std::string_view text) override {
        int width = 0;
        bool beyondAscii = false;
        for (char c : text) {
            auto b = static_cast<unsigned char>(c);
            if ((b & 0xC0) == 0x80)
                continue;
            beyondAscii |= b >= 0x80;
            width += b % 5 == 0 ? wide_ : narrow_;
        }
        return {width, cell_ + (beyondAscii ? tall_ : 0)};
    }
    int CellHeight() override { return cell_; }
    int AverageCharWidth() override { return average_; }

    void DrawText(int x, int y, std::string_view text) override {
        FUZZ_CHECK(!text.empty());
        FUZZ_CHECK(fuzz::IsValidUtf8(text));
        for (char c : text)
            FUZZ_CHECK(!IsDeviceControl(c));
        int width = MeasureText(text).width;
        FUZZ_CHECK(x >= 0 && y >= 0 && y <= height_);
        FUZZ_CHECK(x + width <= width_ || (x == 0 && fuzz::CharacterCount(text) == 1));
        if (page_ == lastPage_ && y == lastY_)
            FUZZ_CHECK(x >= lastRight_); // no overlap with the text before it on the line
        else
            FUZZ_CHECK(page_ > lastPage_ || y > lastY_ || lastPage_ < 0); // lines go down
        lastPage_ = page_;
        lastY_ = y;
        lastRight_ = x + width;
        drawn += text;
    }
    void NewPage() override {
        ++page_;
        FUZZ_CHECK(page_ < 1000000);
    }

    std::string drawn;

private:
    int width_, height_, cell_, average_, narrow_, wide_, tall_;
    int page_ = 0;
    int lastPage_ = -1;
    int lastY_ = 0;
    int lastRight_ = 0;
};

std::vector<ReportLine> LinesOf(std::string_view text) {
    std::vector<ReportLine> lines(1, ReportLine(1));
    for (char c : text) {
        if (c == kLineBreak)
            lines.emplace_back(1);
        else if (c == kPieceBreak)
            lines.back().emplace_back();
        else
            lines.back().back() += c;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    FuzzSurface surface(provider);
    const bool asResults = provider.ConsumeBool();
    const std::string text = DecodeText(provider.ConsumeRemainingBytesAsString());

    std::vector<ReportLine> lines;
    if (asResults) {
        // Results rows: word, count and percentage texts, as ReportLines lays them out.
        std::vector<ResultRow> rows;
        for (const ReportLine& line : LinesOf(text)) {
            ResultRow row;
            row.word = line[0];
            row.count = line.size() > 1 ? line[1] : "1";
            row.percentage = line.size() > 2 ? line[2] : "  100.00%";
            rows.push_back(row);
        }
        lines = ReportLines(ResultsColumnCaptions(), rows);
        for (const ReportLine& line : lines) // every field is at least 30 characters wide
            for (const std::string& piece : line)
                FUZZ_CHECK(piece == " " || fuzz::CharacterCount(piece) >= kReportFieldWidth ||
                           &line == &lines[0] || &line == &lines[1]);
    } else {
        lines = LinesOf(text);
    }

    DrawReport(surface, lines);
    std::string expected;
    for (const ReportLine& line : lines)
        for (const std::string& piece : line)
            for (char c : piece)
                if (!IsDeviceControl(c))
                    expected += c;
    FUZZ_CHECK(surface.drawn == expected);
    return 0;
}
