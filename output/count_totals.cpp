/*
 * Writes the two totals as two lines in a single write, where any phrase length other than 1
 * selects the phrase wording.
 */
#include "output/count_totals.h"

#include <string>

#include "platform/file_writer.h"

namespace lexiquant {

void WriteCountTotals(const WordTotals& totals, int phraseLength, FileWriter& writer) {
    const std::string noun = phraseLength == 1 ? "Word" : "Phrase";
    writer.write("Total " + noun + " Count: " + std::to_string(totals.totalWords) +
                 "\nTotal Unique " + noun + "s: " + std::to_string(totals.uniqueWords) + "\n");
}

} // namespace lexiquant
