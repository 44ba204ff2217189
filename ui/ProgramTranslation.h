// The program's texts in the user's language: its own translation, Qt's for the standard dialogs
// (files, printing, message boxes), and the engine's messages read through both.
#pragma once

#include <QString>
#include <memory>

class QTranslator;

class ProgramTranslation {
public:
    /// The translation of the user's message language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
    /// among those installed beside the program; none, English, when there is none.
    static std::unique_ptr<ProgramTranslation> ForEnvironment();

    /// Loads the program's translation of `language` ("de"; empty for English, which loads
    /// nothing) from the program's folder of translations and Qt's own of the same language,
    /// installs them in the application object, which must exist, and sends the engine's
    /// messages through QCoreApplication::translate. A translation that is missing leaves
    /// the texts English.
    explicit ProgramTranslation(const QString& language);
    /// Takes the translations out again: the texts made from now on are English.
    ~ProgramTranslation();

    ProgramTranslation(const ProgramTranslation&) = delete;
    ProgramTranslation& operator=(const ProgramTranslation&) = delete;

    /// The language whose translation is loaded; empty when the texts are English.
    QString language() const { return language_; }

private:
    QString language_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};
