/*
 * Works out what actually runs on a system other than Windows for a Windows-style program path and
 * parameter text. programStartOffWindows splits the text with splitWindowsCommandLine, then looks
 * for the named file with a lookup that ignores letter case (fileNameOnDisk). Failing that, it
 * falls back to a native counterpart from a fixed table, and for a dedicated server it rewrites
 * the bot library argument through nativeBotLibrary and pathOnDisk. Every outcome is a
 * ProgramStart or a StartRefusal with a reason for the user; nothing is started here.
 */
#include "logic/launch/ProgramStart.h"

#include "logic/files/FileSystemPath.h"
#include "logic/launch/CommandLineSplit.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

namespace {
// One row of the counterpart table: the Windows program name, matched ignoring case; the native
// names, tried in order; and whether it is a dedicated server, which sets wantsConsole and
// triggers the bot library rewrite.
struct NativeCounterparts {
    const char* windowsProgram;
    std::array<const char*, 2> natives;
    bool dedicatedServer;
};

// hl.exe and cstrike.exe share the same native pair; only hlds.exe is marked as a dedicated
// server.
constexpr std::array<NativeCounterparts, 3> Counterparts{{
    {"hl.exe", {"hl.sh", "hl_linux"}, false},
    {"cstrike.exe", {"hl.sh", "hl_linux"}, false},
    {"hlds.exe", {"hlds_run", "hlds_linux"}, true},
}};

// The dedicated server names its bot library by the argument after this one.
const QLatin1String BotLibraryKey("mm_gamedll");

StartRefusal notExecutable(const QString& path)
{
    return {path, QStringLiteral("may not be run: make it executable with chmod +x")};
}

// Returns a pointer into the static table, so it stays valid; nullptr for any name not in the
// table.
const NativeCounterparts* counterpartsOf(const QString& programName)
{
    for (const NativeCounterparts& counterparts : Counterparts) {
        if (programName.compare(QLatin1String(counterparts.windowsProgram), Qt::CaseInsensitive) == 0)
            return &counterparts;
    }
    return nullptr;
}

// A path of several names under a folder, each found without regard to letter case; nothing when
// one of them is missing.
std::optional<QString> pathOnDisk(const QString& folder, const QStringList& names)
{
    // found collects the path relative to folder, while current tracks the folder to search next,
    // so each name is looked up under the letter case the disk gave the one before. An empty names
    // list returns an empty string, meaning folder itself.
    QString found;
    QString current = folder;
    for (const QString& name : names) {
        const std::optional<QString> onDisk = fileNameOnDisk(current, name);
        if (!onDisk)
            return std::nullopt;
        found += (found.isEmpty() ? QString() : QStringLiteral("/")) + *onDisk;
        current += QLatin1Char('/') + *onDisk;
    }
    return found;
}

ProgramStart nativeStart(const QString& folder, const QString& native, QStringList arguments, bool dedicatedServer)
{
    if (dedicatedServer) {
        // Only the first mm_gamedll is rewritten, and only when a value follows it; a key at the
        // very end leaves the arguments as they are.
        const qsizetype key = arguments.indexOf(BotLibraryKey);
        // The mod folder is found ignoring case as well; when the disk holds no match, "dod" is
        // used as typed, and the library lookup beneath it then finds nothing.
        const QString modFolder =
            folder + QLatin1Char('/') + fileNameOnDisk(folder, QStringLiteral("dod")).value_or(QStringLiteral("dod"));
        if (key >= 0 && key + 1 < arguments.size())
            arguments[key + 1] = nativeBotLibrary(modFolder, arguments[key + 1]);
    }
    // The last field sets wantsConsole; the caller overwrites the working folder set here.
    return {folder + QLatin1Char('/') + native, arguments, folder, dedicatedServer};
}
} // namespace

std::optional<QString> fileNameOnDisk(const QString& folder, const QString& name)
{
    // An exact name that exists wins without listing the folder; only otherwise are all entries,
    // hidden ones included, compared ignoring case, and the first match in listing order is
    // returned.
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        return name;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return std::nullopt;
}

