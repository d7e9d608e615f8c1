#pragma once

#include "duty/limit_advisor.h"

#include <functional>

class HelpTopics;
class QWidget;
class TDokument;

// The dialogs of "Co zmienić?": the progress while the limits advisor runs
// and its proposal to accept or dismiss. The texts are the advisor's shared
// ones (limit_advice_texts.h).

// Runs `advise` under the search progress dialog ("adviceProgress",
// search_progress.h), shown only when the search takes more than a moment;
// "Przerwij", Esc or the close box stop the search and the best proposal
// found so far is the result. `advise` must read nothing the window may
// change meanwhile (give it a copy: OptimiserInput).
LimitAdvice AdviseWithProgress(const AdvisorSettings& settings,
                               const std::function<LimitAdvice(const AdvisorSettings&)>& advise, QWidget* parent);

// The proposal ("limitAdvice"): what it is about, the teachers' limits now
// and proposed, the total with whether it is proven optimal, and the cells
// nobody can take with their rules. True when "Zastosuj" accepts it; it is
// offered only when the proposal changes something. "Anuluj" and Esc
// dismiss it.
bool ConfirmLimitAdvice(const TDokument& doc, const LimitAdvice& advice, HelpTopics& help, int helpContext,
                        QWidget* parent);
