/*
 * Simulates modal UI. Message boxes and file dialogs log each request and return the oldest answer
 * a test queued, falling back to a default when none is left, while wait-cursor changes are only
 * recorded.
 */
#include "platform/sim/state.h"
#include "platform/ui.h"

using namespace sim::detail;

namespace sim {

void QueueMessageBoxAnswer(int answer) { M().messageAnswers.push_back(answer); }
const std::vector<MessageBoxRecord>& MessageBoxes() { return M().messageBoxes; }
void QueueFileDialogAnswer(const std::string& path) { M().fileDialogAnswers.push_back(path); }
const std::vector<platform::FileDialogRequest>& FileDialogs() { return M().fileDialogs; }
const std::vector<bool>& WaitCursorChanges() { return M().waitCursorChanges; }
// False before any change; after that, the latest change decides.
bool WaitCursorShown() { return !M().waitCursorChanges.empty() && M().waitCursorChanges.back(); }

}  // namespace sim

namespace platform {

int ShowMessageBox(const std::string& text, const std::string& caption, std::uint32_t style) {
    M().messageBoxes.push_back({text, caption, style});
    if (!M().messageAnswers.empty()) {
        int answer = M().messageAnswers.front();
        M().messageAnswers.pop_front();
        return answer;
    }
    // With no answer queued, a box whose low four style bits ask for yes/no returns kIdNo, and any
    // other box returns kIdOk.
    return (style & 0x0F) == kMbYesNo ? kIdNo : kIdOk;
}

std::string ShowFileDialog(const FileDialogRequest& request) {
    M().fileDialogs.push_back(request);
    // Returns an empty path when nothing is queued.
    if (M().fileDialogAnswers.empty()) return {};
    std::string answer = M().fileDialogAnswers.front();
    M().fileDialogAnswers.pop_front();
    return answer;
}

void SetWaitCursor(bool wait) { M().waitCursorChanges.push_back(wait); }

}  // namespace platform
