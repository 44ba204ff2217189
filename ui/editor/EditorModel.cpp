/*
 * Cleans incoming text, cuts lines into rows and finds the addresses in a row. Line breaks must be
 * split off before wrapping, which takes a single line; the clean-up leaves "\n" as the one break
 * to split at. An address lookup runs a cheap test before the full scan. No function keeps state
 * between calls.
 */
#include "ui/editor/EditorModel.h"

#include <QList>
#include <array>
#include <string_view>

#include "analysis/text/editor_text.h"

namespace lexiquant {

namespace {

// Borrows the characters without copying, so the result must not outlive what `text` points to.
std::u16string_view View(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

bool BreaksRow(QChar c) {
    char16_t u = c.unicode();
    return u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
}

bool IsAddressDelimiter(QChar c) {
    return c == u' ' || c == u'"' || c == u'\'' || c == u',';
}

} // namespace

QString NormalizeInsertedText(QStringView text) {
    qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text = text.first(zero);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\r') {
            result += u'\n';
            // The LF of a CR LF is stepped over, so "a\r\n\r\nb" gives two breaks, not four.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\t') {
            result += QString(static_cast<qsizetype>(kTabSize), u' ');
        } else if (BreaksRow(c)) {
            result += QChar(0xFFFD);
        } else {
            result += c;
        }
    }
    return result;
}

void ReplaceRowBreakingCharacters(QString& text) {
    for (QChar c : {QChar(0x2028), QChar(0x2029), QChar(0xFDD0), QChar(0xFDD1)})
        text.replace(c, QChar(0xFFFD));
}

std::vector<EditorRow> WrapEditorLine(QStringView line) {
    std::vector<EditorRow> rows;
    bool continuation = false;
    // The test comes last so that an empty line still yields one row. For a line with text,
    // NextRowLength must return at least 1, or the loop would not end.
    do {
        auto length = static_cast<qsizetype>(NextRowLength(View(line)));
        rows.push_back(EditorRow{line.first(length).toString(), continuation});
        line = line.sliced(length);
        continuation = true;
    } while (!line.isEmpty());
    return rows;
}

std::vector<AddressRun> FindAddresses(QStringView row) {
    static constexpr std::array<QStringView, 6> kPrefixes = {u"http://", u"https://", u"ftp://",
                                                             u"nntp://", u"mailto:",  u"www."};
    std::vector<AddressRun> runs;
    qsizetype i = 0;
    while (i < row.size()) {
        while (i < row.size() && IsAddressDelimiter(row[i]))
            ++i;
        qsizetype start = i;
        while (i < row.size() && !IsAddressDelimiter(row[i]))
            ++i;
        // Only delimiters were left, so the row is finished.
        if (i == start)
            break;
        QStringView run = row.sliced(start, i - start);
        for (QStringView prefix : kPrefixes) {
            if (run.startsWith(prefix, Qt::CaseInsensitive)) {
                runs.push_back({static_cast<int>(start), static_cast<int>(i - start)});
                break;
            }
        }
    }
    return runs;
}

bool MayHoldAddress(QStringView row) {
    return row.contains(u':') || row.contains(u"www.", Qt::CaseInsensitive);
}

AddressRun AddressAt(QStringView row, int column) {
    if (column < 0 || column >= row.size() || !MayHoldAddress(row))
        return {};
    for (const AddressRun& run : FindAddresses(row))
        if (column >= run.start && column < run.start + run.length)
            return run;
    return {};
}

QString AddressToUrl(QStringView address) {
    if (address.startsWith(u"www.", Qt::CaseInsensitive))
        return QStringLiteral("http://") + address.toString();
    return address.toString();
}

} // namespace lexiquant
