#pragma once

#include <QDialog>

class QLabel;

// The about box: the version, a description and a disclaimer (replaced by "\About.txt" and
// "\disclaimer.txt" beside the program when they exist), OK and System Info.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // There is no system-information tool to start here: says so, and the box stays open.
    void StartSysInfo();

private:
    void addEtchedRule();
    QLabel* addText(const QString& name, const QString& caption, double left, double top,
                    double width, double height);
};
