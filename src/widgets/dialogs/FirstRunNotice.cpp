/*
 * Builds the first-run notice and records, when Ok is pressed, whether its check box was ticked.
 * The notice text is composed from the author name and the mail link with its scheme removed, and
 * is shown read-only inside a frame. The pictures come from the program folder. recordAndClose
 * writes "1" or "0" under one key in the settings file at the given path and reports a failed
 * write through the message service. It then accepts in every case, so a failed save never keeps
 * the dialog open.
 */
#include "widgets/dialogs/FirstRunNotice.h"

#include "logic/program/AppTitles.h"
#include "logic/program/ProgramPictures.h"
#include "logic/program/WebAddresses.h"
#include "logic/settings/SettingsKeys.h"
#include "widgets/files/FileFailureMessages.h"
#include "widgets/kit/Pictures.h"
#include "widgets/kit/WidgetFactory.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The author's address as the reader types it, without the link's "mailto:".
QString mailAddress()
{
    // Only a leading prefix is removed, and the match is case-sensitive: a link without that exact
    // prefix is returned unchanged.
    const QLatin1String prefix("mailto:");
    const QString link = QString::fromLatin1(WebAddresses::AuthorMail);
    return link.startsWith(prefix) ? link.mid(prefix.size()) : link;
}

QString noticeText()
{
    const QString author = QString::fromLatin1(WebAddresses::AuthorName);
    // %1 takes the author name and %2 the bare address. The two-argument arg fills both in one
    // pass, so a % sign inside the name is not read as a placeholder.
    return QStringLiteral("This software is free, but it is not free of bugs.\n"
                          "\n"
                          "If you find a bug or have any problems, please report it to %1 by e-mail: %2\n"
                          "\n"
                          "The loader can put the default settings back, but it is still a good idea to back "
                          "up your configuration files before you use it.")
        .arg(author, mailAddress());
}
} // namespace

FirstRunNotice::FirstRunNotice(const QString& programFolder, const QString& settingsFilePath, MessageService& messages,
                               QWidget* parent)
    : QDialog(parent), m_settingsFilePath(settingsFilePath), m_messages(messages)
{
    setObjectName(QStringLiteral("frmFYI"));
    setWindowTitle(QStringLiteral("Rirezede Rudeve Information"));

    auto* logo = makeNamed<QLabel>("imgLogo", this);
    auto* productName = makeLabel("lblProductName", QString::fromLatin1(AppTitles::DialogVariant), this);
    QFont productFont = productName->font();
    productFont.setBold(true);
    productFont.setPointSizeF(productFont.pointSizeF() * 1.5);
    productName->setFont(productFont);
    auto* version = makeLabel("lblVersion", QStringLiteral("Version 1.2"), this);
    auto* author = makeLabel("lblCompanyProduct", QString::fromLatin1(WebAddresses::AuthorName), this);
    auto* banner = makeNamed<QLabel>("Image1", this);
    loadPicture(logo, programFolder + QLatin1String(ProgramPictures::Icon));
    loadPicture(banner, programFolder + QLatin1String(ProgramPictures::Banner));

    auto* pleaseRead = makeLabel("Label1", QStringLiteral("Please read Information Below"), this);
    auto* noticeFrame = makeNamed<QGroupBox>("Frame1", this);
    auto* notice = makeNamed<QPlainTextEdit>("Text1", noticeText(), noticeFrame);
    notice->setReadOnly(true);
    auto* frameLayout = new QVBoxLayout(noticeFrame);
    frameLayout->addWidget(notice);

    m_readCheck = makeNamed<QCheckBox>("chkterm", QStringLiteral("I have read above Information"), this);
    auto* okButton = makeButton("Command1", QStringLiteral("Ok"), this);
    connect(okButton, &QPushButton::clicked, this, &FirstRunNotice::recordAndClose);

    auto* titles = new QVBoxLayout;
    titles->addWidget(productName);
    titles->addWidget(version);
    titles->addWidget(author);
    auto* header = new QHBoxLayout;
    header->addWidget(logo, 0, Qt::AlignTop);
    header->addLayout(titles, 1);
    header->addWidget(banner);

    auto* footer = new QHBoxLayout;
    footer->addWidget(m_readCheck, 1);
    footer->addWidget(okButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(pleaseRead);
    // Only the notice frame has stretch, so extra height goes to the text while the header and the
    // footer keep their size.
    layout->addWidget(noticeFrame, 1);
    layout->addLayout(footer);
}

void FirstRunNotice::recordAndClose()
{
    // An unticked box records "0" rather than leaving the key alone, so an earlier tick is
    // overwritten.
    const QString read = m_readCheck->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    showWriteFailure(m_messages, this, writeSetting(ApplicationKeys::NoticeConfirmed, read, m_settingsFilePath));
    accept();
}
