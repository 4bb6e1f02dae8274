// Steam's library list reader never fails or loops on any file; reading the same file twice
// gives the same folders; every folder it names is a piece of the file (escapes aside); and the
// folders, written back as a list in either shape, read back as themselves.
#include "FuzzInput.h"
#include "logic/steam/SteamLibraryList.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Undoing an escape only drops a backslash, so without its backslashes and quotes a folder is
// a piece of the file without them.
QString withoutBackslashesAndQuotes(QString text)
{
    text.remove(QLatin1Char('\\'));
    text.remove(QLatin1Char('"'));
    return text;
}

QByteArray quoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("\""), QLatin1String("\\\""));
    return '"' + escaped.toUtf8() + '"';
}

QByteArray listNaming(const QStringList& folders, bool olderShape)
{
    QByteArray list = "\"libraryfolders\"\n{\n";
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QByteArray key = quoted(QString::number(i));
        if (olderShape)
            list += '\t' + key + "\t\t" + quoted(folders[i]) + '\n';
        else
            list += '\t' + key + "\n\t{\n\t\t\"path\"\t\t" + quoted(folders[i]) + "\n\t}\n";
    }
    return list + "}\n";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList folders = libraryFoldersInList(bytes);
    FUZZ_CHECK(libraryFoldersInList(bytes) == folders);

    const QString text = withoutBackslashesAndQuotes(QString::fromUtf8(bytes));
    for (const QString& folder : folders) {
        FUZZ_CHECK(!folder.isEmpty());
        FUZZ_CHECK(text.contains(withoutBackslashesAndQuotes(folder)));
    }

    // A folder decoded from broken UTF-8 holds replacement characters that write back as
    // themselves, so the round trip holds for every folder the reader gives.
    FUZZ_CHECK(libraryFoldersInList(listNaming(folders, false)) == folders);
    FUZZ_CHECK(libraryFoldersInList(listNaming(folders, true)) == folders);
    return 0;
}
