#pragma once

#include "platform/core/DisplayUnits.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class DesignSheet;
class DesignSource;
class QFileSystemWatcher;
class QFormLayout;
class QLabel;
class QLineEdit;
class QTimer;
struct DesignInputs;
struct DesignShown;

// The design panel of one simulation or scenario window: a tool window beside it with the
// root-zone depth D and the emitter and lateral spacings Se and Sl (in the display units of
// the graph settings), and the design answers for the window's case, which its DesignSource
// reads. It follows the window's inputs (and the graph settings) as they change, and while it
// is open the window's printed page carries its answers (a DesignSheet the print layer finds
// in the window).
class frmDesign : public QWidget {
    Q_OBJECT
public:
    // The panel takes the source as its child.
    frmDesign(QWidget* window, DesignSource* source);
    ~frmDesign() override;

    // Shows the panel beside its window, or brings it to the front.
    void showBeside();
    // What the panel shows now: the case, then the answers or the messages.
    QString caseText() const;
    QStringList lines() const { return m_lines; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLineEdit* addField(const QString& name, const QString& text);
    void labelFields();
    void followUnits();
    QString inUnits(const DisplayUnits& units, bool depth, const QString& text) const;
    void showFixedSpacing();
    void watchSettings();
    void scheduleUpdate();
    void updateAnswers();
    DesignShown answers();
    // The fields as inputs; a message naming each field that holds no number.
    QStringList readInputs(DesignInputs& inputs) const;

    QWidget* m_window;
    DesignSource* m_source;
    QTimer* m_update;
    QFileSystemWatcher* m_settingsWatch;
    QLineEdit* txtDepth;
    QLineEdit* txtEmitterSpacing;
    QLineEdit* txtLateralSpacing;
    QLabel* lblCase;
    QLabel* lblAnswers;
    QLabel* lblNotes;
    QFormLayout* m_form = nullptr;
    DisplayUnits m_units;
    QPointer<DesignSheet> m_sheet;
    QStringList m_lines;
    QString m_userSpacing; // the user's Se while the case fixes the spacing
};
