#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QAbstractItemView;

// Shows the whole text of a cell that the view has shortened with an ellipsis, as the cell's
// tooltip, followed by the cell's own tooltip if it has one; over a cell that shows its whole
// text the view's own tooltip stays.
class ElidedTextTips : public QObject {
    Q_OBJECT
public:
    explicit ElidedTextTips(QAbstractItemView* view);

    // The whole text of the cell at the viewport position when the view shortens it; "" when
    // it shows it whole or there is no cell.
    static QString elidedText(const QAbstractItemView* view, QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_view;
};
