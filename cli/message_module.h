// The counter's texts in the user's language: its translation is read by a small module of its
// own (liblexiquant-messages.so, with Qt's QTranslator), loaded the first time a text is
// translated, so that the counter never loads Qt for a run in English or a run without a message.
#pragma once

#include <string>

namespace lexiquant {

/// Makes Translate() speak the user's message language when it is not English and its
/// translation is installed; the module is loaded at the first text translated. The texts stay
/// English otherwise, and also when the module or the translation cannot be loaded then.
/// Call once at start, before any thread begins.
void UseCounterTranslation();

namespace detail {

/// What the module hands over: its functions, which throw nothing across the boundary.
struct MessageModuleTable {
    static constexpr int kVersion = 1;

    int version = kVersion;
    /// Reads the translation file (a .qm); false when it cannot.
    bool (*load)(const char* path) = nullptr;
    /// The translation of `text` in `context`, or `text` itself when it has none.
    std::string (*translate)(const char* context, const char* text) = nullptr;
};

} // namespace detail

} // namespace lexiquant

/// The module's one entry point.
extern "C" const lexiquant::detail::MessageModuleTable* lexiquant_message_module();
