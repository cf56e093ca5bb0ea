#include "shell/MdiArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cstdlib>
#include <optional>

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

QList<QMdiSubWindow*> minimisedWindows(const QMdiArea* area) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder))
        if (window->isVisible() && window->isMinimized())
            windows.append(window);
    return windows;
}

// One step of the cascade: a title bar and a frame.
int cascadeStep(const QMdiArea* area, const QWidget* window) {
    return area->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) +
           area->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
}

// Where a tiling puts the windows and the minimised windows' bars, and the size of all it
// covers.
struct Tiling {
    QList<QRect> windows;
    QList<QPoint> bars;
    QSize extent;
};

int barsPerRow(int roomWidth, const QSize& bar) {
    return std::max(roomWidth / std::max(bar.width(), 1), 1);
}

int barRows(int roomWidth, qsizetype barCount, const QSize& bar) {
    const int perRow = barsPerRow(roomWidth, bar);
    return static_cast<int>((barCount + perRow - 1) / perRow);
}

// The minimised windows' bars in rows from the top given, left to right.
QList<QPoint> barPlaces(int roomWidth, int top, qsizetype barCount, const QSize& bar) {
    const int perRow = barsPerRow(roomWidth, bar);
    QList<QPoint> places;
    for (int i = 0; i < barCount; ++i)
        places.append(QPoint(i % perRow * bar.width(), top + i / perRow * bar.height()));
    return places;
}

QSize barSize(const QList<QMdiSubWindow*>& bars) {
    return bars.isEmpty() ? QSize() : bars.first()->size();
}

Tiling tileInto(const QSize& room, qsizetype windowCount, const QSize& smallest, qsizetype barCount,
                const QSize& bar) {
    const int perRow = barsPerRow(room.width(), bar);
    const int rows = barRows(room.width(), barCount, bar);
    const int height = std::max(room.height() - rows * bar.height(), smallest.height());
    Tiling tiling;
    const auto count = static_cast<int>(windowCount);
    int left = 0;
    for (int i = 0; i < count; ++i) {
        const int share = room.width() * (i + 1) / count - room.width() * i / count;
        const int width = std::max(share, smallest.width());
        tiling.windows.append(QRect(left, 0, width, height));
        left += width;
    }
    tiling.bars = barPlaces(room.width(), height, barCount, bar);
    const int barsWidth = static_cast<int>(std::min<qsizetype>(barCount, perRow)) * bar.width();
    tiling.extent = QSize(std::max(left, barsWidth), height + rows * bar.height());
    return tiling;
}
} // namespace

// The tiling is laid out for the client area without scroll bars first; each scroll bar it
// turns out to need takes its room from the client area, and the tiling is laid out again.
void tileSubWindowsVertically(QMdiArea* area, const QSize& smallest) {
    const QList<QMdiSubWindow*> windows = arrangedWindows(area);
    if (windows.isEmpty())
        return;
    const QList<QMdiSubWindow*> bars = minimisedWindows(area);
    const QSize bar = barSize(bars);
    const QSize whole = area->contentsRect().size();
    const QSize scrollBars(area->verticalScrollBar()->sizeHint().width(),
                           area->horizontalScrollBar()->sizeHint().height());
    bool across = false;
    bool down = false;
    Tiling tiling;
    for (;;) {
        const QSize room =
            whole - QSize(down ? scrollBars.width() : 0, across ? scrollBars.height() : 0);
        tiling = tileInto(room, windows.size(), smallest, bars.size(), bar);
        const bool needsAcross = tiling.extent.width() > room.width();
        const bool needsDown = tiling.extent.height() > room.height();
        if ((!needsAcross || across) && (!needsDown || down))
            break;
        across = across || needsAcross;
        down = down || needsDown;
    }
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    for (qsizetype i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry(tiling.windows[i]);
    for (qsizetype i = 0; i < bars.size(); ++i)
        bars[i]->move(tiling.bars[i]);
}

void cascadeSubWindows(QMdiArea* area) {
    QList<QMdiSubWindow*> windows = arrangedWindows(area);
    if (windows.isEmpty())
        return;
    QMdiSubWindow* active = area->currentSubWindow();
    if (windows.removeOne(active))
        windows.append(active);
    const QRect client = area->viewport()->rect();
    const QList<QMdiSubWindow*> bars = minimisedWindows(area);
    const QSize bar = barSize(bars);
    const int barsTop = client.height() - barRows(client.width(), bars.size(), bar) * bar.height();
    const int step = cascadeStep(area, windows.first());
    const auto count = static_cast<int>(windows.size());
    const QSize size(client.width() - step * (count - 1), barsTop - step * (count - 1));
    for (int i = 0; i < count; ++i) {
        windows[i]->setGeometry(QRect(QPoint(step * i, step * i), size));
        windows[i]->raise();
    }
    const QList<QPoint> places = barPlaces(client.width(), barsTop, bars.size(), bar);
    for (qsizetype i = 0; i < bars.size(); ++i) {
        bars[i]->move(places[i]);
        bars[i]->raise();
    }
}

void showNumberWhenMinimised(QMdiSubWindow* window) {
    QObject::connect(window, &QMdiSubWindow::windowStateChanged, window,
                     [window](Qt::WindowStates, Qt::WindowStates now) {
                         const QString title = window->widget() ? window->widget()->windowTitle()
                                                                : window->windowTitle();
                         window->setWindowTitle(now & Qt::WindowMinimized ? minimisedTitle(title)
                                                                          : title);
                     });
}

QString minimisedTitle(const QString& title) {
    // A mark of unsaved changes ("[*]") is not part of the number.
    const QString number =
        QString(title).remove(QStringLiteral("[*]")).section(QLatin1Char(' '), -1);
    bool numbered = false;
    number.toInt(&numbered);
    return numbered ? number + QStringLiteral(": ") + title : title;
}

// The cascade's diagonal, each place on it pulled back as far as needed for the whole window
// to fit in the client area: the first of them clear of every other window's corner. Where
// none is, the first clear place on the diagonal itself, which still shows the title bar.
void placeNewSubWindow(QMdiArea* area, QMdiSubWindow* window) {
    const int step = cascadeStep(area, window);
    const QRect client = area->viewport()->rect();
    const QSize room = (client.size() - window->size()).expandedTo(QSize(0, 0));
    QList<QPoint> corners;
    for (const QMdiSubWindow* other : area->subWindowList())
        if (other != window && other->isVisible())
            corners.append(other->pos());
    const auto clear = [&corners, step](const QPoint& place) {
        return std::none_of(corners.cbegin(), corners.cend(), [&place, step](const QPoint& c) {
            return std::abs(c.x() - place.x()) < step && std::abs(c.y() - place.y()) < step;
        });
    };
    const auto firstClear = [&](bool fitted) -> std::optional<QPoint> {
        for (QPoint corner(0, 0); client.contains(QRect(corner, QSize(step, step)));
             corner += QPoint(step, step)) {
            const QPoint place = fitted ? QPoint(std::min(corner.x(), room.width()),
                                                 std::min(corner.y(), room.height()))
                                        : corner;
            if (clear(place))
                return place;
        }
        return std::nullopt;
    };
    // Where no place inside is clear, the first clear one beyond, brought back inside.
    const QPoint place = firstClear(true).value_or(firstClear(false).value_or(QPoint(0, 0)));
    window->move(std::min(place.x(), room.width()), std::min(place.y(), room.height()));
}
