// The OLE drop target of a window: the data object's file list read through the bounds-checked
// reader, points turned into client pixels, and the answer limited to what the source offered.
// Posted drop work runs through a message-only window of the target's own.
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include "platform/drop_file_list.h"
#include "platform/drop_target.h"
#include "platform/win32/com.h"
#include "platform/win32/convert.h"
#include "platform/win32/window_object.h"

namespace {

// A private message that carries no data. Its arrival at the work window is the signal to call
// DropPosted.
constexpr UINT kDropWorkMessage = WM_APP + 0x217;
constexpr char kWorkClass[] = "VyrDropWork";

// hasFiles tells whether the source offers a file list in global memory, even when reading it then
// fails; in that case paths stays empty.
std::vector<std::string> ReadFiles(IDataObject* data, bool& hasFiles) {
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    hasFiles = data && data->QueryGetData(&format) == S_OK;
    std::vector<std::string> paths;
    STGMEDIUM medium{};
    if (!hasFiles || data->GetData(&format, &medium) != S_OK) return paths;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
        // The block's real allocation size bounds the reader, which also caps the number of names
        // at kMaxDroppedPaths.
        SIZE_T size = GlobalSize(medium.hGlobal);
        if (const void* block = GlobalLock(medium.hGlobal)) {
            platform::DropFileList list =
                platform::ReadDropFileList(static_cast<const std::uint8_t*>(block), size, platform::kMaxDroppedPaths);
            // The block is unlocked once the reader has copied the names. ANSI names come first in
            // paths, then the UTF-16 ones, each converted to UTF-8.
            GlobalUnlock(medium.hGlobal);
            for (const std::string& name : list.ansi) paths.push_back(platform::win32::Utf8(name));
            for (const std::u16string& name : list.utf16)
                paths.push_back(platform::win32::Utf8FromWide(reinterpret_cast<const wchar_t*>(name.data()),
                                                              static_cast<int>(name.size())));
        }
    }
    // This is reached only after GetData succeeded and handed over a medium that must be released.
    ReleaseStgMedium(&medium);
    return paths;
}

}  // namespace

namespace platform {

struct DropTargetObject final : IDropTarget {
    // Starts at 1 for the reference the returned DropTarget holds. OLE keeps its own reference
    // between RegisterDragDrop and RevokeDragDrop, and the last Release deletes the object.
    LONG references = 1;
    HWND window = nullptr;
    HWND workWindow = nullptr;
    DropEvents* events = nullptr;
    // The current drag, shared by all four callbacks. Paths are read on enter and on drop, and are
    // kept unchanged through DragOver.
    DragInfo drag;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
            *out = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references)); }
    ULONG STDMETHODCALLTYPE Release() override {
        LONG left = InterlockedDecrement(&references);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // OLE gives screen coordinates, but the events get client pixels of the target window, along
    // with the effects the source allows.
    void Place(POINTL at, DWORD allowed) {
        POINT point{at.x, at.y};
        ScreenToClient(window, &point);
        drag.point = {point.x, point.y};
        drag.allowedEffects = allowed;
    }
    // Narrows the event's choice through OfferedEffect against what the source allowed. It reports
    // S_OK even when the answer is no effect.
    HRESULT Answer(std::uint32_t chosen, DWORD* effect) {
        if (effect) *effect = OfferedEffect(chosen, drag.allowedEffects);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL at, DWORD* effect) override {
        drag.paths = ReadFiles(data, drag.hasFiles);
        Place(at, effect ? *effect : 0);
        // Without events, as after release, every drag is answered with no effect.
        return Answer(events ? events->DragEnter(drag) : kDropEffectNone, effect);
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL at, DWORD* effect) override {
        Place(at, effect ? *effect : 0);
        return Answer(events ? events->DragOver(drag) : kDropEffectNone, effect);
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        if (events) events->DragLeave();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL at, DWORD* effect) override {
        drag.paths = ReadFiles(data, drag.hasFiles);
        Place(at, effect ? *effect : 0);
        return Answer(events ? events->Drop(drag) : kDropEffectNone, effect);
    }
};

namespace {

// Runs when the loop dispatches the posted message, after the call that posted it has returned.
// events is checked because release clears it while work may still be queued.
LRESULT CALLBACK WorkProcedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == kDropWorkMessage) {
        auto* target = reinterpret_cast<DropTargetObject*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (target && target->events) target->events->DropPosted();
        return 0;
    }
    return DefWindowProcA(hwnd, message, w, l);
}

HWND MakeWorkWindow(DropTargetObject* target) {
    // The class is registered once per process; if that fails, every later call returns null.
    static const bool registered = [] {
        WNDCLASSA type{};
        type.lpfnWndProc = WorkProcedure;
        type.hInstance = GetModuleHandleA(nullptr);
        type.lpszClassName = kWorkClass;
        return RegisterClassA(&type) != 0;
    }();
    if (!registered) return nullptr;
    // HWND_MESSAGE makes this a message-only window, which is never shown and never reached by
    // broadcasts.
    HWND hwnd = CreateWindowExA(0, kWorkClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (hwnd) SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(target));
    return hwnd;
}

}  // namespace

void DropTargetRelease::operator()(DropTargetObject* object) const noexcept {
    if (!object) return;
    // Revoking first stops OLE from calling in. Clearing events silences any work still queued
    // before the work window is destroyed. Release then drops the reference taken at creation.
    RevokeDragDrop(object->window);
    object->events = nullptr;
    if (object->workWindow) DestroyWindow(object->workWindow);
    object->Release();
}

DropTarget RegisterDropTarget(WindowObject& window, DropEvents& events) {
    if (!win32::EnsureComInitialised()) return nullptr;
    auto* object = new DropTargetObject();
    object->window = window.hwnd;
    object->events = &events;
    object->workWindow = MakeWorkWindow(object);
    // The drop target replaces the older file-drop message, which another process cannot fill
    // with a block this one can read.
    DragAcceptFiles(window.hwnd, FALSE);
    // On failure the work window and the creation reference are both given up, and no target is
    // returned.
    if (!object->workWindow || RegisterDragDrop(window.hwnd, object) != S_OK) {
        if (object->workWindow) DestroyWindow(object->workWindow);
        object->Release();
        return nullptr;
    }
    return DropTarget(object);
}

// Returns at once; DropPosted runs later from WorkProcedure.
void PostDropWork(DropTargetObject& target) { PostMessageA(target.workWindow, kDropWorkMessage, 0, 0); }

}  // namespace platform
