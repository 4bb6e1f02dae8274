/*
 * Builds the About dialog: two pictures from the program folder, title and credit labels, two
 * clickable site captions, an author caption and an Ok button. These are laid out as a header, a
 * banner, the credits, a two-column link grid and a footer. Clicking a caption hands its link to
 * the desktop opener. The site links open with this dialog as owner and the program folder as
 * working folder, the mail link with no owner and the drive root. Ok accepts the dialog.
 */
#include "widgets/dialogs/AboutBox.h"

#include "logic/program/ProgramPictures.h"
#include "logic/program/WebAddresses.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/kit/Pictures.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/services/DesktopOpener.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A mail is written from the root folder of the system drive.
constexpr char MailFolder[] = "C:\\";
} // namespace

AboutBox::AboutBox(const QString& programFolder, DesktopOpener& desktop, QWidget* parent)
    : QDialog(parent), m_programFolder(programFolder), m_desktop(desktop)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Rirezede Rudeve v1.2"));

    auto* icon = makeNamed<QLabel>("picIcon", this);
    auto* banner = makeNamed<QLabel>("Image1", this);
    // The picture path joins the folder and the picture name directly, so programFolder must end
    // with a separator for the path to be well formed.
    loadPicture(icon, programFolder + QLatin1String(ProgramPictures::Icon));
    loadPicture(banner, programFolder + QLatin1String(ProgramPictures::Banner));

    auto* title = makeLabel("lblTitle", QStringLiteral("Rirezede Rudeve v1.2"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is bold and one and a half times its default size, for example 8 pt becomes 12 pt;
    // pointSizeF keeps fractional sizes.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title->setFont(titleFont);
    auto* writtenBy = makeLabel(
        "lblDescription", QStringLiteral("Written by %1").arg(QString::fromLatin1(WebAddresses::AuthorName)), this);
    auto* thanks = makeLabel("Label1",
                             QStringLiteral("Thanks to the DoD Team for making such a great World War II Mod "
                                            "and the Zuravare Team for creating a great bot."),
                             this);
    thanks->setWordWrap(true);

    auto* botCaption = makeLabel("Label4", QStringLiteral("The Bot:"), this);
    auto* botSite = makeLinkCaption("Label2", QString::fromLatin1(WebAddresses::BotSiteCaption), this);
    auto* gameCaption = makeLabel("Label3", QStringLiteral("The Mod:"), this);
    auto* gameSite = makeLinkCaption("lblDisclaimer", QString::fromLatin1(WebAddresses::GameSiteCaption), this);
    auto* author = makeLinkCaption("Label5", QString::fromLatin1(WebAddresses::AuthorName), this);
    auto* okButton = makeButton("Command1", QStringLiteral("Ok"), this);
    okButton->setDefault(true);
    // The links come first in reading order, but the box opens on "Ok", so that Enter closes it.
    okButton->setFocus();

    connect(botSite, &ClickableLabel::clicked, this, &AboutBox::openBotSite);
    connect(gameSite, &ClickableLabel::clicked, this, &AboutBox::openGameSite);
    connect(author, &ClickableLabel::clicked, this, &AboutBox::mailAuthor);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* titles = new QVBoxLayout;
    titles->addWidget(title);
    titles->addWidget(writtenBy);
    auto* header = new QHBoxLayout;
    header->addWidget(icon, 0, Qt::AlignTop);
    header->addLayout(titles, 1);

    auto* links = new QGridLayout;
    links->addWidget(botCaption, 0, 0);
    links->addWidget(botSite, 0, 1);
    links->addWidget(gameCaption, 1, 0);
    links->addWidget(gameSite, 1, 1);
    // Only the link column stretches, so the captions keep their natural width and the links take
    // the spare width.
    links->setColumnStretch(1, 1);

    auto* footer = new QHBoxLayout;
    // The stretch on the author caption pushes Ok to the right edge, while the caption sits at the
    // bottom of the row.
    footer->addWidget(author, 1, Qt::AlignBottom);
    footer->addWidget(okButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(banner, 0, Qt::AlignHCenter);
    layout->addWidget(thanks);
    layout->addLayout(links);
    layout->addLayout(footer);
    // The minimum width keeps the wrapped credit text from being squeezed into a narrow column.
    setMinimumWidth(400);
}

void AboutBox::openBotSite()
{
    m_desktop.open(this, QString::fromLatin1(WebAddresses::BotSite), m_programFolder);
}

void AboutBox::openGameSite()
{
    m_desktop.open(this, QString::fromLatin1(WebAddresses::GameSite), m_programFolder);
}

void AboutBox::mailAuthor()
{
    // The mail has no owner window.
    m_desktop.open(nullptr, QString::fromLatin1(WebAddresses::AuthorMail), QString::fromLatin1(MailFolder));
}
