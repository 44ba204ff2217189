#include "analysis/words/word_count.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <unordered_set>

#include "analysis/words/count_statistics.h"
#include "analysis/words/form_rows.h"
#include "analysis/words/form_words.h"
#include "analysis/words/split_words.h"
#include "platform/collation.h"
#include "platform/spread_thread.h"

namespace lexiquant {

namespace {

constexpr std::uint64_t kMul1 = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kMul2 = 0xFF51AFD7ED558CCDULL;

inline std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h = (h ^ v) * kMul2;
    return h ^ (h >> 32);
}

inline std::uint64_t HashBytes(const char* p, std::size_t n) {
    std::uint64_t h = n * kMul1;
    while (n > 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = Mix(h, w);
        p += 8;
        n -= 8;
    }
    std::uint64_t tail;
    if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        tail = (std::uint64_t{a} << 32) | b;
    } else if (n > 0) {
        auto* u = reinterpret_cast<const unsigned char*>(p);
        tail =
            std::uint64_t{u[0]} | (std::uint64_t{u[n / 2]} << 8) | (std::uint64_t{u[n - 1]} << 16);
    } else {
        tail = 0;
    }
    h = Mix(h, tail);
    return h * kMul1;
}

/// The bits of the eight bytes loaded from a form's start (head) and of the eight after them
/// (tail) that belong to a form of `length` bytes, 0 to 16, in a little-endian load.
struct KeyMasks {
    std::uint64_t head[17];
    std::uint64_t tail[17];
};
constexpr KeyMasks MakeKeyMasks() {
    KeyMasks masks{};
    for (unsigned length = 0; length <= 16; ++length) {
        const unsigned inHead = length < 8 ? length : 8, inTail = length - inHead;
        masks.head[length] = inHead == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << 8 * inHead) - 1;
        masks.tail[length] = inTail == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << 8 * inTail) - 1;
    }
    return masks;
}
inline constexpr KeyMasks kKeyMasks = MakeKeyMasks();

/// The hash of a form of up to 16 bytes from its key: two multiplications, the first of which
/// need not wait for the head. A form's place comes from the top bits.
inline std::uint64_t HashShortKey(std::uint64_t head, std::uint64_t tail) noexcept {
    return (head + tail * kMul2) * kMul1;
}

/// Keeps a value in a general register: the compiler would pair the two halves of a key in a
/// vector register and move them out again for the hash, which costs more than it saves.
inline void KeepInRegister(std::uint64_t& value) noexcept {
#if defined(__GNUC__)
    asm("" : "+r"(value));
#else
    (void)value;
#endif
}

} // namespace

std::string PercentageText(std::int64_t count, std::int64_t total,
                           std::string_view decimalSeparator) {
    // The nearest number of hundredths to 10000 * count / total, a half going up.
    auto c = static_cast<unsigned __int128>(count);
    auto t = static_cast<unsigned __int128>(total);
    auto hundredths = static_cast<std::uint64_t>((20000 * c + t) / (2 * t));
    std::string number = std::to_string(hundredths / 100);
    number += decimalSeparator;
    number += static_cast<char>('0' + hundredths % 100 / 10);
    number += static_cast<char>('0' + hundredths % 10);
    std::size_t characters = number.size() - decimalSeparator.size() + 1;
    std::string text;
    if (characters < 8)
        text.assign(8 - characters, ' ');
    text += number;
    text += '%';
    return text;
}

WordCounter::WordCounter(const WordForms& forms)
    : slots_(1 << 12, Slot{}), mask_((1 << 12) - 1), shift_(64 - 12), wordForms_(forms) {}

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
namespace {

/// The `length` bytes (0 to 8) at p as a little-endian load of them zero-padded gives them,
/// read without a byte outside them and without a call for the copy.
inline std::uint64_t LoadUpTo8(const char* p, std::size_t length) noexcept {
    std::uint64_t value = 0;
    if (length >= 8) {
        std::memcpy(&value, p, 8);
        return value;
    }
    if (length >= 4) { // two loads of four that overlap in the middle
        std::uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + length - 4, 4);
        return first | (std::uint64_t{last} << (8 * (length - 4)));
    }
    if (length > 0) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        return u[0] | (std::uint64_t{u[length / 2]} << (8 * (length / 2))) |
               (std::uint64_t{u[length - 1]} << (8 * (length - 1)));
    }
    return value;
}

