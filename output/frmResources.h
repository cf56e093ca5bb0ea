#pragma once

#include <QString>
#include <QWidget>

class QFileDialog;

// The hidden resources window. It holds the save dialog that the whole program shares for
// as long as it runs, so that the dialog proposes the file name chosen last.
class frmResources : public QWidget {
    Q_OBJECT
public:
    // The one instance, created on first use and released when the application closes.
    static frmResources& instance();

    QFileDialog& CommonDialog1();
    // Shows the save dialog over `over` with the name chosen last; the chosen file name, or
    // "" when the dialog was cancelled.
    QString ShowSave(QWidget* over);

private:
    frmResources();

    QFileDialog* m_dialog; // child of this window
    QString m_fileName;
};
