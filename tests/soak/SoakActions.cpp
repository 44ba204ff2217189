/*
 * Makes the soak test's random user actions and puts them into words. RandomAction picks a kind by
 * weight through RandomKind, then draws the fields that this kind uses, with RandomText and
 * RandomFile supplying text and files; Describe turns a finished action into one line. The
 * generator passed in is the source of all randomness and the one state that passes between calls.
 * The number and order of the draws therefore define a run: adding, dropping or moving one shifts
 * the later actions of the same seed.
 */
#include "SoakActions.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

// Both ends are included, and `from` must not exceed `to`. The C++ standard leaves the
// distribution's algorithm to the library, so one seed may give a different run with another
// standard library.
int Pick(std::mt19937_64& random, int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random);
}

// A percent of 20 holds for the draws 1 to 20 out of 100; 0 would never hold and 100 always would.
// One draw is used up either way.
bool Chance(std::mt19937_64& random, int percent) {
    return Pick(random, 1, 100) <= percent;
}

// What typing and pasting are made of: mostly words of a few shapes, so that counts have
// something to merge, with the characters that have tripped editors before.
const std::array<const char16_t*, 12> kWords = {u"the",
                                                u"The",
                                                u"THE",
                                                u"word",
                                                u"Word",
                                                u"density",
                                                u"caf\u00e9",
                                                u"cafe\u0301",
                                                u"Stra\u00dfe",
                                                u"\u6f22\u5b57",
                                                u"\u03bb\u03cc\u03b3\u03bf\u03c2",
                                                u"\U0001F600x"};
// An entry listed several times is drawn more often: the single blank fills 3 of the 24 places.
// Some entries are more than one code point, such as e with U+0301, so a caret or a deletion can
// fall between their parts.
const std::array<const char16_t*, 24> kPieces = {
    u" ",      u" ",      u" ",      u"  ",         u"\t",
    u".",      u",",      u";",      u":",          u"!",
    u"?",      u"-",      u"'",      u"\u00e9",     u"e\u0301",
    u"\u0130", u"\u3002", u"\u2026", u"\U0001F600", u"\U0001F44D\U0001F3FD",
    u"1",      u"42",     u"\u00a0", u"\uFB01"};
// CR LF and LF fill two of the six places each, a lone CR and U+2029 one each.
const std::array<const char16_t*, 6> kLineBreaks = {u"\r\n", u"\r", u"\n",
                                                    u"\r\n", u"\n", u"\u2029"};

// Joins `pieces` random pieces with nothing put between them, so two words in a row run together,
// as in "theword". A piece can be several characters long, and 0 pieces give an empty text.
QString RandomText(std::mt19937_64& random, int pieces, bool lineBreaks) {
    QString text;
    for (int i = 0; i < pieces; ++i) {
        // Rolls 0 to 49 give a word, 50 to 91 a piece and 92 to 99 a line break; with lineBreaks
        // false those last 8 percent give pieces too. The bounds 11, 23 and 5 below are the table
        // sizes less one and must follow the tables.
        const int roll = Pick(random, 0, 99);
        if (roll < 50)
            text += QString::fromUtf16(kWords[static_cast<std::size_t>(Pick(random, 0, 11))]);
        else if (roll < 92 || !lineBreaks)
            text += QString::fromUtf16(kPieces[static_cast<std::size_t>(Pick(random, 0, 23))]);
        else
            text += QString::fromUtf16(kLineBreaks[static_cast<std::size_t>(Pick(random, 0, 5))]);
    }
    return text;
}

