// Speed of CountWords (at once and in slices), of phrase counting and of the text model on a 40 MB
// English-like text.
#include <benchmark/benchmark.h>

#include "analysis/phrases/phrase_count.h"
#include "analysis/phrases/sliced_count.h"
#include "analysis/text/editor_text.h"
#include "analysis/words/split_words.h"
#include "analysis/words/word_count.h"
#include "bench/english_text.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"

namespace {

// The text is made on the first call and then shared by the benchmarks. Each one fetches it before
// its loop, so making it is never timed, even when the library calls a benchmark function several
// times to settle the iteration count.
const std::string& Text() {
    static const std::string text = lexiquant::bench::MakeEnglishText(40u << 20);
    return text;
}

void BM_CountWords(benchmark::State& state) {
    const std::string& text = Text();
    // Built outside the loop, so opening the collator isn't part of the measured time.
    const lexiquant::WordCollator collator("en_US");
    for (auto _ : state) {
        auto result = lexiquant::CountWords(text, {}, collator, ".");
        // Keeps the compiler from dropping a result that nobody reads. The result is also
        // destroyed inside the iteration, so freeing it is timed too.
        benchmark::DoNotOptimize(result);
    }
    // The library turns the total into bytes per second: 10 iterations over 41,943,040 bytes
    // report 419,430,400 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
// Runs for at least two seconds, so that slow iterations still give a steady average.
BENCHMARK(BM_CountWords)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// The text as the editor hands it to Count Words: every line followed by CR LF.
const std::string& CountingText() {
    static const std::string text = [] {
        std::string crlf;
        // Leaves room for one CR per 32 bytes, 1,310,720 more for 41,943,040. Shorter lines only
        // make the string grow again.
        crlf.reserve(Text().size() + Text().size() / 32);
        for (char c : Text()) {
            // Puts a CR before each LF, so "a\nb" becomes "a\r\nb". The source must have bare LFs,
            // or its CRs would be doubled.
            if (c == '\n')
                crlf += '\r';
            crlf += c;
        }
        return crlf;
    }();
    return text;
}

// Count Words as the window runs it: a slice at a time, reporting progress; against
// BM_CountWords on the same text, what the slices cost.
void BM_CountWordsInSlices(benchmark::State& state) {
    const std::string& text = CountingText();
    const lexiquant::WordCollator collator("en_US");
    for (auto _ : state) {
        lexiquant::OperationProgress progress;
        // Each iteration has a fresh progress object, so none starts from the state an earlier
        // count left.
        auto result = lexiquant::CountWordsInSlices(text, {}, collator, ".", progress);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CountWordsInSlices)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Counts the CR LF text in one call. Set against BM_CountWordsInSlices, which reads the same
// bytes, the difference is the cost of slicing and progress.
void BM_CountWordsOfCountingText(benchmark::State& state) {
    const std::string& text = CountingText();
    const lexiquant::WordCollator collator("en_US");
    for (auto _ : state) {
        auto result = lexiquant::CountWords(text, {}, collator, ".");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CountWordsOfCountingText)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CounterWithoutCollation(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        // A new counter each time; a reused one would already know the words and skip the cost of
        // adding them.
        lexiquant::WordCounter counter;
        counter.addText(text);
        benchmark::DoNotOptimize(counter.distinctForms());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CounterWithoutCollation)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The text is added once before the loop, so only finish() is timed. It is called again and again
// on one counter, and must therefore leave the tallies intact. No bytes are reported, as no text
// is read in the loop.
void BM_FinishOnly(benchmark::State& state) {
    const std::string& text = Text();
    const lexiquant::WordCollator collator("en_US");
    lexiquant::WordCounter counter;
    counter.addText(text);
    for (auto _ : state) {
        auto result = counter.finish({}, collator, ".");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_FinishOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The phrase counter fed in stretches of rows, as lexiquant-count feeds it; the argument is the
// phrase length.
void BM_PhraseCounterWithoutCollation(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        // range(0) is the phrase length given by Arg below, 2 in one run and 5 in the other.
        lexiquant::PhraseCounter counter(static_cast<int>(state.range(0)));
        counter.addText(text, false);
        benchmark::DoNotOptimize(counter.totalPhrases());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PhraseCounterWithoutCollation)
    ->Arg(2)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_PhraseFinishOnly(benchmark::State& state) {
    const std::string& text = Text();
    const lexiquant::WordCollator collator("en_US");
    lexiquant::PhraseCounter counter(static_cast<int>(state.range(0)));
    // Filled outside the loop, as in BM_FinishOnly, so finish() must be repeatable here too.
    counter.addText(text, false);
    for (auto _ : state) {
        auto result = counter.finish({}, collator, ".");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_PhraseFinishOnly)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SplitWords(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        std::size_t words = 0;
        // The callback only counts, which leaves the splitting itself as nearly all the work
        // measured.
        lexiquant::SplitWords(text, [&](std::string_view) { ++words; });
        benchmark::DoNotOptimize(words);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitWords)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TextToRows(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        // The rows are released at the end of each iteration, so the time covers building and
        // freeing them.
        auto rows = lexiquant::TextToRows(text);
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextToRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

// Supplies main, which runs the benchmarks registered above; --benchmark_filter picks some of them
// by name.
BENCHMARK_MAIN();
