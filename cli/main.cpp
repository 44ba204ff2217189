// lexiquant-count: counts the words (or phrases) of text files with the program's own engine.
#include <iostream>
#include <iterator>
#include <memory>
#include <new>
#include <string>

#include "analysis/collocates/collocate_counter.h"
#include "analysis/forms/lemma_list.h"
#include "analysis/phrases/count_entries.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/stoplists/stop_lists.h"
#include "analysis/words/filter_list.h"
#include "analysis/words/result_ordering.h"
#include "analysis/words/word_count.h"
#include "cli/compare_texts.h"
#include "cli/context_search.h"
#include "cli/count_help.h"
#include "cli/count_input.h"
#include "cli/count_options.h"
#include "cli/message_module.h"
#include "cli/parallel_count.h"
#include "cli/partial_count.h"
#include "output/collocates_csv.h"
#include "output/collocates_json.h"
#include "output/collocates_report.h"
#include "output/count_totals.h"
#include "output/partial_count_forms.h"
#include "output/partial_count_writer.h"
#include "output/report_text.h"
#include "output/results_csv.h"
#include "output/results_json.h"
#include "output/statistics_json.h"
#include "output/statistics_text.h"
#include "platform/collation.h"
#include "platform/file_reader.h"
#include "platform/file_writer.h"
#include "platform/locale_env.h"
#include "platform/messages.h"

using namespace lexiquant;

