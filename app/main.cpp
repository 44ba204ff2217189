// Start-up: the command line (help and version need no display), the application object with
// its title and icon, the user's language, the three windows in order, the files given loaded
// into the editor, and the message loop until the main window closes.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "platform/errors.h"
#include "platform/file_writer.h"
#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/ProgramTranslation.h"
#include "ui/Startup.h"
#include "ui/main/Unit1.h"

namespace {

enum ExitCode { kUsage = 2, kOutputFailure = 3 };

QStringList RawArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

/// Writes the help or the version; a failure is reported as the counter reports its own.
int WriteAndExit(const QString& text) {
    try {
        lexiquant::FileWriter out = lexiquant::FileWriter::StandardOutput();
        out.write(text.toStdString());
        out.close();
        return 0;
    } catch (const lexiquant::Error& error) {
        std::fprintf(stderr, "lexiquant: %s\n", lexiquant::ErrorBoxText(error.what()).c_str());
        return kOutputFailure;
    }
}

/// Says why the command line cannot be understood.
int UsageError(const QString& error) {
    const QString hint =
        QCoreApplication::translate("CommandLine", "Try 'lexiquant --help' for more information.");
    std::fprintf(stderr, "lexiquant: %s\n%s\n", qPrintable(error), qPrintable(hint));
    return kUsage;
}

/// Writes the help, the version or the usage error that `arguments` ask for, in the user's
/// language: a core application of its own carries the translation, as no display is needed.
int AnswerWithoutWindow(char* program, const QStringList& arguments) {
    int coreArgc = 1;
    char* coreArgv[] = {program, nullptr};
    QCoreApplication core(coreArgc, coreArgv);
    const std::unique_ptr<ProgramTranslation> translation = ProgramTranslation::ForEnvironment();
    const lexiquant::ProgramArguments asked = lexiquant::ParseProgramArguments(arguments);
    if (asked.help || asked.version)
        return WriteAndExit(asked.help ? lexiquant::ProgramHelpText()
                                       : lexiquant::ProgramVersionText());
    return UsageError(asked.error);
}

} // namespace

int main(int argc, char** argv) {
    // Read before the application object, which needs a display: help, version and usage
    // errors need none.
    const QStringList rawArguments = lexiquant::WithoutQtOptions(RawArguments(argc, argv));
    if (const lexiquant::ProgramArguments asked = lexiquant::ParseProgramArguments(rawArguments);
        asked.help || asked.version || !asked.error.isEmpty())
        return AnswerWithoutWindow(argv[0], rawArguments);
    Application app(argc, argv); // takes Qt's own options (-platform ...) out
    // Before the first window, whose texts are translated as it is made.
    const std::unique_ptr<ProgramTranslation> translation = ProgramTranslation::ForEnvironment();
    const lexiquant::ProgramArguments arguments =
        lexiquant::ParseProgramArguments(QCoreApplication::arguments());
    if (!arguments.error.isEmpty())
        return UsageError(arguments.error);
    const StartedWindows windows = StartWindows();
    OpenGivenFiles(*windows.form1, arguments.files);
    return app.exec();
}
