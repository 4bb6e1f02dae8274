#pragma once

#include <QListWidget>

// A list of the files of one folder that match a pattern such as "*.bsp", matched without
// regard to case and sorted by name.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    FileListBox(const QString& pattern, QWidget* parent = nullptr);

    // Points the list at a composed folder path. Fails, leaving the list as it was, when the
    // folder does not exist.
    bool setPath(const QString& composedFolder);
    QString path() const { return m_path; }
    QString pattern() const { return m_pattern; }

private:
    QString m_pattern;
    QString m_path;
};
