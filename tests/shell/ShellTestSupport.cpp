/*
 * Helpers for tests of the shell's windows. The recorder, tick and palette types each change one
 * application-wide setting in the constructor and undo it in the destructor, so a test holds them
 * as locals for as long as it needs the change. The window checks walk the children of a finished
 * window and return one line of text per fault, so an empty list means a pass. The main frame has
 * to be set up before a scenario window can be asked of it.
 */
#include "tests/shell/ShellTestSupport.h"

#include "data/basSafeRoutines.h"
#include "platform/print/PrintDocument.h"
#include "platform/widgets/UserMessage.h"
#include "shell/basGlobals.h"
#include "shell/basMDIMain.h"
#include "shell/frmMDIMain.h"
#include "shell/frmScenario.h"
#include "tests/shell/SimulationDatabase.h"
#include "tests/support/FixtureFolder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// The sink holds a pointer to this recorder, so the recorder must stay at the same address until
// its destructor removes the sink. Each message is answered with Ok.
MessageRecorder::MessageRecorder() {
    setUserMessageSink([this](const UserMessage& message) {
        m_messages.append(message.text);
        return QMessageBox::Ok;
    });
}

MessageRecorder::~MessageRecorder() {
    // This clears the sink and does not bring back an earlier one, so recorders must not be
    // nested.
    setUserMessageSink(nullptr);
}

FastTicks::FastTicks() {
    // The count lives in the closure, hence mutable. The calls return 25, 50, 75 and so on,
    // whatever the real time, so waits measured in ticks pass after a fixed number of calls.
    setTickSource([ticks = quint32(0)]() mutable { return ticks += 25; });
}

FastTicks::~FastTicks() {
    setTickSource({});
}

namespace {
bool buttonClipsText(const QAbstractButton* button) {
    if (!qobject_cast<const QPushButton*>(button))
        return button->sizeHint().width() > button->width(); // option and check boxes
    // The mnemonic mark takes no room on the button: "&Save" is measured as "Save".
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    // The style's margin around a push button's text, both sides together.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    // A text 60 wide with a margin of 8 needs 68, so a button 67 wide clips it and one 68 wide
    // does not.
    return button->fontMetrics().horizontalAdvance(text) + margin > button->width() ||
           button->fontMetrics().height() > button->height();
}

bool labelClipsText(const QLabel* label) {
    if (label->text().isEmpty())
        return false;
    // A wrapped label trades width for height, so only the height needed at its present width
    // tells whether lines are lost.
    if (label->wordWrap())
        return label->heightForWidth(label->width()) > label->height();
    const QSize needed = label->sizeHint();
    return needed.width() > label->width() || needed.height() > label->height();
}
} // namespace

// Visibility is judged relative to the window, so the check also works before the window is shown,
// while controls on hidden pages are left out.
QStringList clippedTexts(const QWidget* window) {
    QStringList clipped;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && !button->text().isEmpty() && buttonClipsText(button))
            clipped << button->objectName() + QStringLiteral(": ") + button->text();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && labelClipsText(label))
            clipped << label->objectName() + QStringLiteral(": ") + label->text();
    return clipped;
}

// The palette in force is saved before the new one is set; several of these must end in reverse
// order to get back to the first.
DarkPalette::DarkPalette() : m_previous(QApplication::palette()) {
    QPalette dark;
    const QColor grey(53, 53, 53);
    const QColor darker(30, 30, 30);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, grey);
    dark.setColor(QPalette::Base, darker);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, QColor(230, 230, 230));
    QApplication::setPalette(dark);
}

DarkPalette::~DarkPalette() {
    QApplication::setPalette(m_previous);
}

