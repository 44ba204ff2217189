// Merging written forms into groups.
#include "analysis/forms/form_groups.h"

#include "platform/collation.h"

namespace lexiquant {

struct FormGrouper::State {
    const WordCollator& collator;
    bool matchCase;
};

FormGrouper::FormGrouper(const WordForms& forms, const WordCollator& collator)
    : state_(std::make_unique<State>(State{collator, forms.matchCase})) {}

FormGrouper::FormGrouper(FormGrouper&&) noexcept = default;
FormGrouper::~FormGrouper() = default;

std::string FormGrouper::groupKey(std::string_view word) const {
    return state_->matchCase ? state_->collator.caseSensitiveKey(word)
                             : state_->collator.wordKey(word);
}

std::optional<std::string> FormGrouper::headword(std::string_view) const {
    return std::nullopt;
}

} // namespace lexiquant
