/*
 * Reads shortcut files three ways: the shell's automation objects for a link in a folder, the
 * script host's CreateShortcut object by path, and the installer for advertised shortcuts and
 * their component paths. The COM routes call EnsureComInitialised first and then walk a chain of
 * objects, where any failed step or null object yields no value. Once the link object is in hand,
 * each property is read on its own, so a failing getter leaves only that field empty. The
 * installer entry points are resolved from msi.dll at run time.
 */
#include <windows.h>
#include <msi.h>
#include <shldisp.h>

#include <algorithm>
#include <cstring>

#include "platform/shell_links.h"
#include "platform/win32/com.h"
#include "platform/win32/convert.h"
#include "platform/win32/late_library.h"

using namespace platform::win32;

namespace {

// The shell's automation object and its link interface.
const CLSID kShellClsid = {0x13709620, 0xC279, 0x11CE, {0xA4, 0x9E, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const IID kShellDispatchIid = {0xD8F015C0, 0xC278, 0x11CE, {0xA4, 0x9E, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const IID kShellLinkDualIid = {0x88A05C00, 0xF000, 0x11CE, {0x83, 0x50, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// Calls one of the link's text getters through a member pointer; a failed call gives no value
// rather than an empty text.
std::optional<std::string> TextOf(HRESULT (STDMETHODCALLTYPE IShellLinkDual::*get)(BSTR*), IShellLinkDual* link) {
    Bstr value;
    if (FAILED((link->*get)(value.Out()))) return std::nullopt;
    return value.Utf8();
}

// IDispatch by name: a property get, or a method call with one text argument.
bool Invoke(IDispatch* object, const wchar_t* name, WORD kind, Variant* argument, Variant& result) {
    // The name is resolved to a dispatch id first. A failure there or in Invoke gives false, and
    // result holds whatever Invoke wrote.
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return false;
    DISPPARAMS params = {};
    if (argument) {
        // The one argument is passed by position with no named arguments; params points into
        // argument, which must outlive the call.
        params.rgvarg = argument->get();
        params.cArgs = 1;
    }
    return SUCCEEDED(object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, result.get(), nullptr, nullptr));
}

std::optional<std::string> TextProperty(IDispatch* object, const wchar_t* name) {
    Variant value;
    std::string text;
    // Gives no value when the property is missing or its Variant will not convert to text;
    // NumberProperty does the same for numbers.
    if (!Invoke(object, name, DISPATCH_PROPERTYGET, nullptr, value) || !value.ToText(text)) return std::nullopt;
    return text;
}

std::optional<std::int32_t> NumberProperty(IDispatch* object, const wchar_t* name) {
    Variant value;
    std::int32_t number = 0;
    if (!Invoke(object, name, DISPATCH_PROPERTYGET, nullptr, value) || !value.ToNumber(number)) return std::nullopt;
    return number;
}

}  // namespace

namespace platform {

std::optional<FolderLink> ReadFolderLink(const std::string& folder, const std::string& fileName) {
    if (!EnsureComInitialised()) return std::nullopt;
    ComPtr<IShellDispatch> shell;
    if (FAILED(CoCreateInstance(kShellClsid, nullptr, CLSCTX_INPROC_SERVER, kShellDispatchIid, shell.OutVoid())))
        return std::nullopt;
    Variant folderName;
    Variant::Text(folderName, folder);
    ComPtr<Folder> space;
    // The null test catches a call that reports success without returning a folder.
    if (FAILED(shell->NameSpace(*folderName.get(), space.Out())) || !space) return std::nullopt;
    ComPtr<FolderItems> items;
    if (FAILED(space->Items(items.Out())) || !items) return std::nullopt;
    Variant itemName;
    Variant::Text(itemName, fileName);
    ComPtr<FolderItem> item;
    if (FAILED(items->Item(*itemName.get(), item.Out())) || !item) return std::nullopt;
    ComPtr<IDispatch> linkObject;
    if (FAILED(item->get_GetLink(linkObject.Out())) || !linkObject) return std::nullopt;
    ComPtr<IShellLinkDual> link;
    // GetLink hands back a plain IDispatch, which must be asked for the link interface before its
    // getters can be called.
    if (FAILED(linkObject->QueryInterface(kShellLinkDualIid, link.OutVoid())) || !link) return std::nullopt;

    FolderLink result;
    result.path = TextOf(&IShellLinkDual::get_Path, link.get());
    Bstr iconFile;
    int iconIndex = 0;
    // Icon file and index are set together, and only when the location call succeeds.
    if (SUCCEEDED(link->GetIconLocation(iconFile.Out(), &iconIndex))) {
        result.iconFile = iconFile.Utf8();
        result.iconIndex = iconIndex;
    }
    result.arguments = TextOf(&IShellLinkDual::get_Arguments, link.get());
    result.workingDirectory = TextOf(&IShellLinkDual::get_WorkingDirectory, link.get());
    int show = 0;
    if (SUCCEEDED(link->get_ShowCommand(&show))) result.showCommand = static_cast<std::int32_t>(show);
    result.description = TextOf(&IShellLinkDual::get_Description, link.get());
    return result;
}

std::optional<ScriptShortcut> ReadScriptShortcut(const std::string& path) {
    if (!EnsureComInitialised()) return std::nullopt;
    CLSID clsid;
    // The script host is found by its ProgID and may run in process or as a local server.
    if (FAILED(CLSIDFromProgID(L"WScript.Shell", &clsid))) return std::nullopt;
    ComPtr<IDispatch> shell;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                shell.OutVoid())))
        return std::nullopt;
    Variant argument, created;
    Variant::Text(argument, path);
    if (!Invoke(shell.get(), L"CreateShortcut", DISPATCH_METHOD, &argument, created)) return std::nullopt;
    // CreateShortcut must hand back a non-null object; anything else yields no value.
    if (V_VT(created.get()) != VT_DISPATCH || !V_DISPATCH(created.get())) return std::nullopt;
    // shortcut is borrowed from created and is used only while created is in scope.
    IDispatch* shortcut = V_DISPATCH(created.get());

    ScriptShortcut result;
    result.targetPath = TextProperty(shortcut, L"TargetPath");
    result.iconLocation = TextProperty(shortcut, L"IconLocation");
    result.arguments = TextProperty(shortcut, L"Arguments");
    result.workingDirectory = TextProperty(shortcut, L"WorkingDirectory");
    result.windowStyle = NumberProperty(shortcut, L"WindowStyle");
    result.description = TextProperty(shortcut, L"Description");
    return result;
}

long MsiShortcutTarget(const std::string& shortcutPath, AdvertisedShortcut& result) {
    // The installer opens the file through the shell's link object, and this is the first
    // automation call a shortcut meets.
    EnsureComInitialised();
    // A GUID text is 38 characters; one more for the NUL.
    char product[39] = {}, feature[MAX_FEATURE_CHARS + 1] = {}, component[39] = {};
    // Resolved on the first call and kept for every later one; without the export the call reports
    // ERROR_CALL_NOT_IMPLEMENTED.
    static const auto getShortcutTarget = LateFunction<decltype(&MsiGetShortcutTargetA)>("msi.dll", "MsiGetShortcutTargetA");
    if (!getShortcutTarget) return ERROR_CALL_NOT_IMPLEMENTED;
    UINT status = getShortcutTarget(Ansi(shortcutPath).c_str(), product, feature, component);
    if (status != ERROR_SUCCESS) return static_cast<long>(status);
    // result changes only on success; on failure the installer's status is returned and result is
    // left as it was.
    result = {product, feature, component};
    return 0;
}

int MsiComponentPath(const std::string& productCode, const std::string& componentCode, std::string& path) {
    char buffer[1024] = {};
    // length goes in as the buffer's capacity and comes back as the length the installer reported.
    DWORD length = sizeof buffer;
    static const auto getComponentPath = LateFunction<decltype(&MsiGetComponentPathA)>("msi.dll", "MsiGetComponentPathA");
    // When the export is missing, path is left untouched.
    if (!getComponentPath) return INSTALLSTATE_UNKNOWN;
    INSTALLSTATE state = getComponentPath(productCode.c_str(), componentCode.c_str(), buffer, &length);
    // The text stops at the first NUL within at most 1023 bytes, so a reported length larger than
    // the buffer never reads past it.
    path = Utf8(std::string(buffer, strnlen(buffer, std::min<std::size_t>(length, sizeof buffer - 1))));
    return state;
}

}  // namespace platform
