/*
 * Hands a Windows desktop program's unconnected standard output and error output to the console of
 * its parent process; on other systems useParentConsole does nothing.
 */
#include "app/ParentConsole.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <cstdio>
#include <io.h>

namespace {
bool hasNowhereToGo(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

void sendToConsole(DWORD stream, FILE* file)
{
    if (!std::freopen("CONOUT$", "w", file))
        return;
    // The system's standard handle is pointed at the reopened stream too, so writes below the C
    // library reach the console as well.
    SetStdHandle(stream, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))));
}
} // namespace

void useParentConsole()
{
    const bool output = hasNowhereToGo(STD_OUTPUT_HANDLE);
    const bool errors = hasNowhereToGo(STD_ERROR_HANDLE);
    // Nothing is attached when both streams already go somewhere, or when the parent has no
    // console.
    if ((!output && !errors) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (output)
        sendToConsole(STD_OUTPUT_HANDLE, stdout);
    if (errors)
        sendToConsole(STD_ERROR_HANDLE, stderr);
}
#else
void useParentConsole() {}
#endif
