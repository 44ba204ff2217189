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
/// Help and version are noted even beside an error. Qt's own options (-platform ...) must have
/// been taken out already.
ProgramArguments ParseProgramArguments(const QStringList& arguments);

/// The arguments without the options that Qt's application object takes out of them
/// (-platform NAME, -style=NAME, --reverse, and those of the X11 platform such as -display),
/// wherever they stand, as Qt does: what the command line says can be read before the
/// application object exists, and so without a display.
QStringList WithoutQtOptions(const QStringList& arguments);

/// Whether the arguments ask for the help or the version; Qt's own options may still be among
/// them and are passed over.
bool AsksForHelpOrVersion(const QStringList& arguments);

/// The --help text.
QString ProgramHelpText();

/// The --version text.
QString ProgramVersionText();

} // namespace lexiquant
