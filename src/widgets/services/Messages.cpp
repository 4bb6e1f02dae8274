/*
 * Each helper fills a Message with its text, title, icon and buttons, and leaves details empty so
 * no informative text shows. It then waits on the service's modal show.
 */
#include "widgets/services/Messages.h"

void showInformation(MessageService& messages, QWidget* parent, const QString& text, const QString& title)
{
    messages.show(parent, {text, title, MessageIcon::Information, MessageButtons::Ok});
}

void showNotice(MessageService& messages, QWidget* parent, const QString& text, const QString& title)
{
    messages.show(parent, {text, title, MessageIcon::None, MessageButtons::Ok});
}

bool askYesNo(MessageService& messages, QWidget* parent, const QString& text, const QString& title)
{
    return messages.show(parent, {text, title, MessageIcon::Information, MessageButtons::YesNo}) == MessageAnswer::Yes;
}
