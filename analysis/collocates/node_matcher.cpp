/*
 * Turns the node's words into comparison keys once, then gives each exact form a bit mask of the
 * node words it equals. marksOf calls learn for a form not yet known, and later calls read the
 * stored mask.
 */
#include "analysis/collocates/node_matcher.h"

#include "analysis/forms/form_groups.h"
#include "analysis/words/form_keys.h"
#include "platform/collation.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant::detail {

NodeMatcher::NodeMatcher(const std::vector<std::string>& nodeWords, const WordCollator& collator,
                         const WordForms& forms)
    : collator_(collator) {
    if (nodeWords.empty() || nodeWords.size() > 5)
        throw Error(
            Translate("CollocateErrors", "A word or a phrase of up to five words is needed"));
    if (forms.anyFormChoice())
        formKeys_ = std::make_unique<FormKeys>(forms, collator_);
    if (forms.groupsForms())
        grouper_ = std::make_unique<FormGrouper>(forms, collator_);
    // Comes after the key makers are set up, since matchKey picks between them; node words and
    // text forms must get their keys the same way to compare equal.
    for (const std::string& word : nodeWords)
        nodeKeys_.push_back(matchKey(word));
}

NodeMatcher::NodeMatcher(NodeMatcher&&) noexcept = default;
NodeMatcher::~NodeMatcher() = default;

std::string NodeMatcher::matchKey(std::string_view word) const {
    // The keys of the occurrence search: its group's, else its key under the choices, else the
    // word comparison's.
    if (grouper_)
        return grouper_->groupKey(word);
    return formKeys_ ? formKeys_->key(word) : collator_.wordKey(word);
}

unsigned NodeMatcher::learn(std::uint32_t form, std::string_view text) {
    const std::string key = matchKey(text);
    unsigned marks = 0;
    // A form can match several places: if node words 0 and 2 share its key, the mask is 1 + 4 = 5.
    // Five words give at most 31, so no mask equals kUnknown.
    for (std::size_t k = 0; k < nodeKeys_.size(); ++k)
        if (key == nodeKeys_[k])
            marks |= 1u << k;
    // Indices skipped over are filled with kUnknown and so are still learnt when they come.
    if (form >= marks_.size())
        marks_.resize(std::size_t{form} + 1, kUnknown);
    marks_[form] = static_cast<std::uint8_t>(marks);
    return marks;
}

} // namespace lexiquant::detail