QString nativeBotLibrary(const QString& modFolder, const QString& libraryText)
{
    // Example: "addons/bot/x.dll" gives the folders ["addons", "bot"] and the library "x.dll"; a
    // text without a slash gives no folders, so the library is looked for in modFolder itself.
    QStringList names = libraryText.split(QLatin1Char('/'));
    const QString libraryName = names.takeLast();
    const std::optional<QString> folder = pathOnDisk(modFolder, names);
    // A text ending in a slash, or any folder missing on disk, leaves the text unchanged.
    if (libraryName.isEmpty() || !folder)
        return libraryText;
    const QString prefix = folder->isEmpty() ? QString() : *folder + QLatin1Char('/');
    const QString folderOnDisk = modFolder + (folder->isEmpty() ? QString() : QLatin1Char('/') + *folder);
    // completeBaseName drops only the last suffix, so "x.dll" gives "x"; the candidates are then
    // x.so, x_i386.so and finally x.dll itself, each returned in the disk's case with the folder
    // prefix kept relative to the mod folder.
    const QString baseName = QFileInfo(libraryName).completeBaseName();
    for (const QString& candidate :
         {baseName + QStringLiteral(".so"), baseName + QStringLiteral("_i386.so"), libraryName}) {
        if (const std::optional<QString> onDisk = fileNameOnDisk(folderOnDisk, candidate))
            return prefix + *onDisk;
    }
    return libraryText;
}

std::variant<ProgramStart, StartRefusal>
programStartOffWindows(const QString& composedProgram, const QString& parameters, const QString& composedWorkingFolder)
{
    // The composed path is converted first; its folder is then made absolute, so a relative path
    // is resolved against the current directory.
    const QFileInfo named(toFileSystemPath(composedProgram));
    const QString folder = named.absolutePath();
    const QString workingFolder = toFileSystemPath(composedWorkingFolder);
    const QStringList arguments = splitWindowsCommandLine(parameters);

    const std::optional<QString> onDisk = fileNameOnDisk(folder, named.fileName());
    // An entry that exists but is a folder falls through to the counterpart table instead of being
    // refused.
    if (onDisk && QFileInfo(folder + QLatin1Char('/') + *onDisk).isFile()) {
        const QFileInfo program(folder + QLatin1Char('/') + *onDisk);
        // Any executable file is started directly, whatever its extension.
        if (program.isExecutable())
            return ProgramStart{program.filePath(), arguments, workingFolder};
        // Only a non-executable .exe goes to wine; any other non-executable file is refused.
        if (!onDisk->endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
            return notExecutable(program.filePath());
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty())
            return StartRefusal{program.filePath(), QStringLiteral("a Windows program, and wine is not installed to "
                                                                   "run it: install wine, or the game's native "
                                                                   "programs")};
        // wine receives the program path as its first argument, ahead of the split parameters.
        return ProgramStart{wine, QStringList{program.filePath()} + arguments, workingFolder};
    }

    const NativeCounterparts* counterparts = counterpartsOf(named.fileName());
    if (!counterparts)
        return StartRefusal{named.filePath(), QStringLiteral("no such file")};
    std::optional<QString> notRunnable;
    // Natives are tried in table order; one that is present but may not be run is remembered (only
    // the first, through value_or) and the search goes on, so a later runnable one still wins.
    for (const char* native : counterparts->natives) {
        const std::optional<QString> nativeOnDisk = fileNameOnDisk(folder, QLatin1String(native));
        if (!nativeOnDisk)
            continue;
        if (!QFileInfo(folder + QLatin1Char('/') + *nativeOnDisk).isExecutable()) {
            notRunnable = notRunnable.value_or(folder + QLatin1Char('/') + *nativeOnDisk);
            continue;
        }
        ProgramStart start = nativeStart(folder, *nativeOnDisk, arguments, counterparts->dedicatedServer);
        start.workingFolder = workingFolder;
        return start;
    }
    // A non-executable native becomes the refusal only when none could be run; with none present
    // at all, the refusal names both native names.
    if (notRunnable)
        return notExecutable(*notRunnable);
    return StartRefusal{named.filePath(),
                        QStringLiteral("no such file, nor %1 or %2 beside it")
                            .arg(QLatin1String(counterparts->natives[0]), QLatin1String(counterparts->natives[1]))};
}
