// Texts the user reads from the engine and the counter, in the user's language once a
// translation is loaded; English, the source, otherwise.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Marks a text in a table for translation without translating it there; Translate() looks it
/// up where it is shown. The message extractor reads it as QT_TRANSLATE_NOOP.
#define LEXIQUANT_TRANSLATE_NOOP(context, text) text

namespace lexiquant {

/// Finds the translation of `text` (UTF-8) in `context`; returns `text` itself when there is none.
using MessageTranslator = std::string (*)(const char* context, const char* text);

/// Installs the lookup that Translate() uses (nullptr: English). Set once at start, before any
/// thread that may report an error begins.
void SetMessageTranslator(MessageTranslator translator);

/// The lookup installed (nullptr: none), for handing on to a module that holds a copy of this
/// unit of its own.
MessageTranslator InstalledMessageTranslator();

/// The user's-language text of `text` in `context`: the texts are those the message extractor
/// finds in calls of this function, so both arguments are literals.
std::string Translate(const char* context, const char* text);

/// `pattern` with %1 ... %9 replaced by `args` in order, as Qt's QString::arg numbers them, so a
/// translation may move the places; a % not followed by the number of an argument stays.
std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace lexiquant
