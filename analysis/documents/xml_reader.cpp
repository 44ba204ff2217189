#include "analysis/documents/xml_reader.h"

#include <expat.h>

#include <climits>
#include <cstring>
#include <exception>

#include "analysis/documents/document_error.h"
#include "analysis/documents/zip_archive.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

/// Between a name's namespace and its local name in what expat hands over; no XML name or
/// namespace may hold it.
constexpr char kNamespaceSeparator = '\x01';

XmlName SplitName(const char* qualified) {
    const std::string_view whole(qualified);
    const std::size_t cut = whole.rfind(kNamespaceSeparator);
    if (cut == std::string_view::npos)
        return {{}, whole};
    return {whole.substr(0, cut), whole.substr(cut + 1)};
}

} // namespace

std::optional<std::string_view> XmlAttributes::find(std::string_view space,
                                                    std::string_view local) const {
    for (const char** pair = pairs_; pair && *pair; pair += 2)
        if (SplitName(pair[0]).is(space, local))
            return std::string_view(pair[1]);
    return std::nullopt;
}

struct XmlReader::State {
    std::string partName;
    XmlHandler& handler;
    XML_Parser parser = nullptr;
    std::size_t depth = 0;
    /// What stopped the parse from inside a callback: thrown once expat has returned, since no
    /// exception may pass through its C frames.
    std::exception_ptr failure;

    State(std::string name, XmlHandler& into) : partName(std::move(name)), handler(into) {}

    void fail(std::exception_ptr why) {
        if (!failure)
            failure = std::move(why);
        XML_StopParser(parser, XML_FALSE);
    }

    /// Runs a callback's work, keeping what it throws for later.
    template <typename Work> static void guarded(void* data, Work&& work) {
        auto* state = static_cast<State*>(data);
        // expat may still deliver a little after it was told to stop.
        if (state->failure)
            return;
        try {
            work(*state);
        } catch (...) {
            state->fail(std::current_exception());
        }
    }

    static void onStart(void* data, const char* name, const char** attributes) {
        guarded(data, [&](State& state) {
            if (++state.depth > kMaxXmlDepth)
                throw DocumentError(
                    FormatMessage(Translate("DocumentErrors",
                                            "is damaged: %1 is nested more than %2 elements deep"),
                                  {state.partName, std::to_string(kMaxXmlDepth)}));
            state.handler.startElement(SplitName(name), XmlAttributes(attributes));
        });
    }
    static void onEnd(void* data, const char* name) {
        guarded(data, [&](State& state) {
            --state.depth;
            state.handler.endElement(SplitName(name));
        });
    }
    static void onCharacters(void* data, const char* text, int length) {
        guarded(data, [&](State& state) {
            state.handler.characters(std::string_view(text, static_cast<std::size_t>(length)));
        });
    }
    /// Any entity declared in a DOCTYPE's internal subset: refused, so that no entity can grow
    /// the text (a "billion laughs") or reach outside the document.
    static void onEntity(void* data, const char*, int, const char*, int, const char*, const char*,
                         const char*, const char*) {
        guarded(data, [](State& state) {
            throw DocumentError(FormatMessage(
                Translate("DocumentErrors",
                          "is damaged: %1 declares XML entities, which this program does not read"),
                {state.partName}));
        });
    }
    static void onUnparsedEntity(void* data, const char*, const char*, const char*, const char*,
                                 const char*) {
        onEntity(data, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
    }
};

XmlReader::XmlReader(std::string partName, XmlHandler& handler)
    : state_(std::make_unique<State>(std::move(partName), handler)) {
    state_->parser = XML_ParserCreateNS(nullptr, kNamespaceSeparator);
    if (!state_->parser)
        throw std::bad_alloc();
    XML_Parser parser = state_->parser;
    XML_SetUserData(parser, state_.get());
    XML_SetElementHandler(parser, &State::onStart, &State::onEnd);
    XML_SetCharacterDataHandler(parser, &State::onCharacters);
    XML_SetEntityDeclHandler(parser, &State::onEntity);
    XML_SetUnparsedEntityDeclHandler(parser, &State::onUnparsedEntity);
    // A DOCTYPE's external subset and parameter entities are never read: with no external
    // entity handler expat fetches nothing, and this says so once more.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlReader::~XmlReader() {
    XML_ParserFree(state_->parser);
}

void XmlReader::parse(std::string_view bytes, bool last) {
    State& state = *state_;
    if (state.failure)
        std::rethrow_exception(state.failure);
    do {
        const std::size_t piece = std::min<std::size_t>(bytes.size(), INT_MAX / 2);
        const bool lastPiece = last && piece == bytes.size();
        const XML_Status status =
            XML_Parse(state.parser, bytes.data(), static_cast<int>(piece), lastPiece);
        if (state.failure)
            std::rethrow_exception(state.failure);
        if (status != XML_STATUS_OK) {
            const XML_Error error = XML_GetErrorCode(state.parser);
            if (error == XML_ERROR_NO_MEMORY)
                throw std::bad_alloc();
            throw DocumentError(FormatMessage(
                Translate("DocumentErrors", "is damaged: %1 is not well-formed XML (line %2: %3)"),
                {state.partName, std::to_string(XML_GetCurrentLineNumber(state.parser)),
                 XML_ErrorString(error)}));
        }
        bytes.remove_prefix(piece);
    } while (!bytes.empty());
}

void XmlReader::feed(std::string_view bytes) {
    parse(bytes, false);
}

void XmlReader::finish() {
    parse({}, true);
}

void ReadXmlEntry(ZipArchive& archive, std::string_view name, XmlHandler& handler) {
    XmlReader reader{std::string(name), handler};
    archive.stream(name, [&](std::string_view piece) { reader.feed(piece); });
    reader.finish();
}

} // namespace lexiquant
