/*
 * Chooses a language from the user's list, loads the program's translation for it and routes the
 * engine's messages through Qt's translators. The constructor installs and the destructor takes
 * out, so the texts stay translated as long as the object lives. A set program_ means that the
 * installation took place; while it is empty, there is nothing to undo.
 */
#include "ui/ProgramTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <string>

#include "platform/message_language.h"
#include "platform/messages.h"
#include "platform/translation_files.h"

namespace {

std::string TranslateWithQt(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

std::unique_ptr<ProgramTranslation> ProgramTranslation::ForEnvironment() {
    const std::vector<std::string> languages = lexiquant::MessageLanguages();
    std::string language;
    // A first choice of the source language ends the search: with that first and German second,
    // the texts stay English even where a German translation is installed.
    if (!languages.empty() && !lexiquant::IsSourceLanguage(languages.front()))
        language = lexiquant::PickMessageLanguage(
            languages, lexiquant::AvailableTranslations(lexiquant::TranslationsFolder()));
    return std::make_unique<ProgramTranslation>(QString::fromStdString(language));
}

ProgramTranslation::ProgramTranslation(const QString& language) {
    if (language.isEmpty())
        return;
    auto program = std::make_unique<QTranslator>();
    const QString file = QString::fromStdString(
        lexiquant::TranslationFile(lexiquant::TranslationsFolder(), language.toStdString()));
    // Returning before Qt's translator is loaded leaves the standard dialogs untranslated too, so
    // the two never differ in this direction.
    if (!program->load(file))
        return;
    // Qt's own first: the translator installed last is asked first, and the program's texts
    // are the program's.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qt_ = std::move(qt);
    }
    QCoreApplication::installTranslator(program.get());
    program_ = std::move(program);
    language_ = language;
    lexiquant::SetMessageTranslator(&TranslateWithQt);
}

ProgramTranslation::~ProgramTranslation() {
    if (!program_)
        return;
    lexiquant::SetMessageTranslator(nullptr);
    QCoreApplication::removeTranslator(program_.get());
    if (qt_)
        QCoreApplication::removeTranslator(qt_.get());
}
