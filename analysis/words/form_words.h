// Cutting text into words under the word-form choices: an apostrophe or hyphen between two words
// joins them into one, and words made only of decimal digits are left out. The words as written
// come from SplitWords; only the characters between them and the words' own are looked at here,
// so the plain splitter's speed is kept and counting as written never comes this way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "analysis/forms/word_forms.h"
#include "analysis/words/split_words.h"

namespace lexiquant {

/// True when the characters [first, last) between two words are one apostrophe (' U+0027,
/// U+2019) or one hyphen (- U+002D, U+2010, U+2011): a word character stands on both its sides.
inline bool IsJoiningSeparator(const unsigned char* first, const unsigned char* last) noexcept {
    const std::ptrdiff_t length = last - first;
    if (length == 1)
        return *first == '\'' || *first == '-';
    return length == 3 && first[0] == 0xE2 && first[1] == 0x80 &&
           (first[2] == 0x99 || first[2] == 0x90 || first[2] == 0x91);
}

namespace detail {

/// True when the word [p, end), which holds a byte above ASCII, is made only of decimal digits.
bool IsNonAsciiNumberWord(const unsigned char* p, const unsigned char* end) noexcept;

} // namespace detail

/// True when the word [p, end) (not empty) is made only of decimal digits (Unicode Nd): "2024",
/// "٣", "１２"; "mp3" and "4th" are words.
inline bool IsNumberWord(const unsigned char* p, const unsigned char* end) noexcept {
    // Most words begin with a letter: one look settles them.
    for (; p < end; ++p) {
        if (*p >= 0x80)
            return detail::IsNonAsciiNumberWord(p, end);
        if (static_cast<unsigned>(*p - '0') > 9u)
            return false;
    }
    return true;
}

inline bool IsNumberWord(std::string_view word) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(word.data());
    return !word.empty() && IsNumberWord(p, p + word.size());
}

namespace detail {

/// Takes the words of SplitWords a batch at a time and hands on the words under the choices
/// (kJoin: apostrophes and hyphens kept; kLeaveOutNumbers): a word is held back until the next
/// one shows whether a joining character stands between them. Whether a word joins the one
/// held, and whether the held one is handed on, are worked out without a branch, since gaps of
/// one byte and of more alternate unpredictably between words.
template <class Sink, bool kJoin, bool kLeaveOutNumbers> class FormWordFilter {
public:
    explicit FormWordFilter(Sink& sink) : sink_(sink) {}

    void operator()(const unsigned char* const* edges, std::size_t words) {
        if constexpr (!kJoin) {
            // Nothing to hold back: each word goes out unless it is a number.
            std::size_t count = count_;
            for (std::size_t i = 0; i < words; ++i) {
                out_[count] = edges[2 * i];
                out_[count + 1] = edges[2 * i + 1];
                count += IsNumberWord(edges[2 * i], edges[2 * i + 1]) ? 0 : 2;
                if (count == kRoom) {
                    count_ = count;
                    flush();
                    count = 0;
                }
            }
            count_ = count;
            return;
        }
        std::size_t i = 0;
        if (!heldStart_ && words) {
            heldStart_ = edges[0];
            heldEnd_ = edges[1];
            i = 1;
        }
        // The state in locals: the stores into out_ would otherwise make the compiler read the
        // members again for every word.
        const unsigned char* heldStart = heldStart_;
        const unsigned char* heldEnd = heldEnd_;
        std::size_t count = count_;
        for (; i < words; ++i) {
            const unsigned char* start = edges[2 * i];
            bool join = false;
            if constexpr (kJoin) {
                // The separators between the held word and this one are inside the text.
                const std::ptrdiff_t gap = start - heldEnd;
                const unsigned char c = *heldEnd;
                join = (gap == 1) & ((c == '\'') | (c == '-'));
                if ((gap == 3) & (c == 0xE2)) [[unlikely]]
                    join = IsJoiningSeparator(heldEnd, start);
            }
            // The held word is written in any case, and counted unless this word joins it or
            // it is a number.
            bool out = !join;
            if constexpr (kLeaveOutNumbers)
                out &= !IsNumberWord(heldStart, heldEnd);
            out_[count] = heldStart;
            out_[count + 1] = heldEnd;
            count += 2 * static_cast<std::size_t>(out);
            heldStart = join ? heldStart : start;
            heldEnd = edges[2 * i + 1];
            if (count == kRoom) {
                count_ = count;
                flush();
                count = 0;
            }
        }
        heldStart_ = heldStart;
        heldEnd_ = heldEnd;
        count_ = count;
    }

    /// The text has ended: the word held back is handed on with the rest.
    void finish() {
        if (heldStart_) {
            out_[count_] = heldStart_;
            out_[count_ + 1] = heldEnd_;
            count_ += kLeaveOutNumbers && IsNumberWord(heldStart_, heldEnd_) ? 0 : 2;
        }
        flush();
    }

private:
    void flush() {
        const std::size_t words = count_ / 2;
        count_ = 0;
        if (!words)
            return;
        if constexpr (kTakesWordBatches<Sink>) {
            sink_(static_cast<const unsigned char* const*>(out_), words);
        } else {
            for (std::size_t i = 0; i < words; ++i)
                sink_(std::string_view(reinterpret_cast<const char*>(out_[2 * i]),
                                       static_cast<std::size_t>(out_[2 * i + 1] - out_[2 * i])));
        }
    }

    static constexpr std::size_t kRoom = 64; ///< the edges of 32 words

    Sink& sink_;
    const unsigned char* heldStart_ = nullptr;
    const unsigned char* heldEnd_ = nullptr;
    const unsigned char* out_[kRoom];
    std::size_t count_ = 0;
};

template <bool kJoin, bool kLeaveOutNumbers, class Sink>
void SplitFormWordsWith(std::string_view text, Sink& sink) {
    FormWordFilter<Sink, kJoin, kLeaveOutNumbers> filter(sink);
    SplitWords(text, filter);
    filter.finish();
}

} // namespace detail

/// SplitWords under the choices of `forms` (keepApostrophesHyphens, leaveOutNumbers; the others
/// do not cut words): the sink gets each word in text order, one at a time or in batches as
/// SplitWords hands them, all before this returns. With neither choice, the words of SplitWords.
template <class Sink>
void SplitFormWords(std::string_view text, const WordForms& forms, Sink&& sink) {
    if (forms.keepApostrophesHyphens && forms.leaveOutNumbers)
        detail::SplitFormWordsWith<true, true>(text, sink);
    else if (forms.keepApostrophesHyphens)
        detail::SplitFormWordsWith<true, false>(text, sink);
    else if (forms.leaveOutNumbers)
        detail::SplitFormWordsWith<false, true>(text, sink);
    else
        SplitWords(text, sink);
}

/// The words of a UTF-8 text under the choices of `forms`, in text order.
std::vector<std::string> SplitFormWords(std::string_view text, const WordForms& forms);

} // namespace lexiquant
