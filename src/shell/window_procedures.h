// The procedures chained on one window, newest first: each hears a message before the one it
// replaced and passes on what it leaves. A procedure already on the chain is not installed again
// (it would become its own predecessor and call itself forever), and only the newest one can be
// removed, so that a removal never drops the procedures installed after it.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace vyr {

struct WindowMessage {
    enum class Kind { TrayMouse, HotKey, TaskbarCreated };
    Kind kind = Kind::TrayMouse;
    // TrayMouse: the mouse message on the icon; HotKey: the id the key was registered with.
    std::uint32_t value = 0;
};

// callPrevious hands the message to the procedure this one replaced.
using WindowProcedure = void (*)(const WindowMessage& message, const std::function<void()>& callPrevious);

class ProcedureChain {
public:
    // False, with nothing changed, when the procedure is on the chain already.
    bool Install(WindowProcedure procedure);
    // False, with nothing changed, unless the procedure is the newest on the chain.
    bool Remove(WindowProcedure procedure);
    bool Installed(WindowProcedure procedure) const;
    // The newest procedure first; a message every procedure passes on goes nowhere.
    void Dispatch(const WindowMessage& message) const;

private:
    void CallFrom(int index, const WindowMessage& message) const;
    std::vector<WindowProcedure> procedures_;  // oldest first
};

}  // namespace vyr
