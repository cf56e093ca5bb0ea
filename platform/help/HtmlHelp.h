#pragma once

#include <QString>

class QWidget;

// Commands of HtmlHelp.
constexpr int helpDisplayTopic = 0; // the default page, with the contents
constexpr int helpDisplayToc = 1;   // the default page, with the table of contents in front
constexpr int helpDisplayIndex = 2; // the default page, with the index in front

// Shows a compiled HTML help file in the built-in help viewer, a window owned by `owner`
// (one per owner and file: a second call brings the open viewer back to its start).
// A missing or damaged file gets a message box naming it; then, or for an unknown
// command, the result is false.
bool HtmlHelp(QWidget* owner, const QString& chmFile, int command);
