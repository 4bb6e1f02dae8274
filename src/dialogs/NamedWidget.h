#pragma once

#include <QLatin1String>

// Gives a new control the name the rest of the program and the tests find it by.
template <typename Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
