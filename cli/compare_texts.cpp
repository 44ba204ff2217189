/*
 * Counts the compared texts one after another and turns them into one of two tables: a row per
 * word across the texts, or keywords against a reference. Count follows options.compare.mode, and
 * whatever is not ByText takes the keywords path, so the mode has to be settled before the call.
 * CountOne brings a raw text and a partial count to the same kind of counter, which a callback
 * passes on. Count fills one of the two optional results; write goes by the one that is set, and
 * totals may be asked for only after a by-text comparison.
 */
#include "cli/compare_texts.h"

#include <sys/stat.h>

#include <string_view>
#include <utility>

#include "cli/count_input.h"
#include "cli/count_options.h"
#include "cli/parallel_count.h"
#include "output/by_text_output.h"
#include "output/keywords_output.h"
#include "output/partial_count_forms.h"
#include "output/partial_count_reader.h"
#include "platform/file_reader.h"
#include "platform/locale_env.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

/// The size of a regular file; 0 for anything else, or a file that is not there.
std::uint64_t RegularFileBytes(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so a link to a text gives that text's size. The 0 raises no
    // error here; it only goes into the choice of how the text is counted.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    return static_cast<std::uint64_t>(status.st_size);
}

/// The count of the file at `path` handed to `take`: a WordCounter or a PhraseCounter, counted
/// from the text or read from the partial count.
template <class Take>
void CountOne(const std::string& path, const CountOptions& options, int jobs, Take take) {
    if (IsPartialCountFile(path)) {
        PartialCountReader reader(path, "compare");
        // Length and word forms are compared before the entries are read. A count of two-word
        // phrases given while phraseLength is 1 is refused here, with both lengths in the message.
        if (reader.phraseLength() != options.phraseLength)
            reader.refuseLength(FormatMessage(
                Translate("PartialCountErrors", "it counts %1, not %2"),
                {LengthText(reader.phraseLength()), LengthText(options.phraseLength)}));
        const CountedForms forms = CountedFormsOf(options.forms);
        if (reader.forms() != forms)
            reader.refuseForms(
                FormatMessage(Translate("PartialCountErrors",
                                        "it counts words %1, but the options count them %2"),
                              {FormsDescription(reader.forms()), FormsDescription(forms)}));
        PartialCount count = reader.readEntries(options.forms);
        // The entries come back as words or as phrases; when words is empty, phrases is
        // dereferenced without a further test.
        if (count.words)
            take(std::move(*count.words));
        else
            take(std::move(*count.phrases));
        return;
    }
    // Length 1 has its own counter type, so `take` must accept either type; the callers pass
    // generic lambdas for that reason. If reading throws, `take` is not called.
    if (options.phraseLength == 1) {
        WordCounter counter(options.forms);
        CountFileInto(path, counter, jobs, options.inputFormat);
        take(std::move(counter));
    } else {
        PhraseCounter counter(options.phraseLength, options.forms);
        CountFileInto(path, counter, jobs, options.inputFormat);
        take(std::move(counter));
    }
}

} // namespace

ComparedTexts ComparedTexts::Count(const CountOptions& options, const FilterList& filter,
                                   const WordCollator& collator) {
    const int jobs = CountJobsOf(options, AvailableCores());
    ComparedTexts compared;
    if (options.compare.mode == CompareOptions::Mode::ByText) {
        ByTextCounter texts(options.phraseLength, options.forms);
        // Each file adds one text, in the order of options.files. The writers get that same list
        // beside the result, so skipping or reordering a file here would put counts under the
        // wrong name.
        for (const std::string& file : options.files) {
            // A long text is counted straight into the count of them all.
            if (!IsPartialCountFile(file) && texts.worthFeedingInPlace(RegularFileBytes(file))) {
                texts.beginText();
                texts.feed([&](auto& counter) {
                    CountFileInto(file, counter, jobs, options.inputFormat);
                });
                continue;
            }
            CountOne(file, options, jobs, [&](const auto& count) { texts.addText(count); });
        }
        compared.byText_ = texts.finish(filter, collator, ".", jobs);
        // Sorting needs the finished rows, since a row's total spans all the texts.
        if (options.sort == CountOptions::Sort::Count)
            SortRowsByTotal(*compared.byText_);
        return compared;
    }
    KeywordCounter keywords(options.phraseLength, options.forms);
    for (const std::string& file : options.files)
        CountOne(file, options, jobs,
                 [&](auto&& count) { keywords.addTarget(std::forward<decltype(count)>(count)); });
    // The references pass through CountOne too, so a partial count among them must match the
    // options just as a target's must.
    for (const std::string& file : options.compare.references)
        CountOne(file, options, jobs, [&](auto&& count) {
            keywords.addReference(std::forward<decltype(count)>(count));
        });
    compared.keywords_ =
        keywords.finish(filter, collator, options.compare.keywordOptions, ".", jobs);
    return compared;
}

void ComparedTexts::write(const CountOptions& options, FileWriter& writer) const {
    // Only the two report writers receive this separator; the CSV and JSON calls do not depend on
    // the environment's choice.
    const std::string decimalSeparator = EnvironmentDecimalSeparator();
    if (byText_) {
        switch (options.format) {
        case CountOptions::Format::Report:
            WriteByTextReport(*byText_, options.files, decimalSeparator, writer);
            break;
        case CountOptions::Format::Json:
            WriteByTextJson(*byText_, options.files, writer);
            break;
        default:
            WriteByTextCsv(*byText_, options.files, writer);
            break;
        }
        return;
    }
    // Reached only without a by-text result, so keywords_ must have been filled by Count; a
    // default-made object has neither.
    switch (options.format) {
    case CountOptions::Format::Report:
        WriteKeywordsReport(*keywords_, decimalSeparator, writer);
        break;
    case CountOptions::Format::Json:
        WriteKeywordsJson(*keywords_, options.compare.keywordOptions, writer);
        break;
    default:
        WriteKeywordsCsv(*keywords_, writer);
        break;
    }
}

} // namespace lexiquant
