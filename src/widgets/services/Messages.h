#pragma once

#include "logic/program/AppTitles.h"
#include "widgets/services/MessageService.h"

#include <QString>

class QWidget;

// The three kinds of message box the windows show.

// Information icon, OK button.
void showInformation(MessageService& messages, QWidget* parent, const QString& text,
                     const QString& title = QString::fromLatin1(AppTitles::Application));

// No icon, OK button.
void showNotice(MessageService& messages, QWidget* parent, const QString& text,
                const QString& title = QString::fromLatin1(AppTitles::Application));

// Information icon, Yes and No buttons; true only for Yes.
bool askYesNo(MessageService& messages, QWidget* parent, const QString& text,
              const QString& title = QString::fromLatin1(AppTitles::Application));
