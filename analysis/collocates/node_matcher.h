// Which of the node's words each exact form of a count is, as the Context window's search
// compares them: by the word comparison under the word-form choices, a word matching a node word
// of its group (of its written form when forms are not grouped). One key per distinct form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/forms/word_forms.h"

namespace lexiquant {

class FormGrouper;
class FormKeys;
class WordCollator;

namespace detail {

class NodeMatcher {
public:
    /// `nodeWords`: the node's words (1 to 5), as WordsOf cuts them under `forms`. Throws Error
    /// for none or more than five, or for a stem language that cannot be had. `collator` must
    /// outlive this.
    NodeMatcher(const std::vector<std::string>& nodeWords, const WordCollator& collator,
                const WordForms& forms);
    NodeMatcher(NodeMatcher&&) noexcept;
    ~NodeMatcher();

    std::size_t nodeLength() const noexcept { return nodeKeys_.size(); }

    /// Bit k: the exact form `form` (its bytes `text`) equals node word k. Forms are known by
    /// their index: the text is looked at only the first time an index comes.
    unsigned marksOf(std::uint32_t form, std::string_view text) {
        if (form < marks_.size() && marks_[form] != kUnknown) [[likely]]
            return marks_[form];
        return learn(form, text);
    }

private:
    static constexpr std::uint8_t kUnknown = 0xFF;

    unsigned learn(std::uint32_t form, std::string_view text);
    std::string matchKey(std::string_view word) const;

    const WordCollator& collator_;
    std::unique_ptr<FormKeys> formKeys_;   ///< while a word-form choice is on
    std::unique_ptr<FormGrouper> grouper_; ///< while forms are grouped
    std::vector<std::string> nodeKeys_;
    std::vector<std::uint8_t> marks_; ///< by exact form; kUnknown until learnt
};

} // namespace detail
} // namespace lexiquant
