/*
 * Helpers that make file work fail on purpose or feed tests damaged input, each undone by its
 * destructor. FullDisk limits writable bytes through limitWritableBytesForTesting for its
 * lifetime. SmallDisk mounts a size-capped tmpfs over a temporary folder. ReadOnlyFolder first
 * clears write permissions and, when that alone does not stop writes, bind-mounts the folder
 * read-only over itself. Mounting works only on Linux with the right to mount; elsewhere the mount
 * calls report failure. ModalCloser rejects modal dialogs on a timer and records their names, and
 * the other functions write installation fixtures and seeded random bytes.
 */
#include "support/FaultInjection.h"

#include "logic/files/TextFile.h"
#include "support/FileBytes.h"
#include "support/ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryFile>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

namespace {
// Mounting needs Linux and the right to mount; elsewhere nothing is mounted.
bool mountTmpfs(const QString& folder, const QByteArray& options)
{
#ifdef Q_OS_LINUX
    // mount returns 0 on success; options such as "size=4096" cap the tmpfs.
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
#else
    Q_UNUSED(folder);
    Q_UNUSED(options);
    return false;
#endif
}

bool mountReadOnlyOverItself(const QString& folder)
{
#ifdef Q_OS_LINUX
    const QByteArray path = QFile::encodeName(folder);
    // A bind mount cannot be made read-only in one call: the folder is first bound onto itself,
    // and the bind is then remounted read-only.
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    return true;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

void unmount(const QString& folder)
{
#ifdef Q_OS_LINUX
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
#else
    Q_UNUSED(folder);
#endif
}
} // namespace

FullDisk::FullDisk(qsizetype freeBytes)
{
    limitWritableBytesForTesting(freeBytes);
}

FullDisk::~FullDisk()
{
    limitWritableBytesForTesting(std::nullopt);
}

SmallDisk::SmallDisk(qsizetype size_bytes)
{
    const QByteArray options = "size=" + QByteArray::number(size_bytes);
    // When the temporary folder is invalid or the mount is refused, m_mounted stays false and the
    // destructor unmounts nothing.
    m_mounted = m_folder.isValid() && mountTmpfs(m_folder.path(), options);
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        unmount(m_folder.path());
}

namespace {
// Whether a file can be made in the folder now, found by trying.
bool canCreateFileIn(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
    return probe.open();
}
} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : m_path(path), m_permissions(QFile::permissions(path))
{
    // Clears every write bit and keeps the rest, so the folder can still be listed and read.
    QFile::setPermissions(path, m_permissions & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                  QFileDevice::WriteGroup | QFileDevice::WriteOther));
    // When permissions alone stop file creation, no mount is needed.
    if (!canCreateFileIn(path)) {
        m_bites = true;
        return;
    }
    m_mounted = mountReadOnlyOverItself(path);
    // Permissions do not stop some users, such as root, so the read-only mount is tried and the
    // result recorded by probing again.
    m_bites = !canCreateFileIn(path);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Unmounting comes first so that restoring the permissions reaches the real folder, not the
    // read-only bind.
    if (m_mounted)
        unmount(m_path);
    QFile::setPermissions(m_path, m_permissions);
}

ModalCloser::ModalCloser()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalCloser::closeModal);
    // Polls every 10 ms, catching a modal dialog soon after it opens.
    m_timer.start(10);
}

void ModalCloser::closeModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    m_closed.append(modal->objectName());
    // reject ends a dialog's exec as if the user cancelled; other modal widgets are closed.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

FileTree filesUnder(const QString& folder)
{
    FileTree tree;
    const QDir base(folder);
    // Hidden and System include dot files and special files; folders are not listed, only the
    // files within them.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Keys are relative to the folder, so two trees can be compared wherever they lie.
        tree.insert(base.relativeFilePath(path), readBytes(path));
    }
    return tree;
}

void writeInstallation(const LoaderFixture& loader, const QString& gameFolder)
{
    LoaderFixture::writeGameFolder(gameFolder);
    loader.writePictures();
    writeBytes(loader.programPath(QStringLiteral("bots.txt")), "Allied Rifleman Able 3\r\nAxis Sniper Hans 5\r\n");
    writeBytes(loader.programPath(QStringLiteral("botdata.txt")), "addbot 1 1 3 Able\r\naddbot 2 4 5 Hans\r\n");
    loader.writeSettings(installationSettings(gameFolder));
}

SettingsList installationSettings(const QString& gameFolder)
{
    return {{"term", "1"},       {"AppPath", gameFolder},   {"AppName", "hl.exe"},
            {"AddCommands", ""}, {"FirstMap", "dod_anzio"}, {"maxplayers", "32"},
            {"botskill", "3"}};
}

QByteArray garbageBytes(qsizetype size, quint32 seed)
{
    // Seeded, so the same seed always gives the same bytes; bounded(256) gives 0 to 255.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}
