#include "ui/editor/EditorModel.h"

#include <QList>
#include <array>
#include <string_view>

#include "analysis/editor_text.h"

namespace lexiquant {

namespace {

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

/// The rows' text with "\n" between lines, and where each row starts in it.
QString LogicalText(const std::vector<EditorRow>& rows, std::vector<qsizetype>& starts) {
    QString text;
    qsizetype size = 0;
    for (const EditorRow& row : rows)
        size += row.text.size() + 1;
    text.reserve(size);
    starts.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && !rows[i].continuation)
            text += u'\n';
        starts.push_back(text.size());
        text += rows[i].text;
    }
    return text;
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
    do {
        auto length = static_cast<qsizetype>(NextRowLength(View(line)));
        rows.push_back(EditorRow{line.first(length).toString(), continuation});
        line = line.sliced(length);
        continuation = true;
    } while (!line.isEmpty());
    return rows;
}

RowSpanEdit ReplaceInRowSpan(const std::vector<EditorRow>& rows, bool endsLine, RowPosition from,
                             RowPosition to, QStringView insert) {
    std::vector<qsizetype> starts;
    QString text = LogicalText(rows, starts);
    const qsizetype begin = starts[from.row] + from.column;
    const qsizetype end = starts[to.row] + to.column;
    text.replace(begin, end - begin, insert.toString());
    const qsizetype editEnd = begin + insert.size(); // in the new text; also the caret
    const qsizetype delta = insert.size() - (end - begin);

    RowSpanEdit edit;
    bool caretPlaced = false;
    qsizetype lineStart = 0;
    std::size_t oldRow = 0; // the old row whose start is looked at for a meeting point
    bool firstLine = true;
    for (;;) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
        qsizetype rowStart = lineStart;
        bool continuation = firstLine && rows.front().continuation;
        do {
            // Behind the edit, a row that starts where an old row started (of the same kind)
            // is that old row, and so is everything after it.
            if (rowStart >= editEnd && rowStart > 0) {
                const qsizetype oldStart = rowStart - delta;
                while (oldRow < starts.size() && starts[oldRow] < oldStart)
                    ++oldRow;
                if (oldRow < starts.size() && starts[oldRow] == oldStart &&
                    rows[oldRow].continuation == continuation) {
                    edit.complete = true;
                    edit.oldCount = static_cast<int>(oldRow);
                    if (!caretPlaced)
                        edit.caret = {static_cast<int>(edit.rows.size()), 0};
                    return edit;
                }
            }
            if (!endsLine && text.size() - rowStart < kRewrapReach)
                return edit; // the row's break may depend on text beyond the stretch
            const auto length =
                static_cast<qsizetype>(NextRowLength(View(line.sliced(rowStart - lineStart))));
            const qsizetype rowEnd = rowStart + length;
            // At a wrap point the caret belongs to the continuation row that follows.
            if (!caretPlaced && editEnd >= rowStart &&
                (editEnd < rowEnd || (editEnd == rowEnd && rowEnd == lineEnd))) {
                edit.caret = {static_cast<int>(edit.rows.size()),
                              static_cast<int>(editEnd - rowStart)};
                caretPlaced = true;
            }
            edit.rows.push_back({text.sliced(rowStart, length), continuation});
            rowStart = rowEnd;
            continuation = true;
        } while (rowStart < lineEnd);
        if (lineEnd == text.size())
            break;
        lineStart = lineEnd + 1;
        firstLine = false;
    }
    edit.complete = endsLine;
    edit.oldCount = static_cast<int>(rows.size());
    return edit;
}

RowEdit ReplaceInRows(const std::vector<EditorRow>& rows, RowPosition from, RowPosition to,
                      QStringView insert) {
    RowSpanEdit span = ReplaceInRowSpan(rows, true, from, to, insert);
    std::vector<EditorRow> result = std::move(span.rows);
    result.insert(result.end(), rows.begin() + span.oldCount, rows.end());
    return {std::move(result), span.caret};
}

std::vector<EditorRow> RemoveRowFromLines(const std::vector<EditorRow>& rows, int index) {
    std::vector<EditorRow> rest = rows;
    const bool beganLine = !rest[index].continuation;
    rest.erase(rest.begin() + index);
    if (beganLine && index < static_cast<int>(rest.size()))
        rest[index].continuation = false;
    if (rest.empty())
        return rest;
    std::vector<qsizetype> starts;
    const QString text = LogicalText(rest, starts);
    std::vector<EditorRow> result;
    for (QStringView line : QStringView(text).split(u'\n')) {
        std::vector<EditorRow> wrapped = WrapEditorLine(line);
        result.insert(result.end(), std::make_move_iterator(wrapped.begin()),
                      std::make_move_iterator(wrapped.end()));
    }
    return result;
}

QString JoinedText(const std::vector<EditorRow>& rows, RowPosition from, RowPosition to,
                   QStringView lineBreak) {
    if (from.row == to.row)
        return rows[from.row].text.mid(from.column, to.column - from.column);
    QString text = rows[from.row].text.mid(from.column);
    for (int i = from.row + 1; i <= to.row; ++i) {
        if (!rows[i].continuation)
            text += lineBreak;
        text += i == to.row ? rows[i].text.first(to.column) : rows[i].text;
    }
    return text;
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
