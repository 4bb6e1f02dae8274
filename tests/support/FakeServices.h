#pragma once

#include "logic/launch/ProgramLauncher.h"
#include "support/ScriptedRandom.h"
#include "widgets/services/DesktopOpener.h"
#include "widgets/services/FolderBrowser.h"
#include "widgets/services/MessageService.h"
#include "widgets/services/Services.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <optional>

// How QCOMPARE shows a message that differs from the one expected.
char* toString(const Message& message);

// Records every message box; Yes/No questions take their answers from a script, and answer
// No when the script has run out.
class FakeMessageService final : public MessageService {
public:
    MessageAnswer show(QWidget* parent, const Message& message) override;

    void answerNext(MessageAnswer answer) { m_answers.enqueue(answer); }
    const QList<Message>& shown() const { return m_shown; }
    // The texts of the boxes shown, in order, and their details.
    QStringList texts() const { return each(&Message::text); }
    QStringList details() const { return each(&Message::details); }
    void clear() { m_shown.clear(); }

private:
    QStringList each(QString Message::*field) const;

    QList<Message> m_shown;
    QQueue<MessageAnswer> m_answers;
};

// Answers the folder browser from a script; cancels when the script has run out.
class FakeFolderBrowser final : public FolderBrowser {
public:
    std::optional<QString> browseForFolder(QWidget* owner, const QString& title, const QString& startFolder) override;

    void chooseNext(std::optional<QString> folder) { m_answers.enqueue(std::move(folder)); }
    const QStringList& titles() const { return m_titles; }
    const QStringList& startFolders() const { return m_startFolders; }

private:
    QQueue<std::optional<QString>> m_answers;
    QStringList m_titles;
    QStringList m_startFolders;
};

struct OpenRequest {
    QString fileOrAddress;
    QString folder;
    bool operator==(const OpenRequest&) const = default;
};

class FakeDesktopOpener final : public DesktopOpener {
public:
    void open(QWidget* owner, const QString& fileOrAddress, const QString& folder) override;
    const QList<OpenRequest>& opened() const { return m_opened; }

private:
    QList<OpenRequest> m_opened;
};

struct StartRequest {
    QString program;
    QString parameters;
    QString workingFolder;
    bool operator==(const StartRequest&) const = default;
};

// Records start requests and reports them as succeeded unless told otherwise.
class FakeProgramLauncher final : public ProgramLauncher {
public:
    bool start(const QString& program, const QString& parameters, const QString& workingFolder) override;
    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }
    const QList<StartRequest>& started() const { return m_started; }

private:
    QList<StartRequest> m_started;
    bool m_succeeds = true;
};

// One set of fakes, and the Services bundle that points at them.
struct FakeServices {
    FakeMessageService messages;
    FakeFolderBrowser folders;
    FakeDesktopOpener desktop;
    FakeProgramLauncher launcher;
    ScriptedRandom random;
    Services services{messages, folders, desktop, launcher, random};
};
