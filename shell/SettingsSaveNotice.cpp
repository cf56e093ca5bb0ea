/*
 * Shows in a label whether the settings can be saved, driven by the observer the constructor
 * installs. The file-level pointer current names the newest notice, which alone may remove that
 * observer.
 */
#include "shell/SettingsSaveNotice.h"

#include "settings/basIndProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

namespace {
// The notice the saves are reported to: the newest.
SettingsSaveNotice* current = nullptr;
} // namespace

SettingsSaveNotice::SettingsSaveNotice(QLabel* panel) : QObject(panel), m_panel(panel) {
    current = this;
    setSettingsSaveObserver([this](const QString& file, bool saved) { saveDone(file, saved); });
}

SettingsSaveNotice::~SettingsSaveNotice() {
    // An older notice that dies after a newer one was made leaves the observer alone, or the newer
    // one would stop hearing of saves.
    if (current != this)
        return;
    current = nullptr;
    setSettingsSaveObserver({});
}

QString SettingsSaveNotice::text(const QString& file) {
    return QCoreApplication::translate("SettingsSaveNotice",
                                       "The settings could not be saved to %1; changes made "
                                       "now are lost when Ombrix closes.")
        .arg(QDir::toNativeSeparators(file));
}

void SettingsSaveNotice::saveDone(const QString& file, bool saved) {
    // Only a change of state passes: a success while m_failing is false returns here, and so does
    // a second failure in a row.
    if (saved == !m_failing)
        return;
    m_failing = !saved;
    m_panel->setText(m_failing ? text(file) : QString());
    m_panel->setToolTip(m_panel->text());
}
