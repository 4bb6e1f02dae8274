// A stand-in for a Windows game program. Started, it records the command line it was given,
// exactly as the system hands it over, and its working folder, in a file beside it named after
// it with ".run" added ("hlds.exe.run"), as UTF-8 lines "commandline=..." and "folder=...". The
// record appears whole. It then ends with the exit status written in the file beside it named
// after it with ".status" added, or 0 without one. Plain Win32, so that it runs with no library.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {
std::wstring ownPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring workingFolder()
{
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(DWORD(folder.size()), folder.data()));
    return folder;
}

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

bool writeFile(const std::wstring& path, const std::string& bytes)
{
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool whole = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return whole;
}

int exitStatus(const std::wstring& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    char text[16] = {};
    DWORD read = 0;
    ReadFile(file, text, sizeof text - 1, &read, nullptr);
    CloseHandle(file);
    return std::atoi(text);
}
} // namespace

int main()
{
    const std::wstring program = ownPath();
    const std::string record = "commandline=" + utf8(GetCommandLineW()) + "\nfolder=" + utf8(workingFolder()) + "\n";
    const std::wstring runFile = program + L".run";
    const std::wstring partFile = runFile + L".part";
    if (!writeFile(partFile, record) || !MoveFileExW(partFile.c_str(), runFile.c_str(), MOVEFILE_REPLACE_EXISTING))
        return 125;
    return exitStatus(program + L".status");
}
