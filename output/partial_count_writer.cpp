/*
 * Builds the file's text in the order the reader expects and writes it out in pieces; `total` is
 * written as given, and the reader refuses the file unless it equals the sum of the counts.
 */
#include "output/partial_count_writer.h"

#include <string>

#include "analysis/phrases/count_entries.h"
#include "platform/file_writer.h"

namespace lexiquant {

void WritePartialCount(const CountEntries& entries, bool sawText, std::int64_t total,
                       FileWriter& writer, const CountedForms& forms) {
    std::string out;
    out.append(kPartialCountVersionLine)
        .append("\nlength ")
        .append(std::to_string(entries.phraseLength()));
    // The reader refuses a forms line without a choice, so none is written.
    if (!forms.asWritten())
        out.append("\nforms ").append(FormsLineValue(forms));
    out.append(sawText ? "\ntext yes" : "\ntext no");
    out.append("\ntotal ").append(std::to_string(total));
    out.append("\nentries ").append(std::to_string(entries.size())).append("\n");
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        out.append(std::to_string(entries.count(entry))) += '\t';
        for (int k = 0; k < entries.phraseLength(); ++k) {
            if (k)
                out += ' ';
            out.append(entries.word(entry, k));
        }
        out += '\n';
        // Writing out at 65536 bytes keeps `out` small however many entries there are.
        if (out.size() >= (std::size_t{1} << 16)) {
            writer.write(out);
            out.clear();
        }
    }
    out.append("end\n");
    writer.write(out);
}

} // namespace lexiquant
