/*
 * Builds the About box: a header with the icon and a larger bold title, the banner picture, a
 * thanks note, two captioned links, and an author link beside Ok. Each link label's click opens
 * its target through the desktop service held in the context. Ok accepts the dialog, and the
 * context is kept only for those clicks.
 */
#include "dialogs/frmAbout.h"

#include "core/ClickableLabel.h"
#include "core/LoaderContext.h"
#include "core/Pictures.h"
#include "core/RunValues.h"
#include "core/WebAddresses.h"
#include "dialogs/NamedWidget.h"
#include "dialogs/ProgramPicture.h"
#include "platform/DesktopOpener.h"
#include "platform/Services.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A mail is written from the root folder of the system drive.
constexpr char MailFolder[] = "C:\\";

// Makes a caption look like a link: underlined, blue, and carrying its control name. The caller
// wires the click through the label's clicked signal.
ClickableLabel* linkLabel(const char* caption, const char* name, QWidget* parent)
{
    auto* label = named(new ClickableLabel(QString::fromLatin1(caption), parent), name);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: blue;"));
    return label;
}
} // namespace

frmAbout::frmAbout(LoaderContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Rirezede Rudeve v1.2"));

    auto* picIcon = named(new QLabel(this), "picIcon");
    auto* Image1 = named(new QLabel(this), "Image1");
    // Both pictures come from the program's folder; each path is the folder followed by a name
    // that starts with its own separator.
    loadPicture(picIcon, context.values.programFolder + QLatin1String(ProgramPictures::Icon));
    loadPicture(Image1, context.values.programFolder + QLatin1String(ProgramPictures::Banner));

    auto* lblTitle = named(new QLabel(QStringLiteral("Rirezede Rudeve v1.2"), this), "lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // The title is half again as large as the dialog's font, so 8 points becomes 12.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    lblTitle->setFont(titleFont);
    auto* lblDescription =
        named(new QLabel(QStringLiteral("Written by %1").arg(QString::fromLatin1(WebAddresses::AuthorName)), this),
              "lblDescription");
    auto* Label1 = named(new QLabel(QStringLiteral("Thanks to the DoD Team for making such a great World War II Mod "
                                                   "and the Zuravare Team for creating a great bot."),
                                    this),
                         "Label1");
    // The thanks note is longer than the box is wide, so it wraps instead of widening the window.
    Label1->setWordWrap(true);

    auto* Label4 = named(new QLabel(QStringLiteral("The Bot:"), this), "Label4");
    auto* Label2 = linkLabel(WebAddresses::BotSiteCaption, "Label2", this);
    auto* Label3 = named(new QLabel(QStringLiteral("The Mod:"), this), "Label3");
    auto* lblDisclaimer = linkLabel(WebAddresses::GameSiteCaption, "lblDisclaimer", this);
    auto* Label5 = linkLabel(WebAddresses::AuthorName, "Label5", this);
    auto* Command1 = named(new QPushButton(QStringLiteral("Ok"), this), "Command1");
    Command1->setDefault(true);
    // The links come first in reading order, but the box opens on "Ok", so that Enter closes it.
    Command1->setFocus();

    connect(Label2, &ClickableLabel::clicked, this, &frmAbout::Label2_Click);
    connect(lblDisclaimer, &ClickableLabel::clicked, this, &frmAbout::lblDisclaimer_Click);
    connect(Label5, &ClickableLabel::clicked, this, &frmAbout::Label5_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* titles = new QVBoxLayout;
    titles->addWidget(lblTitle);
    titles->addWidget(lblDescription);
    auto* header = new QHBoxLayout;
    header->addWidget(picIcon, 0, Qt::AlignTop);
    header->addLayout(titles, 1);

    auto* links = new QGridLayout;
    links->addWidget(Label4, 0, 0);
    links->addWidget(Label2, 0, 1);
    links->addWidget(Label3, 1, 0);
    links->addWidget(lblDisclaimer, 1, 1);
    // Only the link column stretches, so the two captions stay narrow and line up.
    links->setColumnStretch(1, 1);

    auto* footer = new QHBoxLayout;
    // The author link takes the spare width and sits at the bottom, which pushes Ok to the right
    // edge.
    footer->addWidget(Label5, 1, Qt::AlignBottom);
    footer->addWidget(Command1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addWidget(Label1);
    layout->addLayout(links);
    layout->addLayout(footer);
    setMinimumWidth(400);
}

void frmAbout::Label2_Click()
{
    // The site opens with the box as its owner and the program's folder as the folder it starts
    // from.
    m_context.services.desktop.open(this, QString::fromLatin1(WebAddresses::BotSite), m_context.values.programFolder);
}

void frmAbout::lblDisclaimer_Click()
{
    // The mod's site opens the same way as the bot's.
    m_context.services.desktop.open(this, QString::fromLatin1(WebAddresses::GameSite), m_context.values.programFolder);
}

void frmAbout::Label5_Click()
{
    // The mail has no owner window.
    m_context.services.desktop.open(nullptr, QString::fromLatin1(WebAddresses::AuthorMail),
                                    QString::fromLatin1(MailFolder));
}
