#pragma once

#include <QCheckBox>

// A check box whose state is the classic number: 0 clear, 1 checked, 2 greyed. The user's
// clicks toggle between clear and checked; only the program sets the greyed state.
class ClassicCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ClassicCheckBox(QWidget* parent = nullptr);

    int value() const;
    // Values other than 0, 1 and 2 are refused; returns whether the value was taken.
    bool setValue(int value);

protected:
    void nextCheckState() override;
};
