/*
 * Turns an object's runtime type into a fixed kind name. controlKindName tries the known Qt
 * classes first, then the plain frames, and falls back on the class name, so the first match
 * decides. Nothing is stored between calls.
 */
#include "platform/widgets/ControlKind.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {
// Classes named by their class name, so that this layer needs no graph library.
QString byClassName(const QObject* control) {
    const QString name = QString::fromLatin1(control->metaObject()->className());
    // inherits() compares names along the whole chain of base classes, so a class derived from
    // PictureBox is also reported as "PictureBox" and not by its own name.
    if (control->inherits("GraphEllipse"))
        return QStringLiteral("GraphEllipse");
    if (control->inherits("PictureBox"))
        return QStringLiteral("PictureBox");
    return name;
}

// Checked from the most derived classes on: a QLabel and a QGroupBox are also QFrames.
QString byWidgetClass(const QObject* control) {
    // qobject_cast accepts derived classes as well: a subclass of QLineEdit is still a "TextBox".
    // An empty result tells controlKindName that no class matched.
    if (qobject_cast<const QLineEdit*>(control))
        return QStringLiteral("TextBox");
    if (qobject_cast<const QLabel*>(control))
        return QStringLiteral("Label");
    if (qobject_cast<const QListWidget*>(control))
        return QStringLiteral("ListBox");
    if (qobject_cast<const QComboBox*>(control))
        return QStringLiteral("ComboBox");
    if (qobject_cast<const QTreeWidget*>(control))
        return QStringLiteral("ListView");
    if (qobject_cast<const QPushButton*>(control))
        return QStringLiteral("CommandButton");
    if (qobject_cast<const QRadioButton*>(control))
        return QStringLiteral("OptionButton");
    if (qobject_cast<const QCheckBox*>(control))
        return QStringLiteral("CheckBox");
    if (qobject_cast<const QStatusBar*>(control))
        return QStringLiteral("StatusBar");
    if (qobject_cast<const QToolBar*>(control))
        return QStringLiteral("Toolbar");
    if (qobject_cast<const QMenu*>(control) || qobject_cast<const QAction*>(control))
        return QStringLiteral("Menu");
    if (qobject_cast<const QTimer*>(control))
        return QStringLiteral("Timer");
    return {};
}

// QFrame is compared by its exact name because a cast would also accept its many subclasses; those
// go on to byClassName instead.
bool isPlainFrame(const QObject* control) {
    return qobject_cast<const QGroupBox*>(control) ||
           QString::fromLatin1(control->metaObject()->className()) == QLatin1String("QFrame");
}
} // namespace

// A null control gives an empty string, as the helpers dereference the pointer.
QString controlKindName(const QObject* control) {
    if (!control)
        return {};
    const QString kind = byWidgetClass(control);
    if (!kind.isEmpty())
        return kind;
    if (isPlainFrame(control))
        return QStringLiteral("Frame");
    return byClassName(control);
}
