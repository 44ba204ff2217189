/*
 * Builds the printed report as lists of pieces, padding captions and fields to a common width
 * counted in code points, not bytes, so that accented words line up with plain ones.
 */
#include "output/report_lines.h"

namespace lexiquant {

namespace {

std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

std::string MakeFieldWide(std::string_view text) {
    std::string field(text);
    std::size_t characters = CountCharacters(text);
    // The test also keeps the unsigned subtraction from wrapping on longer texts; a 5-character
    // word gets 25 blanks.
    if (characters < kReportFieldWidth)
        field.append(kReportFieldWidth - characters, ' ');
    return field;
}

const std::vector<std::string>& ResultsColumnCaptions() {
    static const std::vector<std::string> captions{"Words", "Count", "Percentage"};
    return captions;
}

std::vector<ReportLine> ReportLines(const std::vector<std::string>& captions,
                                    const std::vector<ResultRow>& rows) {
    std::vector<ReportLine> lines;
    // Three more for the title, underline and caption lines.
    lines.reserve(rows.size() + 3);
    lines.push_back({"Zuri Davoviv Report "});
    lines.push_back({"___________________ "});
    ReportLine captionLine;
    for (const std::string& caption : captions) {
        captionLine.push_back(MakeFieldWide(caption));
        // The last caption gets a blank too, so three short captions make 93 characters, against
        // 92 for a row of short fields.
        captionLine.push_back(" ");
    }
    lines.push_back(std::move(captionLine));
    for (const ResultRow& row : rows)
        lines.push_back({MakeFieldWide(row.word), " ", MakeFieldWide(row.count), " ",
                         MakeFieldWide(row.percentage)});
    return lines;
}

std::string JoinPieces(const ReportLine& line) {
    std::string text;
    for (const std::string& piece : line)
        text += piece;
    return text;
}

} // namespace lexiquant
