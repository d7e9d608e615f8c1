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

// Runs `optimise` on a worker thread under a modal progress dialog that keeps
// painting and answering; "Przerwij" or Escape stops the search (the best
// plan found so far is the result) and the dialog closes once it has
// returned. `optimise` must read nothing the windows use: give it a copy
// (OptimiserInput). Its progress reports are taken from any thread.
OptimiserResult OptimiseWithProgress(const OptimiserSettings& settings,
                                     const std::function<OptimiserResult(const OptimiserSettings&)>& optimise,
                                     QWidget* parent);
