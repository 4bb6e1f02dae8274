#pragma once

#include <QDialog>

class DesktopOpener;

// The About box: credits, and links to the bot's site, the mod's site and a mail to the author,
// which it hands to the desktop.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    // programFolder holds the pictures, and is the folder the web links are opened from.
    AboutBox(const QString& programFolder, DesktopOpener& desktop, QWidget* parent = nullptr);

private:
    void openBotSite();
    void openGameSite();
    void mailAuthor();

    QString m_programFolder;
    DesktopOpener& m_desktop;
};
