// A document that cannot be read for what it is: damaged, protected, too large. The message says
// what is wrong in words, after the document's name ("… is damaged: word/document.xml is
// missing"); the reader that finds it knows the problem, the caller the name. The problem is
// translated where it is made, as a phrase that follows the name.
#pragma once

#include <string>

#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant {

class DocumentError : public Error {
public:
    /// `problem` follows the name: "is protected by a password", "is not a readable PDF
    /// document", "is damaged: word/document.xml is missing".
    explicit DocumentError(std::string problem)
        //: %1 is what is wrong, one of this context's texts that start with a verb: "is damaged:
        //: word/document.xml is missing", "cannot be read: ..."
        : Error(FormatMessage(Translate("DocumentErrors", "The document %1"), {problem})),
          problem_(std::move(problem)) {}
    const std::string& problem() const noexcept { return problem_; }
    /// The message with the document named: `"NAME" PROBLEM`.
    std::string messageFor(const std::string& name) const {
        //: %1 is a document's name, %2 what is wrong with it: "is protected by a password"
        return FormatMessage(Translate("DocumentErrors", "\"%1\" %2"), {name, problem_});
    }

private:
    std::string problem_;
};

} // namespace lexiquant
