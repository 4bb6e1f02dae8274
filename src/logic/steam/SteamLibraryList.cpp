#include "logic/steam/SteamLibraryList.h"

#include "logic/steam/KeyValuesTokens.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
bool isNumber(const QString& key)
{
    return !key.isEmpty() && std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isRootKey(const QString& key)
{
    return key.compare(QLatin1String("libraryfolders"), Qt::CaseInsensitive) == 0;
}

bool isPathKey(const QString& key)
{
    return key.compare(QLatin1String("path"), Qt::CaseInsensitive) == 0;
}

// Walks the tokens as key-value pairs and blocks, keeping only the depth and whether the block
// at depth 2 is a numbered library: nothing grows with the nesting, and nothing recurses.
// Anything out of place (a block where a key belongs, a key with no value, a root that is not
// the library list) ends the walk.
QStringList libraryFoldersInText(QStringView text)
{
    using Kind = KeyValuesToken::Kind;
    KeyValuesTokens tokens(text);
    QStringList folders;
    int depth = 0;
    bool inNumberedLibrary = false;
    const auto addFolder = [&folders](const QString& folder) {
        if (!folder.isEmpty())
            folders.append(folder);
    };
    while (const std::optional<KeyValuesToken> key = tokens.next()) {
        if (key->kind == Kind::CloseBlock && depth > 1) {
            --depth;
            continue;
        }
        if (key->kind != Kind::Text || (depth == 0 && !isRootKey(key->text)))
            break;
        const std::optional<KeyValuesToken> value = tokens.next();
        if (!value || value->kind == Kind::CloseBlock)
            break;
        if (value->kind == Kind::OpenBlock) {
            if (++depth > LibraryListNestingCap)
                break;
            if (depth == 2)
                inNumberedLibrary = isNumber(key->text);
        } else if (depth == 1 && isNumber(key->text)) {
            addFolder(value->text);
        } else if (depth == 2 && inNumberedLibrary && isPathKey(key->text)) {
            addFolder(value->text);
        } else if (depth == 0) {
            break;
        }
    }
    return folders;
}
} // namespace

QStringList libraryFoldersInList(const QByteArray& fileBytes)
{
    if (fileBytes.size() > LibraryListByteCap)
        return {};
    return libraryFoldersInText(QString::fromUtf8(fileBytes));
}

QStringList readLibraryFolderList(const QString& filePath)
{
    // A pipe or a device would block the read or never end it; only a regular file is a list.
    if (!QFileInfo(filePath).isFile())
        return {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return libraryFoldersInList(file.read(LibraryListByteCap + 1));
}
