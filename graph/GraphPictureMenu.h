#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QMenu;
class QPicture;
class QWidget;

// The graph's context menu: "Copy Picture" puts the picture the graph shows on the clipboard,
// "Save Picture As..." writes it into a PNG, SVG or PDF file chosen by its extension; both at
// a report's resolution, from the graph's vector recording. A failed save is reported in a
// message box naming the file. The save dialog suggests the file name the owner gives (the
// case the graph shows).
class GraphPictureMenu : public QObject {
    Q_OBJECT
public:
    // `recording` gives the picture as it is now, `suggestedName` a file name without its
    // extension ("" for none); `owner` is the widget the menu, the dialog and the messages
    // belong to.
    GraphPictureMenu(QWidget* owner, std::function<QPicture()> recording,
                     std::function<QString()> suggestedName);

    // Shows the menu at the global position.
    void popup(const QPoint& globalPosition);
    QMenu* menu() const { return m_menu; }

    void copyPicture();
    void savePictureAs();

private:
    QString chooseFile();

    QWidget* m_owner;
    std::function<QPicture()> m_recording;
    std::function<QString()> m_suggestedName;
    QMenu* m_menu;
};