namespace {
// Relative luminance of a colour as the usual contrast measure defines it.
double luminance(const QColor& colour) {
    // Undoes the gamma curve of one channel, given from 0 to 1; the dark end is a straight line.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the two does not matter. Text of 230 grey (0.791) on 53 grey (0.036) gives 0.841 /
// 0.086, about 9.8; equal colours give 1.
double contrast(double first, double second) {
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The median luminance of an area: that of the background the text stands on, which covers
// most of it, even where the background is a gradient.
double backgroundLuminance(const QImage& picture, const QRect& area) {
    std::vector<double> values;
    // Parts outside the picture have no pixels to read. If nothing is left, the loops do not run
    // and the result is 0, as for black.
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            values.push_back(luminance(picture.pixelColor(x, y)));
    if (values.empty())
        return 0.0;
    // Only the middle element has to be in its sorted place, so a full sort is not needed. With
    // four values this is the third smallest.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Holds a plain pointer into the window, so a list of these must not outlive it.
struct ShownText {
    QString name;
    const QWidget* area; // where the text is drawn
    QString text;
    QColor colour;
};

QList<ShownText> shownTexts(const QWidget* window) {
    QList<ShownText> texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.append({label->objectName(), label, label->text(),
                          label->palette().color(label->foregroundRole())});
    // The text is drawn on the viewport, inside the frame and scroll bars, so that is the area to
    // measure.
    for (const QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        texts.append({box->objectName(), box->viewport(), box->toPlainText(),
                      box->palette().color(QPalette::Text)});
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            texts.append({button->objectName(), button, button->text(),
                          button->palette().color(QPalette::ButtonText)});
    return texts;
}
} // namespace

QStringList unreadableTexts(const QWidget* window) {
    // Grabbing renders the window with its children but is not a const call, hence the cast.
    const QImage picture = const_cast<QWidget*>(window)->grab().toImage();
    // On a scaled screen the picture has more pixels than the window has units: 800 for a width of
    // 400 gives 2, and a label at x = 10 is then looked up at 20.
    const double ratio = picture.width() / double(window->width());
    QStringList unreadable;
    for (const ShownText& shown : shownTexts(window)) {
        const QRect area(shown.area->mapTo(window, QPoint(0, 0)) * ratio,
                         shown.area->size() * ratio);
        if (contrast(luminance(shown.colour), backgroundLuminance(picture, area)) < 3.0)
            unreadable << shown.name + QStringLiteral(": ") + shown.text;
    }
    return unreadable;
}

namespace {
// Controls a user works with or reads, and anything that takes the focus, need a name;
// containers, separators and empty status panels do not.
bool needsName(const QAccessibleInterface* control) {
    static const QList<QAccessible::Role> controls = {
        QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::ComboBox,   QAccessible::SpinBox,  QAccessible::EditableText,
        QAccessible::List,       QAccessible::Tree,     QAccessible::Table,
        QAccessible::Graphic,    QAccessible::Grouping, QAccessible::ToolBar,
        QAccessible::StatusBar,  QAccessible::PageTab,  QAccessible::Slider};
    return controls.contains(control->role()) || control->state().focusable;
}

// Goes through the tree depth first. The node passed in is not itself checked, and an invisible
// child is skipped with everything below it.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // An interface whose control has gone (the cache can hold one for a moment) shows
        // nothing to a reader.
        if (!child || !child->isValid() || child->state().invisible)
            continue;
        // A name of blanks alone counts as missing. The role number helps to find a control that
        // has no object name either.
        if (needsName(child) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (child->object() ? child->object()->objectName() : QString()) +
                           QStringLiteral(" (role ") + QString::number(child->role()) +
                           QLatin1Char(')');
        collectUnnamed(child, unnamed);
    }
}
} // namespace

QStringList unnamedControls(QWidget* window) {
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

// Returns an empty string on success, else what went wrong. The caller owns the folder and the
// frame, which may already be set when a problem is returned.
QString showMainFrame(std::unique_ptr<FixtureFolder>& folder, std::unique_ptr<frmMDIMain>& frame,
                      bool bundledDatabase, QSize size) {
    folder = std::make_unique<FixtureFolder>();
    if (!bundledDatabase)
        writeSimulationDatabase(folder->filePath("trickle.mdb"));
    else if (!QFile::copy(QStringLiteral(OMBRIX_SOURCE_DIR "/tools/wetgen/trickle.mdb"),
                          folder->databasePath()))
        return QStringLiteral("the bundled database is not copied");
    // The count is global and would otherwise carry over from a frame opened earlier in the same
    // process.
    intSimWindowCount = 0;
    frame = std::make_unique<frmMDIMain>();
    const QString problem = InitMainFrame(frame.get());
    if (!problem.isEmpty())
        return problem;
    frame->resize(size);
    frame->show();
    return QTest::qWaitForWindowExposed(frame.get())
               ? QString()
               : QStringLiteral("the main frame is not shown");
}

// Goes through the menu as a user would. The result is null when no window is current or the
// current one is of another type.
frmScenario* newScenarioWindow(frmMDIMain& frame) {
    frame.menuItem("mnuNewScenario")->trigger();
    QMdiSubWindow* current = frame.mdiArea()->currentSubWindow();
    return current ? qobject_cast<frmScenario*>(current->widget()) : nullptr;
}

QStringList pageTexts(const PrintDocument& document, int page) {
    QStringList texts;
    for (const PrintDocument::Item& item : document.pageItems(page))
        if (item.kind == PrintDocument::Item::Kind::Text)
            texts.append(item.text);
    return texts;
}
