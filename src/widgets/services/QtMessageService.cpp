#include "widgets/services/QtMessageService.h"

#include <QMessageBox>
#include <QTextDocument>

MessageAnswer QtMessageService::show(QWidget* parent, const Message& message)
{
    QMessageBox box(message.icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    message.title, message.text,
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
