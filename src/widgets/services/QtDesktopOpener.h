/*
 * The DesktopOpener that the program's Qt service bundle holds.
 */
#pragma once

#include "widgets/services/DesktopOpener.h"

class QtDesktopOpener final : public DesktopOpener {
public:
    void open(QWidget* owner, const QString& fileOrAddress, const QString& folder) override;
};
