#pragma once

#include "logic/launch/QtProgramLauncher.h"
#include "logic/random/ClockSeededRandom.h"
#include "widgets/services/QtDesktopOpener.h"
#include "widgets/services/QtFolderBrowser.h"
#include "widgets/services/QtMessageService.h"
#include "widgets/services/Services.h"

// The desktop's own services, as the program uses them, in one bundle.
class QtServices {
public:
    Services& services() { return m_services; }

private:
    QtMessageService m_messages;
    QtFolderBrowser m_folders;
    QtDesktopOpener m_desktop;
    QtProgramLauncher m_launcher;
    ClockSeededRandom m_random;
    Services m_services{m_messages, m_folders, m_desktop, m_launcher, m_random};
};
