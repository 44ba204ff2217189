// The Markdown reader: the file's bytes decoded as a text file's are, a YAML front matter block
// at the start left out, then md4c parses the rest as CommonMark with tables and strikethrough,
// and the text is what a reader of the rendered document sees: each paragraph, heading, list
// item, table row and code block line a line; marks, destinations, image descriptions and HTML
// left out; character references decoded.
#include <md4c.h>

#include <exception>
#include <string>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "analysis/documents/document_text.h"
#include "analysis/documents/html_entities.h"
#include "platform/messages.h"
#include "platform/operation_progress.h"
#include "platform/text_decoding.h"

namespace lexiquant {

namespace {

/// md4c counts offsets in 32 bits; half of that keeps every sum it makes in range.
constexpr std::size_t kMaxMarkdownText = std::size_t{1} << 31;
/// How many of md4c's calls pass between two looks at the progress.
constexpr unsigned kEventsPerProgressCheck = 1 << 16;

/// The line that starts at `from`: its text without the line end, and where the next one starts.
struct Line {
    std::string_view text;
    std::size_t next;
};
Line LineAt(std::string_view text, std::size_t from) {
    const std::size_t end = std::min(text.find_first_of("\r\n", from), text.size());
    std::size_t next = end;
    if (next < text.size())
        next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    return {text.substr(from, end - from), next};
}

bool IsFrontMatterFence(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line == "---";
}

/// Where the text after a YAML front matter block begins: a first line "---" up to the next
/// line "---". 0 when the text opens with no such block.
std::size_t FrontMatterEnd(std::string_view text) {
    Line line = LineAt(text, 0);
    if (!IsFrontMatterFence(line.text))
        return 0;
    while (line.next < text.size()) {
        line = LineAt(text, line.next);
        if (IsFrontMatterFence(line.text))
            return line.next;
    }
    return 0;
}

/// Writes what md4c reports into the document's text. md4c is C: nothing may be thrown through
/// it, so a failure is kept and the parse stopped.
class MarkdownTextWriter {
public:
    MarkdownTextWriter(std::string_view markdown, const ReadProgress& progress, std::uint64_t limit)
        : markdown_(markdown), progress_(progress), text_(limit) {}

    std::string read() {
        MD_PARSER parser{};
        parser.abi_version = 0;
        parser.flags = MD_DIALECT_COMMONMARK | MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH;
        parser.enter_block = [](MD_BLOCKTYPE type, void*, void* self) {
            return static_cast<MarkdownTextWriter*>(self)->guarded(
                [&](auto& writer) { writer.enterBlock(type); });
        };
        parser.leave_block = [](MD_BLOCKTYPE type, void*, void* self) {
            return static_cast<MarkdownTextWriter*>(self)->guarded(
                [&](auto& writer) { writer.leaveBlock(type); });
        };
        parser.enter_span = [](MD_SPANTYPE type, void*, void* self) {
            return static_cast<MarkdownTextWriter*>(self)->guarded([&](auto& writer) {
                if (type == MD_SPAN_IMG)
                    ++writer.inImage_;
            });
        };
        parser.leave_span = [](MD_SPANTYPE type, void*, void* self) {
            return static_cast<MarkdownTextWriter*>(self)->guarded([&](auto& writer) {
                if (type == MD_SPAN_IMG)
                    --writer.inImage_;
            });
        };
        parser.text = [](MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* self) {
            return static_cast<MarkdownTextWriter*>(self)->guarded(
                [&](auto& writer) { writer.addText(type, std::string_view(text, size)); });
        };
        const int outcome =
            md_parse(markdown_.data(), static_cast<MD_SIZE>(markdown_.size()), &parser, this);
        if (failure_)
            std::rethrow_exception(failure_);
        if (outcome != 0)
            throw DocumentError(Translate("DocumentErrors",
                                          "cannot be read: the Markdown parser ran out of memory"));
        return text_.take();
    }

private:
    /// Runs one of md4c's calls: nonzero stops the parse. Not every path of md4c stops at
    /// once, so a call after a failure does nothing.
    template <typename Work> int guarded(Work work) {
        if (failure_)
            return 1;
        try {
            if (++events_ % kEventsPerProgressCheck == 0)
                checkProgress();
            work(*this);
            return 0;
        } catch (...) {
            failure_ = std::current_exception();
            return 1;
        }
    }

