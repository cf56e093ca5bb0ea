/*
 * Creates a single window on first use and lends out its save dialog. A caller sets the dialog up
 * through CommonDialog1 and then calls ShowSave, which waits for the user and remembers the
 * accepted name.
 */
#include "output/frmResources.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <memory>

namespace {

std::unique_ptr<frmResources>& holder() {
    static std::unique_ptr<frmResources> resources;
    return resources;
}

// Runs while the application object still exists, so that the widgets go with it.
void releaseResources() {
    holder().reset();
}

} // namespace

frmResources& frmResources::instance() {
    if (!holder()) {
        holder().reset(new frmResources);
        qAddPostRoutine(releaseResources);
    }
    return *holder();
}

frmResources::frmResources() : m_dialog(new QFileDialog(this)) {
    setObjectName(QStringLiteral("frmResources"));
    m_dialog->setObjectName(QStringLiteral("CommonDialog1"));
    // Qt's own dialog is an ordinary widget, so the resizing and moving in ShowSave take effect.
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
}

QFileDialog& frmResources::CommonDialog1() {
    return *m_dialog;
}

QString frmResources::ShowSave(QWidget* over) {
    m_dialog->setAcceptMode(QFileDialog::AcceptSave);
    m_dialog->setFileMode(QFileDialog::AnyFile);
    if (!m_fileName.isEmpty())
        m_dialog->selectFile(m_fileName);
    if (over) {
        // The size must be settled first, because the centring below is computed from it.
        m_dialog->adjustSize();
        m_dialog->move(over->window()->frameGeometry().center() - m_dialog->rect().center());
    }
    // Cancelling leaves m_fileName untouched, so the earlier name is proposed again.
    if (m_dialog->exec() != QDialog::Accepted)
        return QString();
    m_fileName = m_dialog->selectedFiles().value(0);
    return m_fileName;
}
