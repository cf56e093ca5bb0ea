/*
 * Filters the tooltip events of an item view's viewport and answers those over a cell too narrow
 * for its text.
 */
#include "shell/ElidedTextTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

ElidedTextTips::ElidedTextTips(QAbstractItemView* view) : QObject(view), m_view(view) {
    // Tooltip events reach the viewport, and their positions are in its coordinates, as indexAt
    // expects.
    view->viewport()->installEventFilter(this);
}

QString ElidedTextTips::elidedText(const QAbstractItemView* view, QPoint position) {
    const QModelIndex index = view->indexAt(position);
    if (!index.isValid())
        return {};
    const QString text = index.data(Qt::DisplayRole).toString();
    // Room lost on both sides of the text: with a focus margin of 2 that is 6 pixels, so a cell
    // 100 wide leaves 94.
    const int margins =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int room = view->visualRect(index).width() - margins;
    return view->fontMetrics().horizontalAdvance(text) > room ? text : QString();
}

bool ElidedTextTips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = elidedText(m_view, help->pos());
    if (text.isEmpty())
        return QObject::eventFilter(watched, event);
    const QString own = m_view->indexAt(help->pos()).data(Qt::ToolTipRole).toString();
    QToolTip::showText(help->globalPos(), own.isEmpty() ? text : text + QLatin1Char('\n') + own,
                       m_view->viewport());
    // Consuming the event keeps the view from answering it with its own tooltip.
    return true;
}
