#pragma once

#include <QDialog>

class QPlainTextEdit;

// The disclaimer shown before anything else: OK (Enter) accepts it and start-up goes on,
// Cancel (Esc) declines it and the program ends. Its text is the built-in disclaimer or the
// content of "\Splash.txt" beside the program.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QString disclaimerText() const;

private:
    QPlainTextEdit* txtDisclaimer = nullptr;
};
