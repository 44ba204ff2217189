/*
 * Turns the argument list into flags, file names or an error text, and supplies the fixed help and
 * version texts. Both readers build a fresh Parser, so they recognise the same options and share
 * no state. They differ on a failed parse: one returns the error alone, the other still looks at
 * the flags.
 */
#include "ui/CommandLine.h"

#include <QCommandLineParser>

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

} // namespace

ProgramArguments ParseProgramArguments(const QStringList& arguments) {
    Parser p;
    ProgramArguments result;
    // On failure the other fields keep their defaults: "--help --bogus" yields an error text and
    // help stays false.
    if (!p.parser.parse(arguments)) {
        result.error = p.parser.errorText();
        return result;
    }
    result.help = p.parser.isSet(p.help);
    result.version = p.parser.isSet(p.version);
    // The program's name is not among these; after "--" even "--help" lands here.
    result.files = p.parser.positionalArguments();
    return result;
}

bool AsksForHelpOrVersion(const QStringList& arguments) {
    Parser p;
    p.parser.parse(arguments); // Qt's options are unknown here; the parse goes on past them
    // With "-platform offscreen --help" the first is noted as unknown, the second counts as
    // positional, and help is still found.
    return p.parser.isSet(p.help) || p.parser.isSet(p.version);
}

QString ProgramHelpText() {
    return QStringLiteral(
        "Usage: lexiquant [OPTION]... [FILE]...\n"
        "Measure word density: bring text into the editor, press Count Words, and see every\n"
        "distinct word with its count and its share of all words.\n"
        "The FILEs are loaded into the editor one after the other, as dropping them on it\n"
        "would: the last one stays; a FILE that cannot be read is named in an error box and\n"
        "ends the loading.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "  --             end the options: every argument after it is a FILE\n"
        "\n"
        "Exit status:\n"
        "  0  the window was closed\n"
        "  2  bad usage\n"
        "  3  the help or the version cannot be written\n");
}

QString ProgramVersionText() {
    return QStringLiteral("lexiquant 1.02\n");
}

} // namespace lexiquant