/// Equality of the `length` bytes at a and at b.
inline bool SameBytes(const char* a, const char* b, std::size_t length) noexcept {
    for (; length >= 8; a += 8, b += 8, length -= 8)
        if (LoadUpTo8(a, 8) != LoadUpTo8(b, 8))
            return false;
    return LoadUpTo8(a, length) == LoadUpTo8(b, length);
}

} // namespace

WordCounter::Key WordCounter::KeyOf(const char* word, std::size_t length) noexcept {
    // As the quick path's two loads and masks make it, or for a long form its bytes 0..13, a
    // zero byte and 0xFF.
    if (length <= 8)
        return Key{LoadUpTo8(word, length), 0};
    if (length <= 16)
        return Key{LoadUpTo8(word, 8), LoadUpTo8(word + 8, length - 8)};
    return Key{LoadUpTo8(word, 8),
               (LoadUpTo8(word + 8, 8) & 0x0000FFFFFFFFFFFFu) | (std::uint64_t{0xFF} << 56)};
}
#else
namespace {
inline bool SameBytes(const char* a, const char* b, std::size_t length) noexcept {
    return std::memcmp(a, b, length) == 0;
}
} // namespace

WordCounter::Key WordCounter::KeyOf(const char* word, std::size_t length) noexcept {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, word, length < 16 ? length : 16);
    if (length > 16) {
        bytes[14] = 0;
        bytes[15] = 0xFF;
    }
    Key key;
    std::memcpy(&key.head, bytes, 8);
    std::memcpy(&key.tail, bytes + 8, 8);
    return key;
}
#endif

std::uint64_t WordCounter::HashOf(Key key, const char* word, std::size_t length) noexcept {
    return length <= 16 ? HashShortKey(key.head, key.tail) : HashBytes(word, length);
}

void WordCounter::grow() {
    LargeVector<Slot> slots(slots_.size() * 2, Slot{});
    std::uint64_t mask = slots.size() - 1;
    for (const Slot& old : slots_) {
        if (!old.form)
            continue;
        // Short forms rehash from their place alone, without a look into the forms.
        const char* word = old.length > 16 ? arena_.data() + forms_[old.form - 1].offset : nullptr;
        std::uint64_t slot = HashOf(Key{old.head, old.tail}, word, old.length) >> (shift_ - 1);
        while (slots[slot].form)
            slot = (slot + 1) & mask;
        slots[slot] = old;
    }
    slots_.swap(slots);
    mask_ = mask;
    --shift_;
}

// The new form's path is kept out of line so that counting a known form stays small.
__attribute__((noinline)) std::uint32_t WordCounter::addForm(std::uint64_t slot, const char* word,
                                                             std::size_t length, Key key,
                                                             std::int64_t count) {
    const auto form = static_cast<std::uint32_t>(forms_.size());
    slots_[slot] = Slot{key.head, key.tail, static_cast<std::uint32_t>(length), form + 1, count};
    forms_.push_back(Form{arena_.size(), static_cast<std::uint32_t>(length)});
    arena_.insert(arena_.end(), word, word + length);
    if (forms_.size() * 2 > slots_.size())
        grow();
    return form;
}

