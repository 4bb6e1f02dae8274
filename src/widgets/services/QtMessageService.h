/*
 * Qt message boxes behind MessageService for the running program.
 */
#pragma once

#include "widgets/services/MessageService.h"

class QtMessageService final : public MessageService {
public:
    MessageAnswer show(QWidget* parent, const Message& message) override;
};
