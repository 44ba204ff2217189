// Speed of the Context window's Collocates tab on the King James Bible ten times over in the
// editor's text (KJV names the text; default: shared/data/kjvbible.txt beside the project),
// given the occurrences the Context window listed: the spans read from the text (the words
// counted with them), the tally and the ranked table that fill the tab, the tally again for
// another span, and the occurrences that hold a collocate, for the commonest word "the" and
// for the phrase "the lord". The listing itself is the Context window's, timed by context_bench.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "analysis/collocates/node_spans.h"
#include "analysis/context/listed_occurrences.h"
#include "analysis/text/text_store.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"

namespace {

using namespace lexiquant;

/// The editor's text after loading the Bible ten times over.
const TextSnapshot& Bible() {
    static const TextSnapshot snapshot = [] {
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
        TextStore store;
        for (const TextRow& row : TextToRows(copies))
            store.appendRow(row.text, row.continuation);
        return store.snapshot();
    }();
    return snapshot;
}

const WordCollator& Collator() {
    static const WordCollator collator("en_US");
    return collator;
}

/// The Context window's listing of "the" (argument 1) or "the lord" (argument 2).
const ListedOccurrences& Listed(std::int64_t words) {
    static const auto find = [](std::vector<std::string> node) {
        OperationProgress progress;
        return FindListedOccurrences(Bible(), std::move(node), Collator(), progress);
    };
    static const ListedOccurrences word = find({"the"});
    static const ListedOccurrences phrase = find({"the", "lord"});
    return words == 1 ? word : phrase;
}

void NodeArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("words")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

/// What the tab does once the Context window has its lines: the spans, the tally of the default
/// span and the table by the default measure.
void BM_FillTheTab(benchmark::State& state) {
    const ListedOccurrences& listed = Listed(state.range(0));
    for (auto _ : state) {
        OperationProgress progress;
        const NodeSpans spans = GatherNodeSpans(listed, static_cast<std::size_t>(state.range(0)),
                                                Collator(), {}, {}, progress);
        const std::vector<Collocate> table =
            RankCollocates(spans.tally(CollocateSpan{}), CollocateSelection{});
        benchmark::DoNotOptimize(table);
    }
    state.counters["occurrences"] = static_cast<double>(listed.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bible().byteCount()));
}
BENCHMARK(BM_FillTheTab)->Apply(NodeArguments);

/// Another span, or stopping at line ends, chosen in the tab: the kept spans tallied and ranked.
void BM_ChangeTheSpan(benchmark::State& state) {
    OperationProgress progress;
    const NodeSpans spans =
        GatherNodeSpans(Listed(state.range(0)), static_cast<std::size_t>(state.range(0)),
                        Collator(), {}, {}, progress);
    CollocateSpan span;
    span.left = 10;
    span.right = 10;
    span.stopAtLineEnds = true;
    for (auto _ : state) {
        const std::vector<Collocate> table =
            RankCollocates(spans.tally(span), CollocateSelection{});
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_ChangeTheSpan)->Apply(NodeArguments);

/// A click on the first collocate: the occurrences whose span holds it.
void BM_OccurrencesOfACollocate(benchmark::State& state) {
    OperationProgress progress;
    const NodeSpans spans =
        GatherNodeSpans(Listed(state.range(0)), static_cast<std::size_t>(state.range(0)),
                        Collator(), {}, {}, progress);
    const std::vector<Collocate> table =
        RankCollocates(spans.tally(CollocateSpan{}), CollocateSelection{});
    for (auto _ : state) {
        const std::vector<std::size_t> held = spans.occurrencesHolding(table.at(0).row, {});
        benchmark::DoNotOptimize(held);
    }
}
BENCHMARK(BM_OccurrencesOfACollocate)->Apply(NodeArguments);

} // namespace

BENCHMARK_MAIN();
