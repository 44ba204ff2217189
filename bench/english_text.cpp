/*
 * Builds a vocabulary first and then draws words from it until the text is long enough. One
 * generator with a fixed seed feeds both stages, so an added or dropped draw changes everything
 * after it.
 */
#include "bench/english_text.h"

#include <cmath>
#include <random>
#include <unordered_set>
#include <vector>

namespace lexiquant::bench {

std::string MakeEnglishText(std::size_t bytes, std::size_t vocabulary) {
    // The order is the rank: "the" is drawn about twice as often as "of". All 60 words are used
    // even if a smaller vocabulary is asked for.
    static const char* kCommon[] = {
        "the",   "of",  "and",   "to",    "a",     "in",   "is",   "you",  "that",  "it",
        "he",    "was", "for",   "on",    "are",   "as",   "with", "his",  "they",  "I",
        "at",    "be",  "this",  "have",  "from",  "or",   "one",  "had",  "by",    "word",
        "but",   "not", "what",  "all",   "were",  "we",   "when", "your", "can",   "said",
        "there", "use", "an",    "each",  "which", "she",  "do",   "how",  "their", "if",
        "will",  "up",  "other", "about", "out",   "many", "then", "them", "these", "so"};
    constexpr std::size_t kCommonCount = sizeof kCommon / sizeof *kCommon;

    std::mt19937_64 random(20261215);
    std::vector<std::string> words(kCommon, kCommon + kCommonCount);
    const char* syllables[] = {"ka", "lo", "mi",  "ren", "tu", "sha", "ve", "dor", "an", "is",
                               "ul", "pe", "gra", "th",  "on", "ber", "es", "qui", "ly", "ment"};
    std::unordered_set<std::string> known(words.begin(), words.end());
    while (words.size() < vocabulary) {
        std::string word;
        int parts = 2 + static_cast<int>(random() % 4);
        for (int i = 0; i < parts; ++i)
            word += syllables[random() % 20];
        // A word already known is dropped and another drawn: "th" and "is" make "this", which is
        // in the common list.
        if (known.insert(word).second)
            words.push_back(word);
    }
    // Zipf weights: the k-th word is drawn with weight 1 / (k + 1).
    std::vector<double> weights(words.size());
    for (std::size_t k = 0; k < words.size(); ++k)
        weights[k] = 1.0 / static_cast<double>(k + 1);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());

    std::string text;
    // The last word may overshoot by at most 21 bytes: five syllables of four letters, a
    // punctuation mark and a separator.
    text.reserve(bytes + 128);
    std::size_t lineLength = 0;
    bool sentenceStart = true;
    while (text.size() < bytes) {
        std::string word = words[pick(random)];
        if (sentenceStart && word[0] >= 'a' && word[0] <= 'z')
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        sentenceStart = false;
        text += word;
        lineLength += word.size();
        unsigned roll = random() % 100;
        // Rolls 0 to 5 end the sentence and 6 to 11 add a comma, about 6% each.
        if (roll < 6) {
            text += '.';
            sentenceStart = true;
        } else if (roll < 12) {
            text += ',';
        }
        // Punctuation is not counted. At 60, "there" makes 65 and ends the line, with no blank
        // before the break.
        if (lineLength > 64) {
            text += "\n";
            lineLength = 0;
        } else {
            text += ' ';
            ++lineLength;
        }
    }
    return text;
}

} // namespace lexiquant::bench
