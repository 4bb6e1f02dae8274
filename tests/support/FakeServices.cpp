/*
 * Fake services record each call made to them and answer from queues that a test fills beforehand,
 * so a test can script a user's answers and then inspect what the code asked for. toString lets
 * QCOMPARE print a Message that differs from the one expected.
 */
#include "support/FakeServices.h"

#include <QTest>

char* toString(const Message& message)
{
    // Filling text and title in one arg call keeps a "%1" inside the text from being substituted
    // again. QTest frees the returned string.
    return QTest::toString(QStringLiteral("{text \"%1\", title \"%2\", icon %3, buttons %4, details \"%5\"}")
                               .arg(message.text, message.title)
                               .arg(int(message.icon))
                               .arg(int(message.buttons))
                               .arg(message.details));
}

MessageAnswer FakeMessageService::show(QWidget*, const Message& message)
{
    m_shown.append(message);
    // Boxes with only an Ok button never take a scripted answer, so the queue holds answers to
    // questions alone.
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return m_answers.isEmpty() ? MessageAnswer::No : m_answers.dequeue();
}

// The member pointer picks the field, for example &Message::text, from each recorded message in
// display order.
QStringList FakeMessageService::each(QString Message::*field) const
{
    QStringList values;
    for (const Message& message : m_shown)
        values.append(message.*field);
    return values;
}

std::optional<QString> FakeFolderBrowser::browseForFolder(QWidget*, const QString& title, const QString& startFolder)
{
    m_titles.append(title);
    m_startFolders.append(startFolder);
    // An empty script answers with nullopt, which stands for the user cancelling.
    return m_answers.isEmpty() ? std::nullopt : m_answers.dequeue();
}

void FakeDesktopOpener::open(QWidget*, const QString& fileOrAddress, const QString& folder)
{
    m_opened.append({fileOrAddress, folder});
}

bool FakeProgramLauncher::start(const QString& program, const QString& parameters, const QString& workingFolder)
{
    m_started.append({program, parameters, workingFolder});
    return m_succeeds;
}
