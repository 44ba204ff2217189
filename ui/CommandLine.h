// The program's command line: --help, --version, "--" ending the options, and the files to load
// into the editor as if they had been dropped on it.
#pragma once

#include <QString>
#include <QStringList>

namespace lexiquant {

struct ProgramArguments {
    bool help = false;
    bool version = false;
    QStringList files; ///< in the order given
    QString error;     ///< why the command line cannot be understood; empty when it can
};

/// Reads the arguments (the first is the program's name). An option is "-h", "--help" or
/// "--version"; every other argument starting with "-" is a usage error, unless it follows "--".
/// Qt's own options (-platform ...) must have been taken out already.
ProgramArguments ParseProgramArguments(const QStringList& arguments);

/// Whether the arguments ask for the help or the version, read before the application object
/// exists (so without a display): Qt's own options may still be among them and are passed over.
bool AsksForHelpOrVersion(const QStringList& arguments);

/// The --help text.
QString ProgramHelpText();

/// The --version text.
QString ProgramVersionText();

} // namespace lexiquant
