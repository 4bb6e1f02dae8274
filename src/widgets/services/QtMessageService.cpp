#include "widgets/services/QtMessageService.h"

#include <QMessageBox>

MessageAnswer QtMessageService::show(QWidget* parent, const Message& message)
{
    QMessageBox box(message.icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    message.title, message.text,
                    message.buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent);
    box.setInformativeText(message.details);
    const int answer = box.exec();
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
