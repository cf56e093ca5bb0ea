/*
 * Builds the start-up dialog with artwork, a tag line, the disclaimer text and two buttons that
 * end it as accepted or rejected. The constructor lays everything out in twips at a fixed size, so
 * nothing has to be scaled later. The disclaimer comes from an optional text file or else from the
 * built-in text, and disclaimerText returns what is shown.
 */
#include "shell/frmSplash.h"

#include "platform/core/Twips.h"
#include "platform/widgets/UserMessage.h"
#include "resources/ResourceTable.h"
#include "shell/ControlGeometry.h"
#include "shell/TextFile.h"
#include "shell/WindowColours.h"
#include "shell/basGlobals.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Shown when readOptionalTextFile returns no value. It is read as Latin-1, so an edited text must
// keep to that character set.
const char* const BuiltInDisclaimer =
    "Ombrix is still under development and has no warranty, express or implied.\n"
    "Its makers are not liable for any damage whatsoever arising from its use.\n"
    "It has not been fully tested,\n"
    "so treat all of its results with caution.\n"
    "Please report errors and problems to its makers.";
}

// CustomizeWindowHint without a title hint asks for a window with no title bar; the title set
// below can still name it in a task list.
frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    setWindowIcon(resourceIcon(ResourceNumbers::Program));
    setWindowColours(this, Qt::white, Qt::black);
    setFixedSize(twipsToPixels(7455), twipsToPixels(5220));

    addPicture(this, QStringLiteral("imgOmbrix"), nameArtwork(),
               QString::fromLatin1(ApplicationTitle), 120, 0, 3570, 1740);
    auto* label1 = new QLabel(
        QCoreApplication::translate(
            "frmSplash", "A software tool to display approximate wetting patterns from drippers"),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignCenter);
    label1->setWordWrap(true);
    QFont bold = label1->font();
    bold.setPointSize(12);
    bold.setBold(true);
    label1->setFont(bold);
    // Changes a copy of the label's palette and sets it back, so the blue stays with this label
    // and the black set for the window is left alone.
    QPalette blue = label1->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label1->setPalette(blue);
    setTwipsGeometry(label1, 3960, 240, 2895, 1455);

    txtDisclaimer = new QPlainTextEdit(this);
    txtDisclaimer->setObjectName(QStringLiteral("txtDisclaimer"));
    txtDisclaimer->setReadOnly(true);
    txtDisclaimer->setAccessibleName(QCoreApplication::translate("frmSplash", "Disclaimer"));
    txtDisclaimer->setPlainText(readOptionalTextFile(QStringLiteral("\\Splash.txt"))
                                    .value_or(QString::fromLatin1(BuiltInDisclaimer)));
    setTwipsGeometry(txtDisclaimer, 120, 1920, 7215, 1455);

    addPicture(this, QStringLiteral("Image1"), makerLogo(1), makerLogoName(1), 240, 3720, 1155,
               1275);
    // The tops of the three logos differ so that their lower edges nearly line up, at 4995, 4990
    // and 5005 twips.
    addPicture(this, QStringLiteral("Image2"), makerLogo(2), makerLogoName(2), 1560, 3775, 1335,
               1215);
    addPicture(this, QStringLiteral("Image3"), makerLogo(3), makerLogoName(3), 3000, 4180, 2835,
               825);

    auto* cmdAgree = new QPushButton(QCoreApplication::translate("frmSplash", "&OK"), this);
    cmdAgree->setObjectName(QStringLiteral("cmdAgree"));
    cmdAgree->setDefault(true);
    setTwipsGeometry(cmdAgree, 6120, 3720, 1095, 495);
    auto* cmdDisagree = new QPushButton(QCoreApplication::translate("frmSplash", "Cancel"), this);
    cmdDisagree->setObjectName(QStringLiteral("cmdDisagree"));
    setTwipsGeometry(cmdDisagree, 6120, 4320, 1095, 495);
    // Enter presses the button that has the focus, and OK when none has.
    connect(cmdAgree, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdDisagree, &QPushButton::clicked, this, &QDialog::reject);
    // Gives OK the first focus; otherwise the text box, which is created earlier, could receive
    // it.
    cmdAgree->setFocus();
}

QString frmSplash::disclaimerText() const {
    return txtDisclaimer->toPlainText();
}
