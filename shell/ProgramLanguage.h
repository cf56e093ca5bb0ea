#pragma once

#include <QLocale>
#include <QString>

// The program's texts in the user's language. The first of the locale's languages for which
// the program has a translation (compiled into its resources) is installed, with Qt's own
// texts in that language when they are installed; with none, every text stays as written.
// The translation also tells the layout direction: the windows of a right-to-left language
// mirror (the graph's drawing does not, see SurfaceStrokes).
namespace ProgramLanguage {

// Replaces the translations installed before by those of locale's languages. Returns the
// language installed ("fr", "pt_BR"), or an empty text when the program has none of them.
QString install(const QLocale& locale = QLocale());

} // namespace ProgramLanguage
