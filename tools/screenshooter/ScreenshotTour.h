#pragma once

#include <QDir>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

struct Services;
class MainWindow;
class QWidget;

// Walks the main window: its start-up (with the first-run notice), its four panels, and every
// dialog of its menus, and writes a PNG picture of each into the output folder. Each dialog is
// pictured as soon as it shows and then closed as with Cancel.
class ScreenshotTour : public QObject {
    Q_OBJECT
public:
    ScreenshotTour(Services& services, const QString& programFolder, const QDir& output);
    ~ScreenshotTour() override;

    void run();

signals:
    // The exit code: 0 when every picture was written.
    void finished(int exitCode);

private:
    void pictureMainWindow();
    // Runs open, which shows the dialog of that name modally, and pictures the dialog.
    void pictureDialog(const QString& dialogName, const QString& fileName, const std::function<void()>& open);
    void save(QWidget* widget, const QString& fileName);

    Services& m_services;
    QString m_programFolder;
    QDir m_output;
    std::unique_ptr<MainWindow> m_window;
    int m_failures = 0;
};
