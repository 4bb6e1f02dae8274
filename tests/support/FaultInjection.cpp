#include "support/FaultInjection.h"

#include "logic/files/TextFile.h"
#include "support/FileBytes.h"
#include "support/ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <sys/mount.h>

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
    m_mounted = m_folder.isValid() &&
                ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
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
    QFile::setPermissions(path, m_permissions & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                  QFileDevice::WriteGroup | QFileDevice::WriteOther));
    if (!canCreateFileIn(path)) {
        m_bites = true;
        return;
    }
    const QByteArray folder = QFile::encodeName(path);
    m_mounted = ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) == 0;
    if (m_mounted)
        ::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    m_bites = !canCreateFileIn(path);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    QFile::setPermissions(m_path, m_permissions);
}

ModalCloser::ModalCloser()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalCloser::closeModal);
    m_timer.start(10);
}

void ModalCloser::closeModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    m_closed.append(modal->objectName());
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

FileTree filesUnder(const QString& folder)
{
    FileTree tree;
    const QDir base(folder);
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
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
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}
