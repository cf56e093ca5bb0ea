#pragma once

#include <QString>
#include <functional>

class QWidget;

// Asks for a soil's name (a copy's, or an imported soil's whose name is taken) and runs the
// step with it until the step takes the name or the user cancels: a name the step refuses
// (RefusedName: a rule of own soils' names, or the name of another soil) is told in a message,
// and asked for again with what was typed. Other failures of the step propagate.
namespace SoilNamePrompt {

// True once the step has run with a name it took; false when the user cancelled.
bool runWithName(QWidget* parent, const QString& title, const QString& prompt,
                 const QString& suggestion, const std::function<void(const QString&)>& step);

} // namespace SoilNamePrompt
