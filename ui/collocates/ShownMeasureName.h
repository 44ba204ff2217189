// The association measures' names as the window shows them (the measure list, the table's
// heading, the picture), in the user's language; files keep the engine's English names.
#pragma once

#include <QString>

#include "analysis/collocates/collocate_measures.h"

/// The measure's name for people, translated: MI, MI3, T-score, Log-likelihood, logDice,
/// Frequency in English.
QString ShownMeasureName(lexiquant::CollocateMeasure measure);
