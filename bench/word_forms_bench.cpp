// Speed of counting under the word-form choices against counting as written, on the King James
// Bible ten times over (KJV names the text; default: shared/data/kjvbible.txt beside the
// project): words and pairs, whole counts with their rows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "analysis/forms/lemma_list.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"
#include "platform/collation.h"

namespace {

const std::string& Bible() {
    static const std::string text = [] {
        const char* named = std::getenv("KJV");
        const std::string path =
            named ? named : std::string(LEXIQUANT_SOURCE_DIR) + "/../shared/data/kjvbible.txt";
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " + path + ": set KJV");
        const std::string once((std::istreambuf_iterator<char>(in)), {});
        std::string copies;
        copies.reserve(once.size() * 10);
        for (int i = 0; i < 10; ++i)
            copies += once;
        return copies;
    }();
    return text;
}

/// The choices of benchmark argument `choice`: 0 as written, 1 apostrophes and hyphens kept,
/// 2 numbers left out, 3 both, 4 case matched, 5 English stems, 6 a lemma list of the verb
/// "to be" and English stems.
lexiquant::WordForms Choices(std::int64_t choice) {
    lexiquant::WordForms forms;
    forms.keepApostrophesHyphens = choice == 1 || choice == 3;
    forms.leaveOutNumbers = choice == 2 || choice == 3;
    forms.matchCase = choice == 4;
    if (choice >= 5)
        forms.stemLanguage = "english";
    if (choice == 6)
        forms.lemmas = std::make_shared<lexiquant::LemmaList>(lexiquant::LemmaList::Parse(
            "be -> am, art, are, is, was, wast, were, wert, been, being\n", "be.txt"));
    return forms;
}

void ChoiceArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("choice");
    for (int choice = 0; choice <= 6; ++choice)
        benchmark->Arg(choice);
    benchmark->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

void BM_WordsOfTheBible(benchmark::State& state) {
    const std::string& text = Bible();
    const lexiquant::WordCollator collator("en_US");
    const lexiquant::WordForms forms = Choices(state.range(0));
    for (auto _ : state) {
        lexiquant::WordCounter counter(forms);
        counter.addText(text);
        auto result = counter.finish({}, collator, ".");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WordsOfTheBible)->Apply(ChoiceArguments);

void BM_PairsOfTheBible(benchmark::State& state) {
    const std::string& text = Bible();
    const lexiquant::WordCollator collator("en_US");
    const lexiquant::WordForms forms = Choices(state.range(0));
    for (auto _ : state) {
        lexiquant::PhraseCounter counter(2, forms);
        counter.addText(text, false);
        auto result = counter.finish({}, collator, ".");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PairsOfTheBible)->Apply(ChoiceArguments);

} // namespace

BENCHMARK_MAIN();
