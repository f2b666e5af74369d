#include "platform/sim/state.h"
#include "platform/ui.h"

using namespace sim::detail;

namespace sim {

void QueueMessageBoxAnswer(int answer) { M().messageAnswers.push_back(answer); }
const std::vector<MessageBoxRecord>& MessageBoxes() { return M().messageBoxes; }

}  // namespace sim

namespace platform {

int ShowMessageBox(const std::string& text, const std::string& caption, std::uint32_t style) {
    M().messageBoxes.push_back({text, caption, style});
    if (!M().messageAnswers.empty()) {
        int answer = M().messageAnswers.front();
        M().messageAnswers.pop_front();
        return answer;
    }
    return (style & 0x0F) == kMbYesNo ? kIdNo : kIdOk;
}

}  // namespace platform
