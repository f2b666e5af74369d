// Another program that drags files, for the end-to-end tests: it shows a small window at the given
// screen point and, when the left button goes down on it, starts an OLE drag carrying the files
// (the file-list format, wide names). When the drag ends it writes the effect it was told
// ("link", "copy", "move" or "none") into the result file and ends.
//   drag_source RESULT X Y FILE...
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::vector<std::wstring> Files;
std::string ResultFile;

// Builds a CF_HDROP block: a DROPFILES header followed by the wide file names. Each name ends in a
// null, and a second null ends the list. GHND zeroes the block, so the header's point and flags
// other than fWide stay zero. Each call allocates a new block.
HGLOBAL MakeFileList() {
    std::wstring names;
    for (const std::wstring& file : Files) names += file + L'\0';
    names += L'\0';
    SIZE_T size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GHND, size);
    auto* header = static_cast<DROPFILES*>(GlobalLock(block));
    // pFiles is the offset from the header's start to the first name.
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), names.data(), names.size() * sizeof(wchar_t));
    GlobalUnlock(block);
    return block;
}

FORMATETC FileListFormat() { return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

template <class Interface>
struct Unknown : Interface {
    // Starts at one reference, which belongs to the creator. The object deletes itself when
    // Release brings the count to zero.
    LONG references = 1;
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references); }
    ULONG STDMETHODCALLTYPE Release() override {
        LONG left = InterlockedDecrement(&references);
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        // Only IUnknown and the one implemented interface are answered. Any other request clears
        // out and fails.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(Interface))) {
            *out = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    virtual ~Unknown() = default;
};

struct FileData : Unknown<IDataObject> {
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
        medium->tymed = TYMED_HGLOBAL;
        // A fresh block per request. With pUnkForRelease null, the receiver frees it through the
        // medium.
        medium->hGlobal = MakeFileList();
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        // Accepts only the file-list format carried in global memory.
        return format && format->cfFormat == CF_HDROP && (format->tymed & TYMED_HGLOBAL) ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
        // Clears the target device of the returned format before reporting that no canonical form
        // exists.
        if (out) out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
        if (direction != DATADIR_GET) return E_NOTIMPL;
        FORMATETC format = FileListFormat();
        // Enumerates the single format the object offers, and only for reading.
        return SHCreateStdEnumFmtEtc(1, &format, out);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }
};

struct Source : Unknown<IDropSource> {
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
        if (escape) return DRAGDROP_S_CANCEL;
        // Escape cancels the drag. Releasing the left button drops it.
        return keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

const char* EffectName(DWORD effect) {
    // Checks move first, then link, then copy, so an effect with several bits set is named by the
    // first of these it contains.
    if (effect & DROPEFFECT_MOVE) return "move";
    if (effect & DROPEFFECT_LINK) return "link";
    if (effect & DROPEFFECT_COPY) return "copy";
    return "none";
}

void Drag(HWND window) {
    auto* data = new FileData();
    auto* source = new Source();
    DWORD effect = DROPEFFECT_NONE;
    // Blocks in OLE's drag loop until the drop or cancel, and offers copy, move and link.
    HRESULT result = DoDragDrop(data, source, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, &effect);
    if (FILE* out = std::fopen(ResultFile.c_str(), "w")) {
        // Writes whether the drop happened, then the name of the effect the target chose.
        std::fprintf(out, "%s %s\n", result == DRAGDROP_S_DROP ? "dropped" : "cancelled", EffectName(effect));
        std::fclose(out);
    }
    // Drops the creator's references taken at construction.
    data->Release();
    source->Release();
    // Destroying the window posts the quit message, which ends main's message loop and the
    // program.
    DestroyWindow(window);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    // The whole drag runs inside this handler, because DoDragDrop does not return until the drag
    // ends.
    if (message == WM_LBUTTONDOWN) Drag(window);
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, w, l);
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    // Needs the result file, x, y and at least one file.
    if (!args || count < 5) {
        std::puts("usage: drag_source RESULT X Y FILE...");
        return 2;
    }
    char result[MAX_PATH * 3] = {};
    // The result path is converted to the ANSI code page for fopen.
    WideCharToMultiByte(CP_ACP, 0, args[1], -1, result, sizeof result, nullptr, nullptr);
    ResultFile = result;
    int x = _wtoi(args[2]), y = _wtoi(args[3]);
    for (int i = 4; i < count; ++i) Files.push_back(args[i]);
    // OLE must be initialised on this thread before DoDragDrop is used.
    if (FAILED(OleInitialize(nullptr))) return 1;

    WNDCLASSW type{};
    type.lpfnWndProc = Procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    type.hCursor = LoadCursor(nullptr, IDC_ARROW);
    type.lpszClassName = L"VyrDragSource";
    RegisterClassW(&type);
    // A 48-pixel topmost tool window at the given screen point.
    HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, type.lpszClassName, L"drag source", WS_POPUP | WS_VISIBLE,
                                  x, y, 48, 48, nullptr, nullptr, type.hInstance, nullptr);
    if (!window) return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    OleUninitialize();
    return 0;
}
