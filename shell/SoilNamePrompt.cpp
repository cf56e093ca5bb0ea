/*
 * Repeats a name dialog until the caller's step accepts the name or the user cancels; a
 * RefusedName exception is what leads to another round.
 */
#include "shell/SoilNamePrompt.h"

#include "platform/widgets/UserMessage.h"
#include "soils/OwnSoilsStore.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

bool SoilNamePrompt::runWithName(QWidget* parent, const QString& title, const QString& prompt,
                                 const QString& suggestion,
                                 const std::function<void(const QString&)>& step) {
    QString name = suggestion;
    for (;;) {
        QInputDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("dlgSoilName"));
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(name);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Kept outside the dialog, which is made anew each round. The step gets the name trimmed,
        // while the next dialog shows it as it was typed.
        name = dialog.textValue();
        try {
            step(name.trimmed());
            return true;
        } catch (const RefusedName& refused) {
            showMessage({parent, QCoreApplication::translate("SoilNamePrompt", "Invalid Value"),
                         QString::fromUtf8(refused.what()), QMessageBox::Warning});
        }
    }
}
