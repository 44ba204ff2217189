// The quick pass over a page's markup that tells the tree model (html_tree_model.h) its tokens
// as gumbo's tokenizer would: tags and their attributes, comments, doctypes, raw text of scripts
// and styles, and the text between.
#include "analysis/documents/html_parse_cost.h"

#include <gumbo.h>

#include <algorithm>
#include <string>

#include "analysis/documents/html_tree_model.h"

namespace lexiquant {

namespace {

using detail::Name;
using detail::TreeModel;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// 64-bit FNV-1a. Equal hashes stand for equal strings in this pass; `lower` folds ASCII capitals
// first, for names whose letter case does not count.
std::uint64_t Hash(std::string_view bytes, bool lower) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(lower ? Lower(c) : c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Only `text` is folded, so `lower` must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() < lower.size())
        return false;
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (Lower(text[i]) != lower[i])
            return false;
    return true;
}

// Reads the page once from front to back. Each handler starts with at_ on its '<' and leaves it
// behind what it has read, and the tree model is told of text, doctypes and tags in page order,
// since its answers (inForeign, startTag) decide how the following bytes are read.
class Tokenizer {
public:
    Tokenizer(std::string_view html, TreeModel& tree) : html_(html), tree_(tree) {}

    // Takes the text before the next '<', then the markup there. markup() moves at_ by at least
    // one character, so the loop ends even on broken markup.
    void run() {
        while (at_ < html_.size() && !tree_.stopped()) {
            const std::size_t lt = html_.find('<', at_);
            const std::size_t end = lt == std::string_view::npos ? html_.size() : lt;
            text(at_, end);
            at_ = end;
            if (at_ < html_.size())
                markup();
        }
    }

private:
    void text(std::size_t from, std::size_t to) {
        // An empty run must leave afterEmptyEndTag_ alone: in "</><b>" run() passes one between
        // the two tags, and the flag still has to reach <b>.
        if (to <= from)
            return;
        afterEmptyEndTag_ = false;
        const std::string_view run = html_.substr(from, to - from);
        tree_.text(run.size(), std::all_of(run.begin(), run.end(), IsBlank));
    }

    // Past the end reads as NUL, so looking ahead needs no bounds check. A NUL in the page looks
    // the same, so where the end itself matters the position is compared with the size.
    char at(std::size_t i) const { return i < html_.size() ? html_[i] : '\0'; }

    void skipPast(std::string_view end, std::size_t from) {
        const std::size_t found = html_.find(end, from);
        at_ = found == std::string_view::npos ? html_.size() : found + end.size();
    }

    void markup() {
        // The flag holds for the very next markup only, so it is taken and cleared before anything
        // is read.
        const bool glued = afterEmptyEndTag_;
        afterEmptyEndTag_ = false;
        const char next = at(at_ + 1);
        if (next == '!') {
            if (html_.compare(at_, 4, "<!--") == 0) {
                comment();
            } else if (html_.compare(at_, 9, "<![CDATA[") == 0 && tree_.inForeign()) {
                // Only foreign content has CDATA sections. Elsewhere the last branch skips to the
                // first '>', so "<![CDATA[a>b]]>" leaves "b]]>" as text.
                const std::size_t end = html_.find("]]>", at_ + 9);
                const std::size_t stop = end == std::string_view::npos ? html_.size() : end;
                text(at_ + 9, stop);
                // Without a "]]>" `stop` is the page's end, and three more would lie beyond it.
                at_ = std::min(html_.size(), stop + 3);
            } else if (StartsWithIgnoringCase(html_.substr(at_), "<!doctype")) {
                doctype();
            } else {
                skipPast(">", at_ + 2);
            }
        } else if (next == '?') {
            skipPast(">", at_ + 2);
        } else if (next == '/') {
            if (IsLetter(at(at_ + 2))) {
                tag(false, glued);
            } else if (at(at_ + 2) == '>') {
                // No token: gumbo takes its text as the start of the next tag's.
                at_ += 3;
                afterEmptyEndTag_ = true;
            } else if (at_ + 2 >= html_.size()) {
                at_ = html_.size();
            } else {
                skipPast(">", at_ + 2);
            }
        } else if (IsLetter(next)) {
            tag(true, glued);
        } else {
            // A '<' that opens no markup is text of one character: "a < b" arrives as the runs "a
            // ", "<" and " b".
            text(at_, at_ + 1);
            ++at_;
        }
    }

