#pragma once

#include <QString>

class QWidget;

enum class MessageIcon { None, Information, Warning };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Shown under the text when not empty: for a file that failed, which file and why.
    QString details;

    bool operator==(const Message&) const = default;
};

// Shows a modal message box and waits for the user's answer.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(QWidget* parent, const Message& message) = 0;
};
