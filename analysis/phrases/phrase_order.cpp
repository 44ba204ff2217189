#include "analysis/phrases/phrase_order.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "analysis/phrases/phrase_tally.h"
#include "analysis/phrases/run_parts.h"

namespace lexiquant::detail {

namespace {

/// The weights of a key's first level: the bytes before the first level separator.
std::string_view PrimaryPart(std::string_view key) noexcept {
    return key.substr(0, std::min(key.find('\x01'), key.size()));
}

/// A phrase's words' places packed into one number of 192 bits, most significant first, beside
/// the phrase: records compare as the places, then in order of first occurrence.
struct Record {
    std::uint64_t places[3];
    std::uint32_t first;
    std::uint32_t phrase;
};

bool operator<(const Record& a, const Record& b) noexcept {
    if (a.places[0] != b.places[0])
        return a.places[0] < b.places[0];
    if (a.places[1] != b.places[1])
        return a.places[1] < b.places[1];
    if (a.places[2] != b.places[2])
        return a.places[2] < b.places[2];
    return a.first < b.first;
}

/// Bits enough for the numbers 0 to `count - 1`.
int BitsFor(std::uint32_t count) noexcept {
    return count <= 1 ? 0 : std::bit_width(count - 1);
}

constexpr std::size_t kRecordsWorthAThread = 32768;

} // namespace

WordPlaces PlaceWords(const std::vector<std::string_view>& keyOfForm,
                      const std::vector<std::uint32_t>& firstForm) {
    std::vector<std::uint32_t> words;
    for (std::uint32_t form = 0; form < keyOfForm.size(); ++form)
        if (firstForm[form] == form)
            words.push_back(form);
    std::sort(words.begin(), words.end(),
              [&](std::uint32_t a, std::uint32_t b) { return keyOfForm[a] < keyOfForm[b]; });
    WordPlaces places;
    places.group.assign(keyOfForm.size(), 0);
    places.within.assign(keyOfForm.size(), 0);
    std::string_view runPrimary;
    std::uint32_t inRun = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view primary = PrimaryPart(keyOfForm[words[i]]);
        if (i == 0 || primary != runPrimary) {
            runPrimary = primary;
            ++places.groups;
            inRun = 0;
        }
        places.group[words[i]] = places.groups - 1;
        places.within[words[i]] = inRun++;
        places.widestRun = std::max(places.widestRun, inRun);
    }
    for (std::uint32_t form = 0; form < keyOfForm.size(); ++form) {
        places.group[form] = places.group[firstForm[form]];
        places.within[form] = places.within[firstForm[form]];
    }
    return places;
}

std::vector<std::uint32_t> SortByWordPlaces(const PhraseList& phrases, const WordPlaces& places,
                                            int threads) {
    const auto n = static_cast<std::size_t>(phrases.length);
    const int groupBits = BitsFor(places.groups), withinBits = BitsFor(places.widestRun);
    if (static_cast<int>(n) * (groupBits + withinBits) > 192)
        return {}; // more words than the packed places hold: sorted by the phrases' keys instead
    const std::size_t distinct = phrases.counts.size();
    // The records go straight to the stretch of their first word's run, and each stretch is
    // sorted alone: a few short sorts in place of one long one.
    std::vector<std::uint32_t> stretch(static_cast<std::size_t>(places.groups) + 1, 0);
    for (std::size_t phrase = 0; phrase < distinct; ++phrase)
        ++stretch[places.group[phrases.forms[phrase * n]] + 1];
    std::partial_sum(stretch.begin(), stretch.end(), stretch.begin());
    std::vector<std::uint32_t> next(stretch.begin(), stretch.end() - 1);
    LargeVector<Record> records(distinct);
    for (std::size_t phrase = 0; phrase < distinct; ++phrase) {
        Record& record = records[next[places.group[phrases.forms[phrase * n]]]++];
        record = Record{{0, 0, 0}, phrases.first[phrase], static_cast<std::uint32_t>(phrase)};
        // Fields go in at the least significant end, the earlier ones moving up: every record
        // holds the same fields, so records compare as their first fields, then the next.
        auto put = [&](std::uint64_t value, int bits) {
            if (bits == 0)
                return;
            std::uint64_t* w = record.places;
            w[0] = w[0] << bits | w[1] >> (64 - bits);
            w[1] = w[1] << bits | w[2] >> (64 - bits);
            w[2] = w[2] << bits | value;
        };
        const std::uint32_t* forms = phrases.forms.data() + phrase * n;
        for (std::size_t k = 0; k < n; ++k)
            put(places.group[forms[k]], groupBits);
        for (std::size_t k = 0; k < n; ++k)
            put(places.within[forms[k]], withinBits);
    }
    // The stretches are shared by the threads in parts of about as many records each.
    const std::size_t parts = std::clamp<std::size_t>(
        distinct / kRecordsWorthAThread, 1, static_cast<std::size_t>(std::max(threads, 1)));
    RunParts(parts, [&](std::size_t index) {
        const auto runAt = [&](std::size_t part) {
            const auto at = static_cast<std::uint32_t>(distinct * part / parts);
            return static_cast<std::size_t>(std::lower_bound(stretch.begin(), stretch.end(), at) -
                                            stretch.begin());
        };
        for (std::size_t run = runAt(index), end = runAt(index + 1); run < end; ++run)
            std::sort(records.begin() + stretch[run], records.begin() + stretch[run + 1]);
    });
    std::vector<std::uint32_t> order(distinct);
    for (std::size_t i = 0; i < distinct; ++i)
        order[i] = records[i].phrase;
    return order;
}

} // namespace lexiquant::detail