    /// <!DOCTYPE html>, or one that names an XHTML DTD, puts the page in standards mode.
    void doctype() {
        // The nine characters already matched hold no '>', so `end` is at least at_ + 9 and the
        // length below cannot wrap. With no '>' at all the doctype takes the rest of the page.
        const std::size_t end = std::min(html_.find('>', at_), html_.size());
        std::string_view rest = html_.substr(at_ + 9, end - at_ - 9);
        while (!rest.empty() && IsBlank(rest.front()))
            rest.remove_prefix(1);
        while (!rest.empty() && IsBlank(rest.back()))
            rest.remove_suffix(1);
        std::string lower(rest);
        for (char& ch : lower)
            ch = Lower(ch);
        tree_.doctype(lower == "html" ||
                      (lower.starts_with("html") && lower.find("xhtml") != std::string::npos));
        at_ = std::min(end + 1, html_.size());
    }

    void comment() {
        const std::size_t from = at_ + 4;
        // "<!-->" and "<!--->" are complete, empty comments, which the search below would miss, as
        // it looks only behind the opening dashes.
        if (at(from) == '>') {
            at_ = from + 1;
            return;
        }
        if (at(from) == '-' && at(from + 1) == '>') {
            at_ = from + 2;
            return;
        }
        // Goes on by one character, not two, so that dashes may overlap: in "<!--a--->" the first
        // pair is followed by '-', the second by '>'. "--!>" closes a comment too, and one never
        // closed takes the rest of the page.
        for (std::size_t i = html_.find("--", from); i != std::string_view::npos;
             i = html_.find("--", i + 1)) {
            if (at(i + 2) == '>') {
                at_ = i + 3;
                return;
            }
            if (at(i + 2) == '!' && at(i + 3) == '>') {
                at_ = i + 4;
                return;
            }
        }
        at_ = html_.size();
    }

    /// A start or end tag at at_: its name and attributes; a tag the text ends in is dropped.
    /// `glued`: right after "</>", whose text gumbo takes for this tag's, so that it reads
    /// another name in it where names are compared as written.
    void tag(bool start, bool glued) {
        std::size_t i = at_ + (start ? 1 : 2);
        const std::size_t nameStart = i;
        while (i < html_.size() && !IsBlank(html_[i]) && html_[i] != '/' && html_[i] != '>')
            ++i;
        const std::string_view name = html_.substr(nameStart, i - nameStart);
        TreeModel::Tag tag;
        tag.name = NameOf(name);
        tag.foreignName = glued ? kNameNeverWritten : Hash(name, true);
        // True for "</p>" but not for "</p >" or "</p/>"; it has to be set here, before the loop
        // moves `i` on.
        tag.bare = !start && !glued && at(i) == '>';
        // The attributes, whose quoted values may hold '>'.
        bool ended = false;
        while (i < html_.size()) {
            const char c = html_[i];
            if (IsBlank(c)) {
                ++i;
                continue;
            }
            if (c == '>') {
                ++i;
                ended = true;
                break;
            }
            if (c == '/') {
                ++i;
                if (at(i) == '>') {
                    tag.selfClosing = true;
                    ++i;
                    ended = true;
                    break;
                }
                // A slash not followed by '>' merely separates attributes.
                continue;
            }
            // The first character belongs to the name whatever it is, even '=', so each round
            // moves on: <a =b> has an attribute named "=b".
            const std::size_t attrStart = i++;
            while (i < html_.size() && !IsBlank(html_[i]) && html_[i] != '/' && html_[i] != '>' &&
                   html_[i] != '=')
                ++i;
            const std::string_view attrName = html_.substr(attrStart, i - attrStart);
            while (i < html_.size() && IsBlank(html_[i]))
                ++i;
            std::string_view value;
            if (at(i) == '=') {
                ++i;
                while (i < html_.size() && IsBlank(html_[i]))
                    ++i;
                const char quote = at(i);
                if (quote == '"' || quote == '\'') {
                    const std::size_t close = html_.find(quote, i + 1);
                    if (close == std::string_view::npos) {
                        // A quote never closed takes the rest of the page, and the tag is dropped
                        // below as unfinished.
                        i = html_.size();
                        break;
                    }
                    value = html_.substr(i + 1, close - i - 1);
                    i = close + 1;
                } else {
                    const std::size_t valueStart = i;
                    // A slash does not end an unquoted value: <a href=x/> has the value "x/" and
                    // is not self-closing.
                    while (i < html_.size() && !IsBlank(html_[i]) && html_[i] != '>')
                        ++i;
                    value = html_.substr(valueStart, i - valueStart);
                }
            }
            // Alike whatever their order: the attributes' hashes are added.
            tag.attributes += Hash(attrName, true) * 31 + Hash(value, false);
            ++tag.attributeCount;
            if (start && tag.name.tag == GUMBO_TAG_ANNOTATION_XML &&
                Hash(attrName, true) == Hash("encoding", false)) {
                const std::uint64_t encoding = Hash(value, true);
                tag.htmlEncoding = encoding == Hash("text/html", false) ||
                                   encoding == Hash("application/xhtml+xml", false);
            }
            // In foreign content a font tag counts as HTML only when it has one of these three
            // attributes; any one is enough, hence the |=.
            if (start && tag.name.tag == GUMBO_TAG_FONT) {
                const std::uint64_t h = Hash(attrName, true);
                tag.fontBreaksOut |= h == Hash("color", false) || h == Hash("face", false) ||
                                     h == Hash("size", false);
            }
        }
        // Set before the tree is told, because plain and raw text below start at at_. For an
        // unfinished tag it is the page's end, so run() stops.
        at_ = i;
        if (!ended)
            return;
        if (!start) {
            tree_.endTag(tag);
            return;
        }
        // The tree model decides how the bytes after a start tag are read: as markup, as plain
        // text that no end tag closes, or as raw text up to the element's own end tag.
        switch (tree_.startTag(tag)) {
        case TreeModel::Content::Markup:
            return;
        case TreeModel::Content::Plaintext:
            text(at_, html_.size());
            at_ = html_.size();
            return;
        default:
            rawText(name);
        }
    }

