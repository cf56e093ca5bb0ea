/*
 * Opens a help file in a viewer window, or brings back the one already showing it. The command is
 * checked first, then the owner's viewers are searched by file name, and only if none fits is the
 * file opened and a new viewer built around it. Either way the viewer is set to its start page and
 * raised.
 */
#include "platform/help/HtmlHelp.h"

#include "platform/help/ChmFile.h"
#include "platform/help/HelpViewer.h"
#include "platform/widgets/UserMessage.h"

#include <QApplication>
#include <QFileInfo>

namespace {

bool sameFile(const QString& a, const QString& b) {
    // Absolute paths make a relative and a full name of one file equal; symbolic links are not
    // resolved, so a link counts as a different file.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// The viewers open for an owner; without an owner, the viewers that have none.
QList<HelpViewer*> viewersOf(QWidget* owner) {
    if (owner)
        return owner->findChildren<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
    QList<HelpViewer*> viewers;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<HelpViewer*>(widget); viewer && !viewer->parent())
            viewers.append(viewer);
    return viewers;
}

HelpViewer* openViewer(QWidget* owner, const QString& chmFile) {
    for (HelpViewer* viewer : viewersOf(owner))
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
        showMessage({owner, QApplication::translate("HtmlHelp", "Help"), file->errorString(),
                     QMessageBox::Warning});
        return false;
    }
    auto* viewer = new HelpViewer(std::move(file), owner);
    // Closing the window deletes it, which also frees a viewer that has no owner to do so.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    if (owner)
        viewer->setWindowIcon(owner->windowIcon());
    show(viewer, command);
    return true;
}
