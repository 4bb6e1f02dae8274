#pragma once

class DesktopOpener;
class FolderBrowser;
class MessageService;
class ProgramLauncher;
class RandomSource;

// The desktop services the windows use. The program passes the Qt versions, tests pass fakes.
struct Services {
    MessageService& messages;
    FolderBrowser& folders;
    DesktopOpener& desktop;
    ProgramLauncher& launcher;
    RandomSource& random;
};