__attribute__((noinline)) std::uint32_t WordCounter::countWord(const char* word, std::size_t length,
                                                               std::int64_t count) {
    const Key key = KeyOf(word, length);
    std::uint64_t slot = HashOf(key, word, length) >> shift_;
    for (;;) {
        Slot& place = slots_[slot];
        if (!place.form)
            return addForm(slot, word, length, key, count);
        // A long form's key holds its first 14 bytes.
        if (place.head == key.head && place.tail == key.tail && place.length == length &&
            (length <= 16 || SameBytes(arena_.data() + forms_[place.form - 1].offset + 14,
                                       word + 14, length - 14))) {
            place.count += count;
            return place.form - 1;
        }
        slot = (slot + 1) & mask_;
    }
}

void WordCounter::addText(std::string_view text) {
    if (wordForms_.changesWordStream())
        addWords<false, true>(text, nullptr);
    else
        addWords<false, false>(text, nullptr);
}

void WordCounter::addText(std::string_view text, CountedWordSink& sink) {
    if (wordForms_.changesWordStream())
        addWords<true, true>(text, &sink);
    else
        addWords<true, false>(text, &sink);
}

template <bool kHandOn, bool kFormed>
void WordCounter::addWords(std::string_view text, CountedWordSink* sink) {
    if (!sawText_)
        sawText_ = !IsBlankText(text);
    constexpr std::size_t kBatch = 16;
    [[maybe_unused]] CountedWord counted[kHandOn ? kBatch : 1];
    [[maybe_unused]] std::size_t handed = 0;
    const char* const end = text.data() + text.size();
    // The splitter hands words on a few dozen at a time. Each is counted at once, the processor
    // overlapping the lookups of the next ones. A word of up to 16 bytes with 16 bytes of the
    // text from its start is keyed from two loads and two masks, without a branch on its length
    // (lengths vary too much for one); the others go the way of countWord. The table's state
    // stays in locals, which only a new form changes.
    auto take = [this, end, text, sink, &counted, &handed](const unsigned char* const* edges,
                                                           std::size_t words) {
        totalWords_ += static_cast<std::int64_t>(words);
        // Places by their byte offsets into the table: an offset is a hash's top bits with five
        // zero bits below them, and a place is read at the table plus its offset, without
        // scaling the place's number first.
        char* table = reinterpret_cast<char*>(slots_.data());
        unsigned byteShift = shift_ - 5;
        std::uint64_t byteMask = mask_ << 5;
        // A word that starts at or before this place has 16 bytes of the text from its start
        // (none does in a text shorter than that).
        const std::uintptr_t lastWholeStart =
            text.size() >= 16 ? reinterpret_cast<std::uintptr_t>(end) - 16 : 0;
        for (const unsigned char* const* edge = edges; edge != edges + 2 * words; edge += 2) {
            const auto* start = reinterpret_cast<const char*>(edge[0]);
            const auto length = static_cast<std::size_t>(edge[1] - edge[0]);
            std::uint32_t form;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            if (length <= 16 && reinterpret_cast<std::uintptr_t>(start) <= lastWholeStart)
                [[likely]] {
                std::uint64_t head, tail;
                std::memcpy(&head, start, 8);
                std::memcpy(&tail, start + 8, 8);
                KeepInRegister(head);
                head &= kKeyMasks.head[length];
                tail &= kKeyMasks.tail[length];
                std::uint64_t at = (HashShortKey(head, tail) >> byteShift) & ~std::uint64_t{31};
                for (;;) {
                    Slot& place = *reinterpret_cast<Slot*>(table + at);
                    // A free place (key 0) matches no word.
                    if (place.head == head && place.tail == tail) [[likely]] {
                        ++place.count;
                        form = place.form - 1;
                        break;
                    }
                    if (!place.form) {
                        form = addForm(at / sizeof(Slot), start, length, Key{head, tail}, 1);
                        table = reinterpret_cast<char*>(slots_.data()); // the table may have grown
                        byteShift = shift_ - 5;
                        byteMask = mask_ << 5;
                        break;
                    }
                    at = (at + sizeof(Slot)) & byteMask;
                }
            } else
#endif
            {
                form = countWord(start, length, 1);
                table = reinterpret_cast<char*>(slots_.data());
                byteShift = shift_ - 5;
                byteMask = mask_ << 5;
            }
            if constexpr (kHandOn) {
                counted[handed] = CountedWord{start, static_cast<std::uint32_t>(length), form};
                if (++handed == kBatch) {
                    sink->take(counted, handed);
                    handed = 0;
                }
            }
        }
    };
    if constexpr (kFormed)
        SplitFormWords(text, wordForms_, take);
    else
        SplitWords(text, take);
    if constexpr (kHandOn)
        if (handed)
            sink->take(counted, handed);
}

