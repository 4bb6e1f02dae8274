#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// What the program's command line asks for.
struct CommandLineRequest {
    enum class Task { OpenWindow, ApplyConfig, RestoreDefaults, PrintLaunch, Play, ShowHelp, ShowVersion };
    Task task = Task::OpenWindow;
    // The profile's settings file as an absolute path; empty for the one beside the program.
    QString settingsFile;
    // When not empty, the arguments are wrong and this says how; the task is then the one they
    // name, if any.
    QString usageError;

    // Whether the window is to open: no task, and nothing wrong. Only then is a display needed.
    bool opensWindow() const { return task == Task::OpenWindow && usageError.isEmpty(); }
};

// The program's options. Without a task it opens its window; with one it does the task without
// a window.
class CommandLine {
public:
    CommandLine();

    // Reads the arguments, the program's own name first. The toolkit's own options (such as
    // "-platform offscreen" or "-style Fusion") are passed over: the window's toolkit takes them.
    CommandLineRequest read(const QStringList& arguments);
    // The text of --help; it needs the application object.
    QString helpText() const { return m_parser.helpText(); }

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_settings;
    QCommandLineOption m_applyConfig;
    QCommandLineOption m_restoreDefaults;
    QCommandLineOption m_printLaunch;
    QCommandLineOption m_play;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};
