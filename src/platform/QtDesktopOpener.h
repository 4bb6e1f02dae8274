/*
 * A final DesktopOpener that overrides its open call for an owner, target and folder.
 */
#pragma once

#include "platform/DesktopOpener.h"

class QtDesktopOpener final : public DesktopOpener {
public:
    void open(QWidget* owner, const QString& fileOrAddress, const QString& folder) override;
};