namespace {

/// The exit statuses, as --help and the README list them.
enum ExitCode {
    kSuccess = 0,
    // Shared by two outcomes, which only the message tells apart: no text at all, and --context
    // without an occurrence.
    kNoText = 1,
    kUsage = 2,
    // Run returns this for any Error that the handlers before it do not take.
    kFileFailure = 3,
    kOutOfMemory = 4,
    kLocaleRejected = 5,
};

/// Creates the output (the -o file, or standard output), lets `write` fill it and closes it.
/// A file error of the -o file names the file as given.
template <class Write> void WriteOutput(const CountOptions& options, Write write) {
    if (!options.outputFile) {
        FileWriter writer = FileWriter::StandardOutput();
        write(writer);
        writer.close();
        return;
    }
    try {
        FileWriter writer(*options.outputFile);
        write(writer);
        writer.close();
    } catch (const FileError& error) {
        //: the output file as given, then what went wrong with it
        throw Error(FormatMessage(Translate("CounterErrors", "%1: %2"),
                                  {*options.outputFile, error.what()}));
    }
}

/// The threads a count may use.
int JobsOf(const CountOptions& options) {
    return CountJobsOf(options, AvailableCores());
}

/// Feeds the files (standard input when none) to `counter`.
template <class Counter> void CountFiles(Counter& counter, const CountOptions& options) {
    const int jobs = JobsOf(options);
    if (options.files.empty())
        CountFileInto("-", counter, jobs, options.inputFormat);
    for (const std::string& file : options.files)
        CountFileInto(file, counter, jobs, options.inputFormat);
}

// The two overloads give the WriteCount template a single name for totals that the counters name
// differently.
std::int64_t TotalOf(const WordCounter& counter) {
    return counter.totalWords();
}
std::int64_t TotalOf(const PhraseCounter& counter) {
    return counter.totalPhrases();
}

CountResult FinishCount(const WordCounter& counter, const FilterList& filter,
                        const WordCollator& collator, const CountOptions& options) {
    return counter.finish(filter, collator, EnvironmentDecimalSeparator(), JobsOf(options));
}
CountResult FinishCount(const PhraseCounter& counter, const FilterList& filter,
                        const WordCollator& collator, const CountOptions& options) {
    return counter.finish(filter, collator, EnvironmentDecimalSeparator(), JobsOf(options));
}

/// Writes a finished count in the format asked for.
void WriteResult(const CountResult& result, int phraseLength, const CountOptions& options,
                 FileWriter& writer) {
    if (options.stats && options.format == CountOptions::Format::Json)
        WriteStatisticsJson(result, phraseLength, writer);
    else if (options.stats)
        WriteStatisticsText(result, phraseLength, EnvironmentDecimalSeparator(), writer);
    else
        switch (options.format) {
        case CountOptions::Format::Csv:
            WriteResultsCsv(result.rows, writer);
            break;
        case CountOptions::Format::Report:
            WriteReportText(result.rows, phraseLength, writer);
            break;
        case CountOptions::Format::Json:
            WriteResultsJson(result, phraseLength, writer);
            break;
        case CountOptions::Format::Counts:
            break;
        }
}

/// Orders the rows by descending count, their written forms with them.
void SortByCount(CountResult& result) {
    const std::vector<std::size_t> order = CountOrder(result.rows);
    std::vector<ResultRow> rows;
    rows.reserve(order.size());
    for (std::size_t position : order)
        rows.push_back(std::move(result.rows[position]));
    result.rows = std::move(rows);
    if (result.writtenForms.empty())
        return;
    std::vector<std::vector<WrittenForm>> forms(order.size());
    for (std::size_t k = 0; k < order.size() && order[k] < result.writtenForms.size(); ++k)
        forms[k] = std::move(result.writtenForms[order[k]]);
    result.writtenForms = std::move(forms);
}

/// Writes the count in the format asked for: a partial count as it stands (made with `forms`),
/// or the table made with the filter and the collation.
template <class Counter>
void WriteCount(const Counter& counter, int phraseLength, const CountOptions& options,
                const FilterList& filter, const WordCollator* collator, const CountedForms& forms) {
    if (options.format == CountOptions::Format::Counts) {
        WriteOutput(options, [&](FileWriter& writer) {
            WritePartialCount(CountEntries(counter), counter.sawText(), TotalOf(counter), writer,
                              forms);
        });
        return;
    }
    CountResult result = FinishCount(counter, filter, *collator, options);
    if (options.sort == CountOptions::Sort::Count)
        SortByCount(result);

    WriteOutput(options,
                [&](FileWriter& writer) { WriteResult(result, phraseLength, options, writer); });
    if (options.totals) {
        // Checked as the output is: totals that cannot be written fail the command.
        FileWriter errors = FileWriter::StandardError();
        WriteCountTotals(result.totals, phraseLength, errors);
        errors.close();
    }
}

/// Counts the files, or merges them as partial counts with --merge, and writes the result.
/// `collator` may be null for --format counts.
void CountAndWrite(const CountOptions& options, const FilterList& filter,
                   const WordCollator* collator) {
    if (options.merge) {
        const MergedCount merged = MergePartialCounts(
            options.files, options.phraseLengthGiven ? options.phraseLength : 0, options.forms,
            options.formsGiven, options.format != CountOptions::Format::Counts);
        if (merged.words)
            WriteCount(*merged.words, 1, options, filter, collator, merged.forms);
        else
            WriteCount(*merged.phrases, merged.phraseLength, options, filter, collator,
                       merged.forms);
        return;
    }
    const CountedForms forms = CountedFormsOf(options.forms);
    if (options.phraseLength == 1) {
        WordCounter counter(options.forms);
        CountFiles(counter, options);
        WriteCount(counter, 1, options, filter, collator, forms);
        return;
    }
    PhraseCounter counter(options.phraseLength, options.forms);
    CountFiles(counter, options);
    WriteCount(counter, options.phraseLength, options, filter, collator, forms);
}

/// The entries of every filter file, in the order given, then those of the stop lists.
FilterList ReadFilterList(const CountOptions& options) {
    FilterList entries;
    auto add = [&](FilterList more) {
        entries.insert(entries.end(), std::make_move_iterator(more.begin()),
                       std::make_move_iterator(more.end()));
    };
    for (const std::string& path : options.filterFiles)
        add(FilterEntriesOf(ReadTextFile(path, FifoOpen::WaitForWriter)));
    for (const std::string& code : options.stopLists)
        add(StopListOf(code));
    return entries;
}

/// Writes the help or the version text to standard output. Throws FileError when it cannot
/// be written, as the count's output does.
void WriteText(std::string_view text) {
    FileWriter writer = FileWriter::StandardOutput();
    writer.write(text);
    writer.close();
}

// Flushes standard output first, so that the message comes after earlier output when both go to
// the same terminal. Returns `code` so that a handler can report and return in one statement.
int Fail(int code, const std::string& message) {
    std::cout.flush();
    std::cerr << "lexiquant-count: " << ErrorBoxText(message) << '\n';
    return code;
}

/// --context: the lines of the occurrences, written once every file has been read, so that a
/// failure writes nothing; no occurrence writes nothing and fails with status 1.
int ListContext(const CountOptions& options, const WordCollator& collator) {
    ContextSearch search(WordsOf(*options.contextWord, options.forms), collator,
                         options.contextWidth, options.forms);
    if (options.files.empty())
        CountFileInto("-", search, options.inputFormat);
    for (const std::string& file : options.files)
        CountFileInto(file, search, options.inputFormat);
    if (!search.sawText())
        throw NoTextError();
    if (search.lines().empty()) {
        std::cout.flush();
        std::cerr << "lexiquant-count: "
                  << FormatMessage(Translate("CounterErrors", "no occurrence of %1"),
                                   {options.contextWordGiven})
                  << '\n';
        return kNoText;
    }
    WriteOutput(options, [&](FileWriter& writer) { writer.write(search.lines()); });
    return kSuccess;
}

/// --collocates: the table of the node's collocates, written once every file has been read; a
/// node that does not occur writes nothing and fails with status 1, as --context does.
int ListCollocates(const CountOptions& options, const FilterList& filter,
                   const WordCollator& collator) {
    CollocateCounter counter(WordsOf(*options.collocatesWord, options.forms), collator,
                             options.forms, options.collocateSpan);
    if (options.files.empty())
        CountFileInto("-", counter, options.inputFormat);
    for (const std::string& file : options.files)
        CountFileInto(file, counter, options.inputFormat);
    if (!counter.sawText())
        throw NoTextError();
    if (counter.nodeFrequency() == 0) {
        std::cout.flush();
        std::cerr << "lexiquant-count: "
                  << FormatMessage(Translate("CounterErrors", "no occurrence of %1"),
                                   {options.collocatesWordGiven})
                  << '\n';
        return kNoText;
    }
    const CollocateTally tally = counter.finish(filter);
    const CollocateSelection& selection = options.collocateSelection;
    const std::vector<Collocate> ranked = RankCollocates(tally, selection);
    WriteOutput(options, [&](FileWriter& writer) {
        switch (options.format) {
        case CountOptions::Format::Report:
            WriteCollocatesReport(ranked, selection.measure, EnvironmentDecimalSeparator(), writer);
            break;
        case CountOptions::Format::Json:
            WriteCollocatesJson(*options.collocatesWord, tally, ranked, selection.measure, writer);
            break;
        default:
            WriteCollocatesCsv(ranked, selection.measure, writer);
            break;
        }
    });
    return kSuccess;
}

/// --by-text, --keywords: the comparison, written once every file has been read.
int CompareAndWrite(const CountOptions& options, const FilterList& filter,
                    const WordCollator& collator) {
    const ComparedTexts compared = ComparedTexts::Count(options, filter, collator);
    WriteOutput(options, [&](FileWriter& writer) { compared.write(options, writer); });
    if (options.totals) {
        FileWriter errors = FileWriter::StandardError();
        WriteCountTotals(compared.totals(), options.phraseLength, errors);
        errors.close();
    }
    return kSuccess;
}

int Run(int argc, char** argv) {
    CountOptions options;
    try {
        options = ParseCountOptions(argc - 1, argv + 1);
    } catch (const UsageError& error) {
        std::cerr << "lexiquant-count: " << error.message << "\n"
                  << Translate("CounterErrors",
                               "Try 'lexiquant-count --help' for more information.")
                  << '\n';
        return kUsage;
    }
    try {
        if (options.help || options.version) {
            WriteText(options.help ? CountUsageText() : "lexiquant-count 1.02\n");
            return kSuccess;
        }
        if (options.lemmasFile) {
            // Read once, before any text; the threads of a count share it.
            options.forms.lemmas =
                std::make_shared<const LemmaList>(LemmaList::Read(*options.lemmasFile));
        }
        if (options.format == CountOptions::Format::Counts) {
            // A partial count is never collated, so that it does not depend on the locale.
            CountAndWrite(options, {}, nullptr);
            return kSuccess;
        }
        const WordCollator collator = WordCollator::ForEnvironment();
        const FilterList filter = ReadFilterList(options);
        if (options.contextWord)
            return ListContext(options, collator);
        if (options.collocatesWord)
            return ListCollocates(options, filter, collator);
        if (options.compare.mode != CompareOptions::Mode::None)
            return CompareAndWrite(options, filter, collator);
        CountAndWrite(options, filter, &collator);
        return kSuccess;
    } catch (const NoTextError& error) {
        return Fail(kNoText, error.what());
    } catch (const NoWordsError& error) {
        return Fail(kNoText, error.what());
    } catch (const LocaleError& error) {
        return Fail(kLocaleRejected, error.what());
    } catch (const Error& error) {
        return Fail(kFileFailure, error.what());
    } catch (const std::bad_alloc&) {
        return Fail(kOutOfMemory, Translate("CounterErrors", "Out of memory"));
    }
}

} // namespace

int main(int argc, char** argv) {
    UseCounterTranslation(); // loads nothing yet: the first message translated does
    return Run(argc, argv);
}
