/*
 * Counts each run of N word forms that no phrase break interrupts, by sliding a window over the
 * words and adding every full window to a hash table. Words come in through take, which builds the
 * tuples and hands them to defer; countPending puts them in the table one batch later. beginText
 * has to come before a text's words and endText after them, as endText counts the batch still held
 * back. The totals, exact and phrases read what is already counted, so a held batch is missing
 * from them until then.
 */
#include "analysis/phrases/phrase_tally.h"

#include <algorithm>

#include "analysis/phrases/phrase_breaks.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/phrases/phrase_table.h"
#include "platform/messages.h"

namespace lexiquant::detail {

namespace {

template <int N> class Tally final : public PhraseTally {
public:
    // With `continuation` the window and run_ stay as they are, so a phrase can begin in one row
    // and end in the next. separatorsStart_ moves in either case, since the gap before the next
    // word is measured within the new text's characters.
    void beginText(const char* begin, bool continuation) noexcept override {
        separatorsStart_ = begin;
        if (!continuation)
            breakPending_ = true;
    }

    void endText(const char* end) override {
        // The gap after the last word is examined here because the next beginText moves
        // separatorsStart_ away; a break in it would be lost to a text that continues this one.
        if (HoldsPhraseBreak(separatorsStart_, end))
            breakPending_ = true;
        countPending();
    }

    void breakPhrases() noexcept override { breakPending_ = true; }

    std::int64_t totalPhrases() const noexcept override { return total_; }

    std::size_t distinct() const noexcept override { return table_.size(); }

    std::uint32_t addCounted(const std::uint32_t* forms, std::int64_t count) override {
        countPending(); // the phrases held back were met first
        Key key;
        std::copy(forms, forms + N, key.begin());
        // The place is used up before another find, which may grow the table and move it. window_
        // and run_ are not touched, so words taken later still join those taken before.
        Slot& place = table_.find(key, Table::Hash(key));
        table_.add(place, count);
        total_ += count;
        return place.id - 1;
    }

    void addCountedMany(const std::uint32_t* forms, const std::int64_t* counts,
                        std::size_t count) override {
        countPending();
        Key keys[kBatch];
        std::uint64_t hashes[kBatch];
        for (std::size_t done = 0; done < count;) {
            const std::size_t batch = std::min(kBatch, count - done);
            // 40 phrases go in batches of 16, 16 and 8. If a find below grows the table, the
            // fetched places are merely wasted: hashes[i] is the whole hash, which find masks
            // anew.
            for (std::size_t i = 0; i < batch; ++i) {
                std::copy(forms + (done + i) * N, forms + (done + i + 1) * N, keys[i].begin());
                hashes[i] = Table::Hash(keys[i]);
                table_.prefetch(hashes[i]);
            }
            for (std::size_t i = 0; i < batch; ++i) {
                table_.add(table_.find(keys[i], hashes[i]), counts[done + i]);
                total_ += counts[done + i];
            }
            done += batch;
        }
    }

    PhraseList exact() const override {
        PhraseList list;
        list.length = N;
        ReserveLarge(list.forms, table_.size() * N);
        ReserveLarge(list.counts, table_.size());
        list.forms.resize(table_.size() * N);
        list.counts.resize(table_.size());
        // The table is walked in its own order, so the id decides where a tuple goes: with N = 3,
        // the tuple with id 5 fills forms 12 to 14 and counts[4].
        table_.forEach([&](const Slot& slot) {
            std::copy(slot.key.begin(), slot.key.end(), list.forms.begin() + (slot.id - 1) * N);
            list.counts[slot.id - 1] = table_.countOf(slot);
        });
        return list;
    }

    void take(const CountedWord* words, std::size_t count) override {
        // The phrases that end in this handful of words are counted only when the next handful
        // comes: by then their places, asked for now, have come from memory.
        Key keys[kBatch];
        std::uint64_t hashes[kBatch];
        std::size_t queued = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const CountedWord& word = words[i];
            if (breakPending_ || HoldsPhraseBreak(separatorsStart_, word.word))
                run_ = 0;
            breakPending_ = false;
            separatorsStart_ = word.word + word.length;
            // With N = 3, the words a b c d first fill the window with a b, then give the tuples a
            // b c and b c d. A break before c empties the window, and c d alone give none.
            if (run_ < N - 1) {
                window_[run_++] = word.form;
                continue;
            }
            Key& key = keys[queued];
            for (int k = 0; k < N - 1; ++k)
                key[k] = window_[k];
            key[N - 1] = word.form;
            for (int k = 0; k + 1 < N - 1; ++k)
                window_[k] = window_[k + 1];
            window_[N - 2] = word.form;
            hashes[queued] = Table::Hash(key);
            table_.prefetch(hashes[queued]);
            // defer copies into arrays of kBatch places, so a queue may not grow past that.
            if (++queued == kBatch) {
                defer(keys, hashes, queued);
                queued = 0;
            }
        }
        defer(keys, hashes, queued);
    }

