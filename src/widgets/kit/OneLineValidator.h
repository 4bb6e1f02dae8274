#pragma once

#include <QValidator>

// Keeps a one-line box on one line. Qt's line edit takes a pasted line break as it comes, and it
// would reach the settings file as a line of its own there. So each run of line breaks (CR, LF,
// or the line and paragraph separators of a long text box) becomes one blank, or nothing at
// either end of the text: pasted commands of several lines become one line of commands, and a
// pasted path loses its line end. Nothing else is changed or refused.
class OneLineValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& cursor) const override;
};