// Writes the byte-order mark, then each UTF-16 unit as two bytes; a character outside the BMP goes
// out as its two surrogates. U+00E9 becomes E9 00 after FF FE, or 00 E9 after FE FF.
QByteArray Utf16Bytes(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

SoakFile RandomFile(std::mt19937_64& random) {
    SoakFile file;
    // Eleven kinds, equally likely; 0 and 1 both mean UTF-8, which doubles its share, and 10 falls
    // to `default`, the folder. The text below is drawn before the kind is looked at, so kinds
    // that ignore it use up the same draws.
    const int kind = Pick(random, 0, 10);
    const QString text = RandomText(random, Pick(random, 0, 600), true);
    switch (kind) {
    case 0:
    case 1:
        file.label = QStringLiteral("utf-8 text");
        file.bytes = text.toUtf8();
        break;
    case 2:
        file.label = QStringLiteral("utf-16le");
        file.bytes = Utf16Bytes(text, false);
        if (Chance(random, 30))
            file.bytes += 'x'; // an odd last byte
        break;
    case 3:
        file.label = QStringLiteral("utf-16be with U+0000");
        // Text stands on both sides of the zero character, so a reader that stops at it loses the
        // second half.
        file.bytes = Utf16Bytes(text + QChar(0) + text, true);
        break;
    case 4: {
        file.label = QStringLiteral("windows-1252");
        for (int i = Pick(random, 0, 3000); i > 0; --i)
            file.bytes += static_cast<char>(Chance(random, 5) ? '\n' : Pick(random, 0x20, 0xFF));
        break;
    }
    case 5: {
        file.label = QStringLiteral("random bytes");
        for (int i = Pick(random, 0, 4000); i > 0; --i)
            file.bytes += static_cast<char>(Pick(random, 0, 255));
        break;
    }
    case 6:
        file.label = QStringLiteral("long lines without blanks");
        for (int line = Pick(random, 1, 4); line > 0; --line)
            file.bytes += QByteArray(Pick(random, 70, 2500), 'w') + "\r\n";
        break;
    case 7:
        file.label = QStringLiteral("empty");
        break;
    case 8:
        file.label = QStringLiteral("breaks and tabs only");
        for (int i = Pick(random, 1, 300); i > 0; --i)
            file.bytes += "\r\t\n "[Pick(random, 0, 3)];
        break;
    case 9:
        file.kind = SoakFile::Kind::Missing;
        file.label = QStringLiteral("missing");
        break;
    default:
        file.kind = SoakFile::Kind::Folder;
        file.label = QStringLiteral("a folder");
        break;
    }
    return file;
}

/// Relative weights of the actions, in the order of ActionKind.
constexpr std::array<std::pair<ActionKind, int>, 28> kWeights = {{
    {ActionKind::Type, 22},
    {ActionKind::Backspace, 6},
    {ActionKind::DeleteKey, 4},
    {ActionKind::MoveCaret, 12},
    {ActionKind::ClickInText, 3},
    {ActionKind::Cut, 3},
    {ActionKind::Copy, 3},
    {ActionKind::Paste, 3},
    {ActionKind::PasteText, 5},
    {ActionKind::Undo, 7},
    {ActionKind::Redo, 4},
    {ActionKind::DeleteLine, 2},
    {ActionKind::DeleteCaretRow, 2},
    {ActionKind::SelectAll, 2},
    {ActionKind::DeleteAll, 1},
    {ActionKind::OpenFile, 3},
    {ActionKind::DropFiles, 2},
    {ActionKind::CountWords, 7},
    {ActionKind::SortByHeading, 3},
    {ActionKind::EditWordInPlace, 3},
    {ActionKind::AddToFilterList, 2},
    {ActionKind::EditFilterList, 2},
    {ActionKind::SaveResults, 3},
    {ActionKind::Print, 1},
    {ActionKind::ShowAbout, 1},
    {ActionKind::ShowInContext, 3},
    {ActionKind::JumpToOccurrence, 3},
    {ActionKind::ShowChart, 3},
}};

// Walks the table, taking each weight off the roll until one covers it. The weights add up to 115;
// a roll of 25 passes Type (22), and the 3 left is below Backspace's 6. The total is summed here,
// so changing a weight in the table is enough.
ActionKind RandomKind(std::mt19937_64& random) {
    int total = 0;
    for (const auto& [kind, weight] : kWeights)
        total += weight;
    int roll = Pick(random, 0, total - 1);
    for (const auto& [kind, weight] : kWeights) {
        if (roll < weight)
            return kind;
        roll -= weight;
    }
    // Not reached with the weights above, since the roll is below their sum; the function still
    // needs a value to return here.
    return ActionKind::Type;
}

QString Escaped(const QString& text) {
    QString out;
    for (char32_t c : text.toUcs4()) {
        // Must come before the printable range, which holds the quote and the backslash too.
        // Unescaped, a quote in the text would look like the closing one.
        if (c == '\\' || c == '"')
            out += QLatin1Char('\\') + QChar(c);
        else if (c >= 0x20 && c < 0x7F)
            out += QChar(c);
        else if (c == '\t')
            out += QStringLiteral("\\t");
        else if (c == '\r')
            out += QStringLiteral("\\r");
        else if (c == '\n')
            out += QStringLiteral("\\n");
        else
            out += QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 0, 16);
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace

// Fields that a kind does not use keep their defaults of 0 or empty; Cut and Undo, for example,
// draw nothing more. What a, b and c mean depends on the kind, and SoakRun::act must read them the
// same way.
Action RandomAction(std::mt19937_64& random) {
    Action action;
    action.kind = RandomKind(random);
    switch (action.kind) {
    case ActionKind::Type:
        action.text = RandomText(random, Pick(random, 1, 12), true);
        if (Chance(random, 5)) // a long run without blanks, typed across the margin
            action.text = QString(Pick(random, 75, 170), QLatin1Char('x'));
        break;
    case ActionKind::Backspace:
    case ActionKind::DeleteKey:
        action.b = Pick(random, 1, 6);
        action.c = Chance(random, 20); // with Ctrl (Ctrl+Del deletes one character too)
        break;
    case ActionKind::MoveCaret:
        // The ten values index the key table in SoakRun::act, where 8 and 9 are Home and End with
        // Ctrl.
        action.a = Pick(random, 0, 9); // which key
        action.b = Pick(random, 1, 8); // how often
        action.c = Chance(random, 35); // with Shift: selecting
        break;
    case ActionKind::ClickInText:
        action.a = Pick(random, 0, 999); // where, in thousandths of the width
        action.b = Pick(random, 0, 999); // and of the height
        action.c = Chance(random, 30);   // with Shift
        break;
    case ActionKind::PasteText:
        action.text = RandomText(random, Pick(random, 0, 120), true);
        break;
    case ActionKind::OpenFile:
        action.files.push_back(RandomFile(random));
        break;
    case ActionKind::DropFiles:
        for (int n = Pick(random, 1, 3); n > 0; --n)
            action.files.push_back(RandomFile(random));
        break;
    case ActionKind::CountWords:
        action.a = Pick(random, 1, kCountModes);
        break;
    case ActionKind::SortByHeading:
        action.a = Pick(random, 0, 2);
        break;
    case ActionKind::EditWordInPlace:
        // How many rows the table will have is not known when the action is made, so a large
        // number is drawn here and reduced when the action is carried out.
        action.a = Pick(random, 0, 1 << 20); // the row, modulo the rows there are
        action.text = RandomText(random, Pick(random, 0, 3), false);
        action.b = Chance(random, 75); // Return stores the word, Escape keeps the old one
        break;
    case ActionKind::AddToFilterList:
    case ActionKind::ShowInContext:
    case ActionKind::JumpToOccurrence:
        action.a = Pick(random, 0, 1 << 20);
        break;
    case ActionKind::ShowChart:
        action.a = Pick(random, 0, 3);       // the number of bars chosen
        action.b = Pick(random, 0, 1 << 20); // the bar clicked, modulo the bars there are
        break;
    case ActionKind::EditFilterList:
        action.a = Pick(random, 0, 2); // type lines, empty the list, or type in the middle
        action.text = RandomText(random, Pick(random, 1, 8), false);
        if (Chance(random, 15)) // wider than the box
            action.text += QString(Pick(random, 40, 200), QLatin1Char('w'));
        action.b = Chance(random, 50); // closed with OK, else with Escape
        break;
    case ActionKind::SaveResults:
        action.c = Chance(random, 10); // into a folder that does not exist
        break;
    default:
        break;
    }
    return action;
}

QString Describe(const Action& action) {
    // The names stand in the order of ActionKind and are looked up by its value, so a new kind
    // needs its name at the same place here.
    static const std::array<const char*, 28> kNames = {"Type",
                                                       "Backspace",
                                                       "Delete key",
                                                       "Move caret",
                                                       "Click in text",
                                                       "Cut",
                                                       "Copy",
                                                       "Paste",
                                                       "Paste text",
                                                       "Undo",
                                                       "Redo",
                                                       "Delete Line",
                                                       "Ctrl+Y",
                                                       "Select All",
                                                       "Edit > Delete",
                                                       "Open File",
                                                       "Drop files",
                                                       "Count Words",
                                                       "Sort by heading",
                                                       "Edit word in place",
                                                       "Add to filter list",
                                                       "Edit filter list",
                                                       "Save results",
                                                       "Print",
                                                       "About",
                                                       "Show in context",
                                                       "Jump to an occurrence",
                                                       "Show chart"};
    QString line = QString::fromLatin1(kNames[static_cast<std::size_t>(action.kind)]);
    if (!action.text.isEmpty())
        line += QLatin1Char(' ') + Escaped(action.text);
    // Three zeros are left out: "Sort by heading" on its own means heading 0, while "Backspace (0,
    // 3, 1)" means three presses with Ctrl.
    if (action.a || action.b || action.c)
        line += QStringLiteral(" (%1, %2, %3)").arg(action.a).arg(action.b).arg(action.c);
    QStringList files;
    // A file is described by its label and size; its bytes are not part of the line.
    for (const SoakFile& file : action.files)
        files << QStringLiteral("%1 of %2 bytes").arg(file.label).arg(file.bytes.size());
    if (!files.isEmpty())
        line += QStringLiteral(" [%1]").arg(files.join(QStringLiteral("; ")));
    return line;
}