    // Say the forms the, dog, The, cat are 0, 1, 2, 3 and firstForm[2] is 0. If tuple (2,3) has id
    // 3 and (0,3) id 5, both stand under (0,3) in `spellings`; the phrase gets the sum of their
    // counts, first = 3, and shows as (2,3).
    PhraseList phrases(const std::vector<std::uint32_t>& firstForm,
                       std::vector<std::uint32_t>* mergedOf) const override {
        PhraseList list;
        list.length = N;
        // Each tuple adds at most one phrase, so the table's size is enough room and the appends
        // below never reallocate.
        ReserveLarge(list.forms, table_.size() * N);
        ReserveLarge(list.first, table_.size());
        ReserveLarge(list.counts, table_.size());
        auto spelledFirst = [&](const Key& key) {
            Key words;
            for (int k = 0; k < N; ++k)
                words[k] = firstForm[key[k]];
            return words;
        };

        // A tuple of the first forms of its words stands for its phrase. Only the tuples that
        // spell some word otherwise go through a second table, under the tuple that stands for
        // them; a phrase shows as the tuple of its met first.
        struct Group {
            Key shown;
            std::uint32_t first;
            std::int64_t count;
        };
        // The tuples that spell a word otherwise, counted first, so that the table of their
        // phrases is made once at its size.
        std::size_t otherSpellings = 0;
        table_.forEach([&](const Slot& slot) {
            otherSpellings += !Table::Same(spelledFirst(slot.key), slot.key);
        });
        std::vector<Group> groups;
        groups.reserve(otherSpellings);
        TupleTable<N> spellings(otherSpellings);
        // A tuple of a group takes the group's number until the groups' places are known.
        std::vector<bool> inGroup(mergedOf ? table_.size() : 0, false);
        if (mergedOf)
            mergedOf->assign(table_.size(), 0);
        table_.forEach([&](const Slot& slot) {
            const Key words = spelledFirst(slot.key);
            if (Table::Same(words, slot.key))
                return;
            // Ids in `spellings` run in step with `groups`: a tuple just added gets the number
            // groups.size(), which is how a new group is recognised.
            const std::uint32_t group = spellings.find(words, Table::Hash(words)).id - 1;
            if (group == groups.size())
                groups.push_back(Group{slot.key, slot.id, 0});
            if (mergedOf) {
                (*mergedOf)[slot.id - 1] = group;
                inGroup[slot.id - 1] = true;
            }
            Group& g = groups[group];
            g.count += table_.countOf(slot);
            // The lowest id marks the spelling met first, whatever order the table is walked in.
            // The count so far is carried into the new Group.
            if (slot.id < g.first)
                g = Group{slot.key, slot.id, g.count};
        });
        table_.forEach([&](const Slot& slot) {
            const Key words = spelledFirst(slot.key);
            if (!Table::Same(words, slot.key))
                return;
            // lookup adds nothing: a phrase without other spellings must not get a group, and goes
            // straight to the list.
            if (const auto* other = spellings.lookup(words, Table::Hash(words))) {
                if (mergedOf) {
                    (*mergedOf)[slot.id - 1] = other->id - 1;
                    inGroup[slot.id - 1] = true;
                }
                Group& g = groups[other->id - 1];
                g.count += table_.countOf(slot);
                if (slot.id < g.first)
                    g = Group{slot.key, slot.id, g.count};
                return;
            }
            if (mergedOf)
                (*mergedOf)[slot.id - 1] = static_cast<std::uint32_t>(list.counts.size());
            list.forms.insert(list.forms.end(), slot.key.begin(), slot.key.end());
            list.first.push_back(slot.id);
            list.counts.push_back(table_.countOf(slot));
        });
        // The groups follow the ungrouped phrases in the list, whose number is known only now:
        // after 2 of those, group 1 becomes phrase 3.
        if (mergedOf)
            for (std::size_t tuple = 0; tuple < inGroup.size(); ++tuple)
                if (inGroup[tuple])
                    (*mergedOf)[tuple] += static_cast<std::uint32_t>(list.counts.size());
        for (const Group& g : groups) {
            list.forms.insert(list.forms.end(), g.shown.begin(), g.shown.end());
            list.first.push_back(g.first);
            list.counts.push_back(g.count);
        }
        return list;
    }

private:
    using Table = TupleTable<N>;
    using Key = typename Table::Key;
    using Slot = typename Table::Slot;
    static constexpr std::size_t kBatch = 16;

    /// Counts the phrases held back, then holds back these.
    void defer(const Key* keys, const std::uint64_t* hashes, std::size_t count) {
        // The older batch must be counted first, both because its arrays are overwritten next and
        // because the table numbers tuples in the order they are added.
        countPending();
        std::copy(keys, keys + count, pendingKeys_);
        std::copy(hashes, hashes + count, pendingHashes_);
        pending_ = count;
    }

    void countPending() {
        total_ += static_cast<std::int64_t>(pending_);
        for (std::size_t i = 0; i < pending_; ++i)
            table_.increment(table_.find(pendingKeys_[i], pendingHashes_[i]));
        pending_ = 0;
    }

    Table table_;
    Key pendingKeys_[kBatch];
    std::uint64_t pendingHashes_[kBatch];
    std::size_t pending_ = 0;
    std::int64_t total_ = 0;
    std::uint32_t window_[N - 1] = {};      ///< the forms of the last words since the latest break
    int run_ = 0;                           ///< how many of window_ hold words since that break
    const char* separatorsStart_ = nullptr; ///< where the characters after the last word begin
    bool breakPending_ = true;
};

} // namespace

std::unique_ptr<PhraseTally> MakePhraseTally(int length) {
    // Each length needs its own case, as N is fixed at compile time; a change of kMaxPhraseLength
    // stops the build here until the cases are looked at.
    static_assert(kMaxPhraseLength == 5);
    switch (length) {
    case 2:
        return std::make_unique<Tally<2>>();
    case 3:
        return std::make_unique<Tally<3>>();
    case 4:
        return std::make_unique<Tally<4>>();
    case 5:
        return std::make_unique<Tally<5>>();
    default:
        throw Error(FormatMessage(Translate("CountErrors", "A phrase has 2 to %1 words"),
                                  {std::to_string(kMaxPhraseLength)}));
    }
}

} // namespace lexiquant::detail
