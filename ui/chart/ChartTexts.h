// The Chart tab's texts in the user's language: its heading, and the statistics' lines and the
// bars' shares that the engine gives in English (as lexiquant-count --stats prints them), turned
// into what the window and its picture show.
#pragma once

#include <QString>

#include <cstddef>

#include "analysis/figures/chart_bars.h"
#include "analysis/figures/count_figures.h"

/// The heading of a chart of `bars` bars: "The 20 most frequent words", "The most frequent
/// phrase of 2 words"; without a bar, "No words" or "No phrases of 2 words".
QString ChartHeadingText(std::size_t bars, int phraseLength);

/// `line` as the window shows it: its label translated, and the longest word's "(12
/// characters)"; a line the engine does not make stays as it is.
lexiquant::FigureLine ShownFigureLine(const lexiquant::FigureLine& line);

/// `bar` as the window shows it: its share's "of all words" (or phrases) translated.
lexiquant::ChartBar ShownBar(lexiquant::ChartBar bar);
