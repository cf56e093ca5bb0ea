/*
 * Offers the graph's picture through a popup menu that copies it or saves it. Both actions ask the
 * recording callback for the picture when they run, not when the menu opens. Saving asks for a
 * file name first and records only after one is chosen. The folder last used is shared by all
 * menus of the run.
 */
#include "graph/GraphPictureMenu.h"

#include "graph/PictureFile.h"
#include "platform/core/UserFolders.h"
#include "platform/widgets/UserMessage.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPicture>

namespace {

struct PictureFilter {
    const char* filter;
    const char* suffix;
};
// The order matters: a filter's position in the dialog's list is used as an index into this table,
// and the first entry gives the starting suffix.
constexpr PictureFilter Filters[] = {
    {QT_TRANSLATE_NOOP("GraphPictureMenu", "PNG Picture (*.png)"), "png"},
    {QT_TRANSLATE_NOOP("GraphPictureMenu", "SVG Drawing (*.svg)"), "svg"},
    {QT_TRANSLATE_NOOP("GraphPictureMenu", "PDF Document (*.pdf)"), "pdf"}};

// The folder of the file chosen last in this run, where the dialog starts the next time.
QString& lastFolder() {
    static QString folder;
    return folder;
}

} // namespace

// Both this object and the menu are children of the owner, which deletes them. Whatever the
// callbacks capture must stay valid that long.
GraphPictureMenu::GraphPictureMenu(QWidget* owner, std::function<QPicture()> recording,
                                   std::function<QString()> suggestedName)
    : QObject(owner), m_owner(owner), m_recording(std::move(recording)),
      m_suggestedName(std::move(suggestedName)), m_menu(new QMenu(owner)) {
    m_menu->setObjectName(QStringLiteral("mnuGraphPicture"));
    connect(m_menu->addAction(QCoreApplication::translate("GraphPictureMenu", "Copy Picture")),
            &QAction::triggered, this, &GraphPictureMenu::copyPicture);
    connect(
        m_menu->addAction(QCoreApplication::translate("GraphPictureMenu", "Save Picture As...")),
        &QAction::triggered, this, &GraphPictureMenu::savePictureAs);
}

void GraphPictureMenu::popup(const QPoint& globalPosition) {
    // Returns at once; the chosen action arrives later through its triggered signal.
    m_menu->popup(globalPosition);
}

// The raster for any program, and the drawing itself for those that take SVG.
void GraphPictureMenu::copyPicture() {
    const QPicture picture = m_recording();
    auto* data = new QMimeData;
    data->setImageData(PictureFile::reportRaster(picture));
    data->setData(QStringLiteral("image/svg+xml"), PictureFile::svg(picture));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

void GraphPictureMenu::savePictureAs() {
    const QString file = chooseFile();
    if (file.isEmpty())
        return;
    const QString error = PictureFile::write(m_recording(), file);
    if (!error.isEmpty())
        showFailureMessage(m_owner, error);
}

// Qt's own save dialog, as the program's other save dialogs; a name typed without an
// extension takes that of the chosen kind of file. "" when cancelled.
QString GraphPictureMenu::chooseFile() {
    QFileDialog dialog(m_owner, QCoreApplication::translate("GraphPictureMenu", "Save Picture As"));
    dialog.setObjectName(QStringLiteral("dlgSavePicture"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const PictureFilter& kind : Filters)
        filters.append(QCoreApplication::translate("GraphPictureMenu", kind.filter));
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QLatin1String(Filters[0].suffix));
    // Keeps the default suffix in step with the filter: picking the SVG entry, index 1, makes a
    // typed "plot" come back as "plot.svg".
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, filters](const QString& filter) {
                const qsizetype kind = filters.indexOf(filter);
                if (kind >= 0)
                    dialog.setDefaultSuffix(QLatin1String(Filters[kind].suffix));
            });
    dialog.setDirectory(lastFolder().isEmpty() ? exportStartFolder() : lastFolder());
    // The suffix is added here because Qt appends its default only to a name without a dot, and a
    // suggested name may hold one, as in a flow of 0.53.
    if (const QString name = m_suggestedName(); !name.isEmpty())
        dialog.selectFile(name + QLatin1Char('.') + QLatin1String(Filters[0].suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    // Reached only on acceptance, so cancelling keeps the earlier folder; a write that fails
    // afterwards does not undo the change.
    lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}
