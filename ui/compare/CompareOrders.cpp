/*
 * Computes sort orders as lists of positions and leaves the words or figures themselves where they
 * are. The public functions share one stable sort of indices and differ in the keys and the
 * comparison they give it.
 */
#include "ui/compare/CompareOrders.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "platform/collation.h"

namespace {

template <class Key, class Before>
std::vector<std::size_t> StableOrder(std::span<const Key> keys, Before before) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t first, std::size_t second) {
        return before(keys[first], keys[second]);
    });
    return order;
}

} // namespace

std::vector<std::size_t> WordsOrder(std::span<const std::string> words,
                                    const lexiquant::WordCollator& collator) {
    // One collation key is made per word beforehand, so the sort compares finished strings instead
    // of collating at each comparison.
    std::vector<std::string> keys;
    keys.reserve(words.size());
    for (const std::string& word : words)
        keys.push_back(collator.caseSensitiveKey(word));
    return StableOrder(std::span<const std::string>(keys), std::less<std::string>());
}

std::vector<std::size_t> GreatestFirst(std::span<const std::int64_t> values) {
    // Values {3, 7, 3} give the order 1, 0, 2.
    return StableOrder(values, std::greater<std::int64_t>());
}

std::vector<std::size_t> GreatestFirst(std::span<const double> values) {
    return StableOrder(values, std::greater<double>());
}