std::uint32_t WordCounter::addCounted(std::string_view form, std::int64_t count) {
    totalWords_ += count;
    return countWord(form.data(), form.size(), count);
}

LargeVector<std::int64_t> WordCounter::countsByForm() const {
    LargeVector<std::int64_t> counts(forms_.size());
    for (const Slot& slot : slots_)
        if (slot.form)
            counts[slot.form - 1] = slot.count;
    return counts;
}

CountResult WordCounter::finish(const FilterList& filter, const WordCollator& collator,
                                std::string_view decimalSeparator, int threads,
                                EntryRows* entryRows) const {
    if (wordForms_.anyFormChoice())
        return FinishWordForms(*this, filter, collator, decimalSeparator, entryRows);
    if (!sawText_)
        throw NoTextError();

    const LargeVector<std::int64_t> counts = countsByForm();

    // One collation key per distinct form; forms with equal keys are one word.
    LargeVector<char> keys;
    LargeVector<std::pair<std::uint64_t, std::uint32_t>> keySpans(forms_.size());
    auto makeKeys = [&](const WordCollator& with, std::size_t from, std::size_t to,
                        LargeVector<char>& into) {
        into.reserve((forms_[to - 1].offset + forms_[to - 1].length - forms_[from].offset) * 3);
        for (std::size_t i = from; i < to; ++i) {
            const std::size_t start = into.size();
            with.appendWordKey(std::string_view(arena_.data() + forms_[i].offset, forms_[i].length),
                               into);
            keySpans[i] = {start, static_cast<std::uint32_t>(into.size() - start)};
        }
    };

    // Word order; among forms of one word, the one met first leads. The keys' first eight bytes,
    // in one integer beside the form, settle most comparisons without touching the keys: a key
    // holds no zero byte, so zero padding sorts a shorter key first as it should.
    struct Entry {
        std::uint64_t prefix;
        std::uint32_t form;
    };
    LargeVector<Entry> order(forms_.size());
    auto inWordOrder = [](auto keyOf) {
        return [keyOf](const Entry& a, const Entry& b) {
            if (a.prefix != b.prefix)
                return a.prefix < b.prefix;
            std::string_view x = keyOf(a.form), y = keyOf(b.form);
            int c = x.size() > 8 || y.size() > 8
                        ? x.substr(std::min<std::size_t>(x.size(), 8))
                              .compare(y.substr(std::min<std::size_t>(y.size(), 8)))
                        : 0;
            return c < 0 || (c == 0 && a.form < b.form);
        };
    };
    // The entries of forms [from, to), sorted, their keys in `in`.
    auto sortEntries = [&](const LargeVector<char>& in, std::size_t from, std::size_t to) {
        auto keyOf = [&](std::uint32_t i) {
            return std::string_view(in.data() + keySpans[i].first, keySpans[i].second);
        };
        for (auto i = static_cast<std::uint32_t>(from); i < to; ++i) {
            std::string_view key = keyOf(i);
            unsigned char bytes[8] = {};
            std::memcpy(bytes, key.data(), std::min<std::size_t>(key.size(), 8));
            std::uint64_t prefix = 0;
            for (unsigned char byte : bytes)
                prefix = prefix << 8 | byte;
            order[i] = Entry{prefix, i};
        }
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(from),
                  order.begin() + static_cast<std::ptrdiff_t>(to), inWordOrder(keyOf));
    };

    // The second half's keys, on a thread with a collator of its own, are appended after the
    // first half's; each half's entries are sorted on its thread, and the two merged. The order
    // is total (the form breaks ties), so the merge is the order of one sort.
    constexpr std::size_t kFormsWorthAThread = 4096;
    const std::size_t half =
        threads > 1 && forms_.size() >= kFormsWorthAThread ? forms_.size() / 2 : forms_.size();
    LargeVector<char> secondKeys;
    std::exception_ptr secondFailure;
    std::optional<SpreadThread> second;
    if (half < forms_.size())
        second.emplace(1, [&] {
            try {
                makeKeys(WordCollator(collator.localeName()), half, forms_.size(), secondKeys);
                sortEntries(secondKeys, half, forms_.size());
            } catch (...) {
                secondFailure = std::current_exception();
            }
        });
    try {
        if (half > 0) {
            makeKeys(collator, 0, half, keys);
            sortEntries(keys, 0, half);
        }
    } catch (...) {
        if (second)
            second->join();
        throw;
    }
    auto keyOf = [&](std::uint32_t i) {
        return std::string_view(keys.data() + keySpans[i].first, keySpans[i].second);
    };
    if (second) {
        second->join();
        if (secondFailure)
            std::rethrow_exception(secondFailure);
        const std::size_t base = keys.size();
        keys.insert(keys.end(), secondKeys.begin(), secondKeys.end());
        for (std::size_t i = half; i < forms_.size(); ++i)
            keySpans[i].first += base;
        std::inplace_merge(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(half),
                           order.end(), inWordOrder(keyOf));
    }
    auto sameWord = [&](const Entry& a, const Entry& b) {
        return a.prefix == b.prefix && keyOf(a.form) == keyOf(b.form);
    };

    std::vector<std::string> hiddenKeys;
    for (const std::string& entry : filter)
        if (!entry.empty()) // an empty line matches nothing: words are never empty
            hiddenKeys.push_back(collator.wordKey(entry));
    const std::unordered_set<std::string_view> hidden(hiddenKeys.begin(), hiddenKeys.end());

    CountResult result;
    result.totals.totalWords = totalWords_;
    // Distinct words, hidden ones included: the total, and room for the rows.
    std::int64_t words = order.empty() ? 0 : 1;
    for (std::size_t i = 1; i < order.size(); ++i)
        words += !sameWord(order[i - 1], order[i]);
    result.totals.uniqueWords = words;
    result.rows.reserve(static_cast<std::size_t>(words));
    AdviseHugePages(result.rows.data(), result.rows.capacity() * sizeof(ResultRow));
    StatisticsTally statistics;
    if (entryRows)
        entryRows->assign(forms_.size(), kHiddenRow);
    for (std::size_t i = 0; i < order.size();) {
        const Entry& first = order[i];
        const std::size_t firstOfWord = i;
        std::int64_t count = 0;
        for (; i < order.size() && sameWord(order[i], first); ++i) {
            count += counts[order[i].form];
            statistics.addForm(formText(order[i].form), counts[order[i].form]);
        }
        statistics.addWord(formText(first.form), count);
        if (!hidden.empty() && hidden.count(keyOf(first.form)))
            continue;
        if (entryRows)
            for (std::size_t k = firstOfWord; k < i; ++k)
                (*entryRows)[order[k].form] = static_cast<std::uint32_t>(result.rows.size());
        const Form& form = forms_[first.form];
        result.rows.push_back(ResultRow{std::string(arena_.data() + form.offset, form.length),
                                        std::to_string(count),
                                        PercentageText(count, totalWords_, decimalSeparator)});
    }
    result.statistics = statistics.statistics();
    return result;
}

CountResult CountWords(std::string_view text, const FilterList& filter,
                       const WordCollator& collator, std::string_view decimalSeparator,
                       const WordForms& forms) {
    if (IsBlankText(text))
        throw NoTextError();
    WordCounter counter(forms);
    counter.addText(text);
    return counter.finish(filter, collator, decimalSeparator);
}

} // namespace lexiquant
