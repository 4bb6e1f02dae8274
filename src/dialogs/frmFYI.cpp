/*
 * Builds the first-run notice: the product name, version and author beside the icon and banner, a
 * read-only text that asks for bug reports, and a tick box with Ok. The address in the notice is
 * the author's mail link without its scheme. Ok writes the tick box state to the settings file as
 * 1 or 0, then closes the dialog as accepted.
 */
#include "dialogs/frmFYI.h"

#include "core/AppTitles.h"
#include "core/Pictures.h"
#include "core/RunValues.h"
#include "core/WebAddresses.h"
#include "dialogs/NamedWidget.h"
#include "dialogs/ProgramPicture.h"
#include "settings/Mod1.h"
#include "settings/SettingsKeys.h"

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
    // The prefix is cut by its length, so a link that starts with "mailto:" loses those seven
    // characters, and any other text comes back whole.
    const QLatin1String prefix("mailto:");
    const QString link = QString::fromLatin1(WebAddresses::AuthorMail);
    return link.startsWith(prefix) ? link.mid(prefix.size()) : link;
}

QString noticeText()
{
    const QString author = QString::fromLatin1(WebAddresses::AuthorName);
    // The two-argument arg fills %1 and %2 in one pass, so a percent sign inside the author's name
    // is not read as another placeholder.
    return QStringLiteral("This software is free, but it is not free of bugs.\n"
                          "\n"
                          "If you find a bug or have any problems, please report it to %1 by e-mail: %2\n"
                          "\n"
                          "The loader can put the default settings back, but it is still a good idea to back "
                          "up your configuration files before you use it.")
        .arg(author, mailAddress());
}
} // namespace

frmFYI::frmFYI(const RunValues& values, QWidget* parent) : QDialog(parent), m_values(values)
{
    setObjectName(QStringLiteral("frmFYI"));
    setWindowTitle(QStringLiteral("Rirezede Rudeve Information"));

    auto* imgLogo = named(new QLabel(this), "imgLogo");
    auto* lblProductName = named(new QLabel(QString::fromLatin1(AppTitles::DialogVariant), this), "lblProductName");
    QFont productFont = lblProductName->font();
    productFont.setBold(true);
    // The product name is drawn at one and a half times the dialog's font size.
    productFont.setPointSizeF(productFont.pointSizeF() * 1.5);
    lblProductName->setFont(productFont);
    auto* lblVersion = named(new QLabel(QStringLiteral("Version 1.2"), this), "lblVersion");
    auto* lblCompanyProduct =
        named(new QLabel(QString::fromLatin1(WebAddresses::AuthorName), this), "lblCompanyProduct");
    auto* Image1 = named(new QLabel(this), "Image1");
    loadPicture(imgLogo, values.programFolder + QLatin1String(ProgramPictures::Icon));
    loadPicture(Image1, values.programFolder + QLatin1String(ProgramPictures::Banner));

    auto* Label1 = named(new QLabel(QStringLiteral("Please read Information Below"), this), "Label1");
    auto* Frame1 = named(new QGroupBox(this), "Frame1");
    auto* Text1 = named(new QPlainTextEdit(noticeText(), Frame1), "Text1");
    // Read-only, so the notice can be selected and scrolled but not changed.
    Text1->setReadOnly(true);
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(Text1);

    m_chkterm = named(new QCheckBox(QStringLiteral("I have read above Information"), this), "chkterm");
    auto* Command1 = named(new QPushButton(QStringLiteral("Ok"), this), "Command1");
    connect(Command1, &QPushButton::clicked, this, &frmFYI::Command1_Click);

    auto* titles = new QVBoxLayout;
    titles->addWidget(lblProductName);
    titles->addWidget(lblVersion);
    titles->addWidget(lblCompanyProduct);
    auto* header = new QHBoxLayout;
    header->addWidget(imgLogo, 0, Qt::AlignTop);
    header->addLayout(titles, 1);
    header->addWidget(Image1);

    auto* footer = new QHBoxLayout;
    // The tick box takes the row's spare width, which keeps Ok at the right.
    footer->addWidget(m_chkterm, 1);
    footer->addWidget(Command1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Label1);
    // The notice's frame takes the spare height when the dialog is resized.
    layout->addWidget(Frame1, 1);
    layout->addLayout(footer);
}

void frmFYI::Command1_Click()
{
    // The notice spells the section as the readers do.
    WriteINI(QString::fromLatin1(SettingsFile::ReadSection), QString::fromLatin1(ApplicationKeys::Term.writeKey),
             m_chkterm->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), m_values.settingsFilePath);
    // The dialog closes only after the value is written, whether the box is ticked or not; an
    // unticked Ok writes 0.
    accept();
}
