/*
 * Composes all preview pages once, while the dialog is being constructed, and then shows them one
 * at a time. The navigation buttons change m_page, and showPage selects that page in mypp and
 * hands its picture to the page area. Printing uses the second document, myPrintpp, and composes
 * the pages again from the same windows, so the preview's pages stay as they are.
 */
#include "output/frmPrintPreview.h"

#include "output/PreviewPageArea.h"
#include "output/basPrint.h"
#include "platform/core/LastError.h"
#include "platform/print/PrintDocument.h"
#include "resources/ResourceTable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& toolTip) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setToolTip(toolTip);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // unasked.
    result->setAutoDefault(false);
    return result;
}

// The hourglass pointer for as long as the object lives.
class WaitPointer {
public:
    // Qt keeps override cursors on a stack, so each one set here needs exactly one restore; a copy
    // of the object would restore twice.
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

} // namespace

// The windows are kept as plain pointers and read again by each Print, so they must outlive the
// dialog. buildControls has to run before Form_Load, which uses the buttons and the page area.
frmPrintPreview::frmPrintPreview(const QList<QWidget*>& windows, QWidget* parent)
    : QDialog(parent), m_windows(windows), myPrintpp(std::make_unique<PrintDocument>()),
      mypp(std::make_unique<PrintDocument>()) {
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QCoreApplication::translate("frmPrintPreview", "Print Preview"));
    buildControls();
    Form_Load();
}

// Defined here because deleting the two documents needs the complete PrintDocument type, which the
// header only declares.
frmPrintPreview::~frmPrintPreview() = default;

qint16 frmPrintPreview::pageOnShow() const {
    return m_page;
}

void frmPrintPreview::buildControls() {
    imgPrintPreview = new PreviewPageArea(this);
    imgPrintPreview->setObjectName(QStringLiteral("imgPrintPreview"));
    lblPrintPreview = new QLabel(
        QCoreApplication::translate("frmPrintPreview", "Click Return to Return to Ombrix"), this);
    lblPrintPreview->setObjectName(QStringLiteral("lblPrintPreview"));
    cmdPrint = button(this, "cmdPrint", QCoreApplication::translate("frmPrintPreview", "Print"),
                      QString());
    cmdPrev = button(this, "cmdPrev", QCoreApplication::translate("frmPrintPreview", "Previous"),
                     QCoreApplication::translate("frmPrintPreview", "Click to see previous page"));
    cmdNext = button(this, "cmdNext", QCoreApplication::translate("frmPrintPreview", "Next"),
                     QCoreApplication::translate("frmPrintPreview", "Click to see next page"));
    cmdOK = button(this, "cmdOK", QCoreApplication::translate("frmPrintPreview", "Return"),
                   QCoreApplication::translate("frmPrintPreview", "Click OK to return to Ombrix"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblPrintPreview);
    buttons->addStretch();
    for (QPushButton* b : {cmdPrev, cmdNext, cmdPrint, cmdOK})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgPrintPreview, 1);
    layout->addLayout(buttons);
    resize(900, 680);

    connect(cmdPrev, &QPushButton::clicked, this, &frmPrintPreview::cmdPrev_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmPrintPreview::cmdNext_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintPreview::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPrintPreview::Form_Load() {
    setWindowIcon(resourceIcon(ResourceNumbers::Program));
    cmdPrev->setEnabled(false);
    m_page = 1;
    // Lasts to the end of the function, so it also covers drawing the first page.
    const WaitPointer wait;
    strLastError = PreviewGraphs(*mypp, m_windows);
    // ComposePages puts two graphs on a page, so Next is of use from the third window on.
    if (mypp->pageCount() <= 1)
        cmdNext->setEnabled(false);
    showPage();
}

// Page numbers start at 1 and the test keeps m_page from going below that. Going from page 2 of 3
// to page 1 disables Previous and leaves Next enabled.
void frmPrintPreview::cmdPrev_Click() {
    if (m_page > 1) {
        --m_page;
        showPage();
    }
    if (m_page == 1)
        cmdPrev->setEnabled(false);
    if (m_page < mypp->pageCount())
        cmdNext->setEnabled(true);
}

// Mirrors cmdPrev_Click at the other end: going from page 1 of 2 to page 2 disables Next and
// enables Previous.
void frmPrintPreview::cmdNext_Click() {
    if (m_page < mypp->pageCount()) {
        ++m_page;
        showPage();
    }
    if (m_page == mypp->pageCount())
        cmdNext->setEnabled(false);
    if (m_page > 1)
        cmdPrev->setEnabled(true);
}

void frmPrintPreview::cmdPrint_Click() {
    // PrintGraphs shows the printer dialog and reports a failure itself, so its status text is
    // just stored.
    strLastError = PrintGraphs(*myPrintpp, m_windows);
}

void frmPrintPreview::showPage() {
    // The page must be selected first, since previewPicture takes no page number.
    mypp->setPreviewPage(m_page);
    imgPrintPreview->setPicture(mypp->previewPicture());
}
