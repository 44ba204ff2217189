// The counter's message module: its translation read with Qt's QTranslator, behind a table of
// functions that let no exception cross into the counter.
#include <QString>
#include <QTranslator>
#include <memory>
#include <mutex>

#include "cli/message_module.h"

namespace {

std::mutex translator_mutex;
QTranslator* translator = nullptr; // kept until the counter ends, as the module is

bool LoadTranslation(const char* path) {
    try {
        std::lock_guard lock(translator_mutex);
        auto loaded = std::make_unique<QTranslator>();
        if (!loaded->load(QString::fromLocal8Bit(path)))
            return false;
        delete translator;
        translator = loaded.release();
        return true;
    } catch (...) {
        return false;
    }
}

std::string TranslateText(const char* context, const char* text) {
    try {
        std::lock_guard lock(translator_mutex);
        const QString translated = translator ? translator->translate(context, text) : QString();
        return translated.isEmpty() ? std::string(text) : translated.toStdString();
    } catch (...) {
        return text;
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) const lexiquant::detail::MessageModuleTable*
lexiquant_message_module() {
    static const lexiquant::detail::MessageModuleTable table{
        lexiquant::detail::MessageModuleTable::kVersion, &LoadTranslation, &TranslateText};
    return &table;
}
