#include "shell/MdiArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace {
// The windows to arrange, in creation order, restored from maximised.
QList<QMdiSubWindow*> arrangedWindows(QMdiArea* area) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isVisible() || window->isMinimized())
            continue;
        if (window->isMaximized())
            window->showNormal();
        windows.append(window);
    }
    return windows;
}
} // namespace

void tileSubWindowsVertically(QMdiArea* area) {
    const QList<QMdiSubWindow*> windows = arrangedWindows(area);
    const QRect client = area->viewport()->rect();
    const auto count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        const int left = client.width() * i / count;
        const int right = client.width() * (i + 1) / count;
        windows[i]->setGeometry(left, 0, right - left, client.height());
    }
}

void cascadeSubWindows(QMdiArea* area) {
    QList<QMdiSubWindow*> windows = arrangedWindows(area);
    if (windows.isEmpty())
        return;
    QMdiSubWindow* active = area->currentSubWindow();
    if (windows.removeOne(active))
        windows.append(active);
    const QRect client = area->viewport()->rect();
    const int step =
        area->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()) +
        area->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.first());
    const auto count = static_cast<int>(windows.size());
    const QSize size(client.width() - step * (count - 1), client.height() - step * (count - 1));
    for (int i = 0; i < count; ++i) {
        windows[i]->setGeometry(QRect(QPoint(step * i, step * i), size));
        windows[i]->raise();
    }
}
