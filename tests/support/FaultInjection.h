#pragma once

#include "support/LoaderFixture.h"

#include <QByteArray>
#include <QFileDevice>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

// The fixtures of the fault tests: a full disk, a small real disk, a working installation of
// the program beside its game, and a closer for the dialogs that a broken installation opens.

// While it lives, every write of the program stores at most freeBytes bytes and fails past them.
class FullDisk {
public:
    explicit FullDisk(qsizetype freeBytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

// A tmpfs of the given size on a fresh folder while it lives. Not mounted when this process may
// not mount one (it is not root, or runs where mounting is refused).
class SmallDisk {
public:
    explicit SmallDisk(qsizetype size_bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

// A folder where nothing can be written while it lives: its write permission is taken away, and
// where that does not bite (root writes anyway), it is mounted read-only over itself. Whether
// either worked is bites(); where neither does (root without the right to mount), a test skips.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool bites() const { return m_bites; }

private:
    QString m_path;
    QFileDevice::Permissions m_permissions;
    bool m_mounted = false;
    bool m_bites = false;
};

// Rejects every modal dialog as soon as it shows, and records the dialogs' object names.
class ModalCloser : public QObject {
public:
    ModalCloser();
    const QStringList& closed() const { return m_closed; }

private:
    void closeModal();

    QTimer m_timer;
    QStringList m_closed;
};

// Every file under a folder, by its path relative to the folder, with its bytes.
using FileTree = QMap<QString, QByteArray>;
FileTree filesUnder(const QString& folder);

// A user's installation on the fixture: the game folder's files under gameFolder (which ends in
// a separator), the pictures, a roster of two bots (Able of the Allies, Hans of the Axis) and
// the settings of installationSettings().
void writeInstallation(const LoaderFixture& loader, const QString& gameFolder);
// Settings that point at the game folder, with the notice confirmed and room for 32 players.
SettingsList installationSettings(const QString& gameFolder);

// The bytes of a test's random input, the same on every run for the same seed.
QByteArray garbageBytes(qsizetype size, quint32 seed);
