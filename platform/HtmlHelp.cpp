/*
 * Opens a help file in a viewer window, or brings forward the owner's viewer that already shows
 * it. An unknown command is refused before anything is opened, and a file that cannot be opened is
 * reported to the user and gives false.
 */
#include "HtmlHelp.h"

#include "ChmFile.h"
#include "HelpViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

bool sameFile(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

HelpViewer* openViewer(QWidget* owner, const QString& chmFile) {
    // Without an owner there is nothing to search, so each such call makes a new window.
    const QList<HelpViewer*> viewers =
        owner ? owner->findChildren<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly)
              : QList<HelpViewer*>();
    for (HelpViewer* viewer : viewers)
        if (sameFile(viewer->file().fileName(), chmFile))
            return viewer;
    return nullptr;
}

void show(HelpViewer* viewer, int command) {
    if (command == helpDisplayIndex)
        viewer->showIndex();
    else
        viewer->showContents();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace

bool HtmlHelp(QWidget* owner, const QString& chmFile, int command) {
    if (command != helpDisplayTopic && command != helpDisplayToc && command != helpDisplayIndex)
        return false;
    if (HelpViewer* viewer = openViewer(owner, chmFile)) {
        show(viewer, command);
        return true;
    }
    auto file = std::make_unique<ChmFile>();
    if (!file->open(chmFile)) {
        QMessageBox::warning(owner, QApplication::translate("HtmlHelp", "Help"),
                             file->errorString());
        return false;
    }
    auto* viewer = new HelpViewer(std::move(file), owner);
    // A closed viewer is deleted and so leaves the owner's children; otherwise openViewer() would
    // keep finding the hidden window.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    if (owner)
        viewer->setWindowIcon(owner->windowIcon());
    show(viewer, command);
    return true;
}
