#include "widgets/services/QtMessageService.h"

#include <QMessageBox>
#include <QTextDocument>

namespace {
QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

MessageAnswer QtMessageService::show(QWidget* parent, const Message& message)
{
    QMessageBox box(boxIcon(message.icon), message.title, message.text,
                    message.buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent);
    // The box takes an informative text that looks like markup for rich text; a file's path is
    // plain text, whatever it holds.
    box.setInformativeText(Qt::mightBeRichText(message.details) ? Qt::convertFromPlainText(message.details)
                                                                : message.details);
    const int answer = box.exec();
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
