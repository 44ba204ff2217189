#include "cli/message_module.h"

#include <dlfcn.h>
#include <mutex>

#include "platform/messages.h"
#include "platform/program_files.h"
#include "platform/translation_files.h"

namespace lexiquant {

namespace {

/// The translation file chosen at start, read by the module when it loads.
std::string chosen_translation;

/// Where the module lies: its path from the folder of the running program, the same in the
/// build as once installed (as the document readers' module is found).
std::string ModulePath() {
    return ProgramFilePath("LEXIQUANT_MESSAGE_MODULE", LEXIQUANT_MESSAGE_MODULE_FROM_BIN);
}

/// The module with the translation read, or null when either cannot be loaded: the texts then
/// stay English, which every user can still be told a failure in.
const detail::MessageModuleTable* LoadedModule() {
    static const detail::MessageModuleTable* table = nullptr;
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        // Kept loaded until the counter ends: a text may be translated on any thread.
        void* handle = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        using Entry = const detail::MessageModuleTable* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, "lexiquant_message_module"));
        const detail::MessageModuleTable* module = entry ? entry() : nullptr;
        if (module && module->version == detail::MessageModuleTable::kVersion &&
            module->load(chosen_translation.c_str()))
            table = module;
    });
    return table;
}

std::string TranslateOnDemand(const char* context, const char* text) {
    const detail::MessageModuleTable* module = LoadedModule();
    return module ? module->translate(context, text) : std::string(text);
}

} // namespace

void UseCounterTranslation() {
    chosen_translation = ChosenTranslationFile();
    if (!chosen_translation.empty())
        SetMessageTranslator(&TranslateOnDemand);
}

} // namespace lexiquant
