// Start-up: the command line (help and version need no display), the application object with
// its title and icon, the three windows in order, the files given loaded into the editor, and
// the message loop until the main window closes.
#include <QStringList>
#include <cstdio>

#include "platform/errors.h"
#include "platform/file_writer.h"
#include "ui/Application.h"
#include "ui/CommandLine.h"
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

} // namespace

int main(int argc, char** argv) {
    const QStringList raw = RawArguments(argc, argv);
    if (lexiquant::AsksForHelpOrVersion(raw)) {
        const lexiquant::ProgramArguments asked = lexiquant::ParseProgramArguments(raw);
        return WriteAndExit(asked.help ? lexiquant::ProgramHelpText()
                                       : lexiquant::ProgramVersionText());
    }
    Application app(argc, argv); // takes Qt's own options (-platform ...) out
    const lexiquant::ProgramArguments arguments =
        lexiquant::ParseProgramArguments(QCoreApplication::arguments());
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "lexiquant: %s\nTry 'lexiquant --help' for more information.\n",
                     qPrintable(arguments.error));
        return kUsage;
    }
    const StartedWindows windows = StartWindows();
    OpenGivenFiles(*windows.form1, arguments.files);
    return app.exec();
}
