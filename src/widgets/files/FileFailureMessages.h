#pragma once

#include "logic/files/TextFile.h"
#include "widgets/services/MessageService.h"

#include <optional>

class QWidget;

// The error boxes for files, titled "Error", with no icon: "File Not Found" when a file cannot be
// read, "There has been a error!" when it cannot be written. Under the message stand the file's
// full path and the system's reason, a line each, and for a missing file that the program knows,
// one more line on what the file is and what to do.
Message readFailureMessage(const FileFailure& failure);
Message writeFailureMessage(const FileFailure& failure);

// Shows the box of a failed write, when the write failed; returns whether it failed.
bool showWriteFailure(MessageService& messages, QWidget* parent, const std::optional<FileFailure>& failure);
