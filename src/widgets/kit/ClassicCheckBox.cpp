/*
 * Maps a three-state check box to the numbers 0, 1 and 2 in both directions, and overrides the
 * click so that the user only toggles between clear and checked.
 */
#include "widgets/kit/ClassicCheckBox.h"

ClassicCheckBox::ClassicCheckBox(QWidget* parent) : QCheckBox(parent) {}

int ClassicCheckBox::value() const
{
    switch (checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

bool ClassicCheckBox::setValue(int value)
{
    switch (value) {
    case 0:
        setCheckState(Qt::Unchecked);
        return true;
    case 1:
        setCheckState(Qt::Checked);
        return true;
    case 2:
        setCheckState(Qt::PartiallyChecked);
        return true;
    default:
        return false;
    }
}

void ClassicCheckBox::nextCheckState()
{
    // From the greyed state a click goes to checked, since every state but checked turns into
    // checked.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
