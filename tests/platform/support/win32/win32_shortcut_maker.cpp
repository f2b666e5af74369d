// Test support only: the shell's own link interface saves the shortcut that the program then reads.
#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include "platform/files.h"
#include "platform/win32/com.h"
#include "shortcut_maker.h"

using platform::win32::ComPtr;

namespace {

std::wstring Wide(const std::string& utf8) {
    // The first call only measures; a zero length, as for an empty string, gives an empty result.
    int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), length);
    return out;
}

}  // namespace

namespace contract {

bool MakeShortcut(const std::string& path, const LinkToMake& link) {
    // COM must be set up on this thread before CoCreateInstance can create the link object.
    if (!platform::win32::EnsureComInitialised()) return false;
    ComPtr<IShellLinkW> shellLink;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, shellLink.OutVoid())))
        return false;
    // The setters' results are not checked; only creation, QueryInterface and Save decide the
    // result.
    shellLink->SetPath(Wide(link.target).c_str());
    shellLink->SetArguments(Wide(link.arguments).c_str());
    shellLink->SetWorkingDirectory(Wide(link.workingDirectory).c_str());
    shellLink->SetIconLocation(Wide(link.iconFile).c_str(), link.iconIndex);
    shellLink->SetShowCmd(link.windowStyle);
    shellLink->SetDescription(Wide(link.description).c_str());
    ComPtr<IPersistFile> file;
    if (FAILED(shellLink->QueryInterface(IID_IPersistFile, file.OutVoid()))) return false;
    // Saving through IPersistFile writes the .lnk file; TRUE makes it the object's current file.
    return SUCCEEDED(file->Save(Wide(path).c_str(), TRUE));
}

bool MakeInternetShortcut(const std::string& path, const std::string& url) {
    // An Internet shortcut is a plain INI-style text file, so it is written directly.
    return platform::WriteWholeFile(path, "[InternetShortcut]\r\nURL=" + url + "\r\n");
}

}  // namespace contract
