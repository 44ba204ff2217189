/*
 * Passes texts through a replaceable translation function and fills in their numbered places; with
 * none installed, Translate returns the text it was given.
 */
#include "platform/messages.h"

#include <atomic>

namespace lexiquant {

namespace {

// The release store and acquire loads let a thread that sees the pointer also see what was written
// before it was installed.
std::atomic<MessageTranslator> installed_translator{nullptr};

} // namespace

void SetMessageTranslator(MessageTranslator translator) {
    installed_translator.store(translator, std::memory_order_release);
}

MessageTranslator InstalledMessageTranslator() {
    return installed_translator.load(std::memory_order_acquire);
}

std::string Translate(const char* context, const char* text) {
    MessageTranslator translator = installed_translator.load(std::memory_order_acquire);
    return translator ? translator(context, text) : std::string(text);
}

std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A number beyond the arguments stays as text, and inserted text is not scanned again: "%2
        // of %1" with "a" and "%1" gives "%1 of a".
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            result += *(args.begin() + (next - '1'));
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

} // namespace lexiquant