    void checkProgress() {
        if (!progress_)
            return;
        const double done = markdown_.empty() ? 1.0
                                              : static_cast<double>(lastPosition_) /
                                                    static_cast<double>(markdown_.size());
        if (!progress_(done))
            throw OperationCancelled();
    }

    void enterBlock(MD_BLOCKTYPE type) {
        if (type == MD_BLOCK_TH || type == MD_BLOCK_TD) {
            // A row's cells share its line.
            if (cellsInRow_++ > 0)
                text_.appendTab();
            return;
        }
        // Every other block starts a line of its own; the text that a list item holds before
        // a nested block ends there.
        text_.endBlock();
        if (type == MD_BLOCK_CODE)
            inCodeBlock_ = true;
        else if (type == MD_BLOCK_TR)
            cellsInRow_ = 0;
    }

    void leaveBlock(MD_BLOCKTYPE type) {
        switch (type) {
        case MD_BLOCK_CODE:
            inCodeBlock_ = false;
            text_.endBlock();
            break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            break; // the row goes on
        default:
            text_.endBlock();
            break;
        }
    }

    void addText(MD_TEXTTYPE type, std::string_view text) {
        if (text.data() >= markdown_.data() && text.data() <= markdown_.data() + markdown_.size())
            lastPosition_ = static_cast<std::size_t>(text.data() - markdown_.data());
        if (inImage_ > 0)
            return; // an image's description is no text of the page
        switch (type) {
        case MD_TEXT_NORMAL:
        case MD_TEXT_LATEXMATH:
            text_.append(text);
            break;
        case MD_TEXT_NULLCHAR:
            text_.append("\xEF\xBF\xBD");
            break;
        case MD_TEXT_BR:
            text_.endBlock();
            break;
        case MD_TEXT_SOFTBR:
            text_.append(" ");
            break;
        case MD_TEXT_ENTITY:
            appendEntity(text);
            break;
        case MD_TEXT_CODE:
            if (inCodeBlock_)
                appendCodeBlockText(text);
            else
                appendCodeSpanText(text);
            break;
        case MD_TEXT_HTML:
            break; // tags and comments
        }
    }

    void appendEntity(std::string_view entity) {
        decoded_.clear();
        if (AppendDecodedEntity(entity, decoded_))
            text_.append(decoded_);
        else
            text_.append(entity);
    }

    /// A code block's text, with "\n" ending each of its lines, empty ones too.
    void appendCodeBlockText(std::string_view text) {
        for (std::size_t lineEnd; (lineEnd = text.find('\n')) != std::string_view::npos;) {
            text_.append(text.substr(0, lineEnd));
            text_.endLine();
            text.remove_prefix(lineEnd + 1);
        }
        text_.append(text);
    }

    /// A code span's text: a line end within it is a blank.
    void appendCodeSpanText(std::string_view text) {
        for (std::size_t lineEnd; (lineEnd = text.find('\n')) != std::string_view::npos;) {
            text_.append(text.substr(0, lineEnd));
            text_.append(" ");
            text.remove_prefix(lineEnd + 1);
        }
        text_.append(text);
    }

    std::string_view markdown_;
    const ReadProgress& progress_;
    DocumentText text_;
    std::exception_ptr failure_;
    unsigned events_ = 0;
    std::size_t lastPosition_ = 0;
    int inImage_ = 0;
    bool inCodeBlock_ = false;
    int cellsInRow_ = 0;
    std::string decoded_;
};

} // namespace

std::string ReadMarkdownText(const DocumentInput& input) {
    if (input.progress && !input.progress(0.0))
        throw OperationCancelled();
    const auto refuseIfTooLarge = [](std::size_t size) {
        if (size >= kMaxMarkdownText)
            throw DocumentError(
                Translate("DocumentErrors",
                          "is too large: a Markdown document of 2 GiB or more cannot be read"));
    };
    // Before decoding too, which may make the text larger than its bytes.
    refuseIfTooLarge(input.bytes.size());
    const std::string decoded = DecodeText(input.bytes);
    const std::string_view markdown = std::string_view(decoded).substr(FrontMatterEnd(decoded));
    refuseIfTooLarge(markdown.size());
    MarkdownTextWriter writer(markdown, input.progress, DocumentTextLimit(input.bytes.size()));
    return writer.read();
}

} // namespace lexiquant
