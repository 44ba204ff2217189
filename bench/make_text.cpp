// Writes the benchmark's English-like text to standard output: make_text MEGABYTES [VOCABULARY]
#include <cstdio>
#include <cstdlib>

#include "bench/english_text.h"

int main(int argc, char** argv) {
    std::size_t megabytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 40;
    std::size_t vocabulary = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 30000;
    std::string text = lexiquant::bench::MakeEnglishText(megabytes << 20, vocabulary);
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
