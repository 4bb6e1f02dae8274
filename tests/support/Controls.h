#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A control of a window or dialog by its object name. A missing one ends the test program with
// the name: tests and automation find the controls by these names, so a lost name is a fault.
template <typename Control> Control* control(const QObject* parent, const char* name)
{
    auto* found = parent->findChild<Control*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
