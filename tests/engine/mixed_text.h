// A text for the counter's tests that takes the reader's every turn: words of varied spelling
// and script between punctuation, tabs and all three line ends, in lines long enough to wrap.
#pragma once

#include <QByteArray>

#include <iterator>

namespace lexiquant::test {

/// About `size` bytes of words in varied spelling between commas, sentence ends, colons,
/// non-ASCII marks, tabs and all three line ends, with lines long enough to wrap and words too
/// long for a row.
inline QByteArray MixedText(int size) {
    static const char* const kWords[] = {
        "the",    "The",       "THE", "cat", "Cat", "sat", "on", "mat", "r\xc3\xa9sum\xc3\xa9",
        "RESUME", "\xc3\xb6l", "zon"};
    static const char* const kGaps[] = {" ",
                                        " ",
                                        " ",
                                        " ",
                                        ", ",
                                        ". ",
                                        "; ",
                                        ":",
                                        "\t",
                                        " \xe2\x80\xa6 ",
                                        "\xe3\x80\x82",
                                        "\xef\xbc\x9a",
                                        " - ",
                                        "\n",
                                        "\r\n",
                                        "\r"};
    QByteArray text;
    quint32 state = 2024;
    auto next = [&state](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    };
    while (text.size() < size) {
        if (next(200) == 0)
            text += QByteArray(81 + int(next(100)), 'w'); // wraps inside the word
        else
            text += kWords[next(std::size(kWords))];
        // Line ends are rare enough that most lines wrap at least once.
        const quint32 gap = next(100) < 4 ? 13 + next(3) : next(13);
        text += kGaps[gap];
    }
    return text;
}

} // namespace lexiquant::test
