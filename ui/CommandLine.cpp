#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace lexiquant {

namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};

    Parser() {
        // "-help" is no bundle of one-letter options: Qt's own options look like it too.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(QStringLiteral("file"), QString());
    }
};

/// The options of QCoreApplication, QGuiApplication, QApplication and the X11 platform that
/// take the next argument as their value. Each may be written with one dash or two.
const QStringList kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "session", "style", "stylesheet", "qmljsdebugger",
    // The X11 platform's own, which Qt takes out only there; taking them out everywhere is
    // harmless: after the application object exists the files are read again.
    "geometry", "title", "icon", "name", "display", "visual"};
/// Those that take no value.
const QStringList kQtFlags = {"reverse", "testability", "widgetcount", "nograb", "dograb"};
/// Those that may carry their value after "=".
const QStringList kQtOptionsWithEquals = {"style", "stylesheet", "qmljsdebugger"};

} // namespace

ProgramArguments ParseProgramArguments(const QStringList& arguments) {
    Parser p;
    ProgramArguments result;
    // On an error the parse goes on past it, so that help and version are still seen.
    if (!p.parser.parse(arguments))
        result.error = p.parser.errorText();
    result.help = p.parser.isSet(p.help);
    result.version = p.parser.isSet(p.version);
    if (result.error.isEmpty())
        result.files = p.parser.positionalArguments();
    return result;
}

QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith('-') || argument == "-" || argument == "--") {
            kept << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
        const QString beforeEquals = name.section('=', 0, 0);
        if (kQtFlags.contains(name) ||
            (name.contains('=') && kQtOptionsWithEquals.contains(beforeEquals)))
            continue;
        // Without its value (the last argument), an option of Qt's stays: a usage error.
        if (kQtOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        kept << argument;
    }
    return kept;
}

bool AsksForHelpOrVersion(const QStringList& arguments) {
    const ProgramArguments parsed = ParseProgramArguments(WithoutQtOptions(arguments));
    return parsed.help || parsed.version;
}

QString ProgramHelpText() {
    // A translation for each paragraph; the option names, "lexiquant" and the exit numbers stay.
    //: "lexiquant" is the program's name and stays; OPTION and FILE may be translated.
    return QCoreApplication::translate("CommandLine", "Usage: lexiquant [OPTION]... [FILE]...\n") +
           //: FILE as in the usage line.
           QCoreApplication::translate(
               "CommandLine",
               "Measure word density: bring text into the editor, press Count Words, and see "
               "every\n"
               "distinct word with its count and its share of all words.\n"
               "The FILEs are loaded into the editor one after the other, as dropping them on it\n"
               "would: the last one stays; a FILE that cannot be read is named in an error box "
               "and\n"
               "ends the loading.\n") +
           QStringLiteral("\n") +
           //: The option names stay; each description starts in one column.
           QCoreApplication::translate(
               "CommandLine",
               "  -h, --help     show this help and exit\n"
               "      --version  show the version and exit\n"
               "  --             end the options: every argument after it is a FILE\n") +
           QStringLiteral("\n") +
           QCoreApplication::translate("CommandLine",
                                       "Exit status:\n"
                                       "  0  the window was closed\n"
                                       "  2  bad usage\n"
                                       "  3  the help or the version cannot be written\n");
}

QString ProgramVersionText() {
    return QStringLiteral("lexiquant 1.02\n");
}

} // namespace lexiquant
