/*
 * Lays out a fixed-size box in twips, with pictures, texts and two buttons placed by absolute
 * position. The description and the disclaimer come from files beside the program, with built-in
 * texts to fall back on. OK closes the box, while System Info only shows a message over it.
 */
#include "shell/frmAbout.h"

#include "platform/core/Twips.h"
#include "platform/widgets/UserMessage.h"
#include "resources/ResourceTable.h"
#include "shell/ControlGeometry.h"
#include "shell/TextFile.h"
#include "shell/WindowColours.h"
#include "shell/basGlobals.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    // At 15 twips to the pixel this is 382 by 392 pixels.
    setFixedSize(twipsToPixels(5730), twipsToPixels(5880));
    // Black texts on the light grey the etched rule is drawn for, whatever the desktop's
    // colours.
    setWindowColours(this, QColor(240, 240, 240), Qt::black);
    QFont small = font(); // the box's fixed geometry is laid out for 8-point text
    small.setPointSize(8);
    setFont(small);
    setWindowTitle(QCoreApplication::translate("frmAbout", "About %1")
                       .arg(QString::fromLatin1(ApplicationTitle)));

    addPicture(this, QStringLiteral("Image1"), nameArtwork(QSize(194, 94)),
               QString::fromLatin1(ApplicationTitle), 120, 120, 3000, 1500);
    addPicture(this, QStringLiteral("Image2"), resourceBitmap(ResourceNumbers::Logo),
               QCoreApplication::translate("frmAbout", "Ombrix logo"), 3360, 240, 1000, 700);
    addPicture(this, QStringLiteral("Image3"), makerLogo(1, QSize(46, 51)), makerLogoName(1), 4440,
               120, 1100, 900);
    addPicture(this, QStringLiteral("Image4"), makerLogo(3, QSize(126, 37)), makerLogoName(3), 3360,
               1200, 2200, 700);

    // Each arg() fills the lowest-numbered place still open, so the calls must stay in the order
    // major, minor, patch.
    addText(QStringLiteral("lblVersion"),
            QCoreApplication::translate("frmAbout", "Version %1.%2.%3")
                .arg(OMBRIX_VERSION_MAJOR)
                .arg(OMBRIX_VERSION_MINOR)
                .arg(OMBRIX_VERSION_PATCH),
            240, 2400, 3885, 225);
    // The built-in text stands in only when the file is missing or cannot be opened; an empty file
    // gives an empty label.
    addText(QStringLiteral("lblDescription"),
            readOptionalTextFile(QStringLiteral("\\About.txt"))
                .value_or(QCoreApplication::translate("frmAbout", "App Description")),
            240, 2880, 4485, 1530);
    // The rule lies at 4560 twips, between the description, which ends at 2880 + 1530 = 4410, and
    // the disclaimer, which starts at 4680.
    addEtchedRule();
    addText(QStringLiteral("lblDisclaimer"),
            readOptionalTextFile(QStringLiteral("\\disclaimer.txt"))
                .value_or(QCoreApplication::translate("frmAbout", "Warning: ...")),
            120, 4680, 3870, 1035);

    auto* cmdOK = new QPushButton(QCoreApplication::translate("frmAbout", "OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses OK, which also gets the focus below.
    cmdOK->setDefault(true);
    setTwipsGeometry(cmdOK, 4320, 4800, 1260, 345);
    auto* cmdSysInfo =
        new QPushButton(QCoreApplication::translate("frmAbout", "&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    setTwipsGeometry(cmdSysInfo, 4320, 5400, 1245, 345);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept); // Esc rejects: closes too
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    cmdOK->setFocus();
}

// The label keeps the given rectangle however long its text is: lines wrap at the width, and what
// passes the height is cut off. The disclaimer ends at 120 + 3870 = 3990, left of the buttons at
// 4320.
QLabel* frmAbout::addText(const QString& name, const QString& caption, double left, double top,
                          double width, double height) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // the texts come from files: no markup, no pictures
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    setTwipsGeometry(label, left, top, width, height);
    return label;
}

// A grey line with a white line just below it: an etched rule across the box.
void frmAbout::addEtchedRule() {
    const struct {
        QColor colour;
        int offset;
    } lines[] = {{QColor(128, 128, 128), 0}, {Qt::white, 1}};
    for (const auto& line : lines) {
        auto* rule = new QFrame(this);
        rule->setObjectName(QStringLiteral("Line1"));
        // A child widget paints no background of its own by default, and this frame has no other
        // content: without the fill the line would not show.
        rule->setAutoFillBackground(true);
        QPalette colour = rule->palette();
        colour.setColor(QPalette::Window, line.colour);
        rule->setPalette(colour);
        // The offset is added after the conversion, in whole pixels, so the two lines touch at any
        // scale. At 15 twips to the pixel they lie at 304 and 305.
        rule->setGeometry(0, twipsToPixels(4560) + line.offset, twipsToPixels(5560), 1);
    }
}

void frmAbout::StartSysInfo() {
    // Owned by this box, so the message is modal over it.
    showUserMessage(this, QCoreApplication::translate(
                              "frmAbout", "System Information Is Unavailable At This Time"));
}
