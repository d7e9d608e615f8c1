#pragma once

#include "duty/optimiser.h"

#include <functional>
#include <optional>

class HelpTopics;
class QWidget;

// The dialogs of "Optymalizuj": the time limit and the "weak candidates
// too" choice asked before the search, and the progress while it runs.

// `initial`'s time limit and choice offered; nothing when cancelled.
std::optional<OptimiserSettings> AskOptimiserSettings(const OptimiserSettings& initial, HelpTopics& help,
                                                      int helpContext, QWidget* parent);

// Runs `optimise` under the search progress dialog ("optimiseProgress",
// search_progress.h): "Przerwij" or Escape stops the search and the best
// plan found so far is the result. `optimise` must read nothing the windows
// use: give it a copy (OptimiserInput).
OptimiserResult OptimiseWithProgress(const OptimiserSettings& settings,
                                     const std::function<OptimiserResult(const OptimiserSettings&)>& optimise,
                                     QWidget* parent);