    /// Text up to the end tag of `name`, which is left for the tokenizer.
    void rawText(std::string_view name) {
        for (std::size_t i = html_.find("</", at_); i != std::string_view::npos;
             i = html_.find("</", i + 2)) {
            const std::size_t after = i + 2 + name.size();
            // A later "</" would lie nearer still to the end, so none can fit the name.
            if (after > html_.size())
                break;
            bool same = true;
            for (std::size_t k = 0; k < name.size() && same; ++k)
                same = Lower(html_[i + 2 + k]) == Lower(name[k]);
            const char next = at(after);
            // The name must end there too: "</scripts>" does not close a script, while "</SCRIPT
            // >" does.
            if (same && (after == html_.size() || IsBlank(next) || next == '/' || next == '>')) {
                text(at_, i);
                at_ = i;
                return;
            }
        }
        // With no matching end tag the rest of the page is the element's text.
        text(at_, html_.size());
        at_ = html_.size();
    }

    static Name NameOf(std::string_view name) {
        char lower[32];
        // Names of 32 characters or more do not fit the buffer and get a default Name.
        if (name.size() >= sizeof lower)
            return {};
        for (std::size_t i = 0; i < name.size(); ++i)
            lower[i] = Lower(name[i]);
        return {gumbo_tagn_enum(lower, static_cast<unsigned>(name.size()))};
    }

    /// A name no tag has: the hash of a glued start tag's name.
    static constexpr std::uint64_t kNameNeverWritten = 0;

    std::string_view html_;
    TreeModel& tree_;
    std::size_t at_ = 0;
    // Set by "</>", cleared by the next markup or non-empty text.
    bool afterEmptyEndTag_ = false;
};

} // namespace

HtmlParseCost EstimateHtmlParseCost(std::string_view html, std::uint64_t workLimit,
                                    std::uint64_t elementLimit) {
    // The tokenizer returns nothing: the figures come through the tree model, which is given
    // `cost` and both limits.
    HtmlParseCost cost;
    TreeModel tree(cost, workLimit, elementLimit);
    Tokenizer(html, tree).run();
    return cost;
}

} // namespace lexiquant
