/*
 * Keeps the installed procedures in a vector, oldest first, and dispatches from its end. Each
 * procedure's callPrevious steps one index down.
 */
#include "shell/window_procedures.h"

#include <algorithm>

namespace vyr {

bool ProcedureChain::Install(WindowProcedure procedure) {
    if (!procedure || Installed(procedure)) return false;
    procedures_.push_back(procedure);
    return true;
}

bool ProcedureChain::Remove(WindowProcedure procedure) {
    // Checking only the back keeps the chain's order intact.
    if (procedures_.empty() || procedures_.back() != procedure) return false;
    procedures_.pop_back();
    return true;
}

bool ProcedureChain::Installed(WindowProcedure procedure) const {
    return std::find(procedures_.begin(), procedures_.end(), procedure) != procedures_.end();
}

void ProcedureChain::Dispatch(const WindowMessage& message) const {
    CallFrom(static_cast<int>(procedures_.size()) - 1, message);
}

void ProcedureChain::CallFrom(int index, const WindowMessage& message) const {
    // Below the oldest procedure the recursion stops, so the oldest procedure's callPrevious does
    // nothing.
    if (index < 0 || index >= static_cast<int>(procedures_.size())) return;
    // A copy: the procedure may remove and install procedures while it runs.
    WindowProcedure procedure = procedures_[index];
    procedure(message, [this, index, &message] { CallFrom(index - 1, message); });
}

}  // namespace vyr
