#pragma once

#include <QObject>
#include <QString>

class QLabel;

// Tells the user, in a status-bar panel, that the settings file could not be saved, naming
// the file: once when saving starts to fail, not again for each save that fails after it.
// A later save that succeeds clears the notice. The newest notice watches the settings saves
// while it lives.
class SettingsSaveNotice : public QObject {
    Q_OBJECT
public:
    explicit SettingsSaveNotice(QLabel* panel);
    ~SettingsSaveNotice() override;

    static QString text(const QString& file);

private:
    void saveDone(const QString& file, bool saved);

    QLabel* m_panel;
    bool m_failing = false;
};
