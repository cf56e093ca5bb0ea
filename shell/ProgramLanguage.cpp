#include "shell/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {
// Each translation names the layout direction of its language ("LTR" or "RTL"), under the
// text and context Qt's application reads when a translator is installed.
[[maybe_unused]] const char* const LayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

std::unique_ptr<QTranslator>& programTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void removeInstalled() {
    for (std::unique_ptr<QTranslator>* installed : {&programTranslator(), &qtTranslator()}) {
        if (*installed)
            QCoreApplication::removeTranslator(installed->get());
        installed->reset();
    }
}
} // namespace

QString ProgramLanguage::install(const QLocale& locale) {
    removeInstalled();
    auto program = std::make_unique<QTranslator>();
    if (!program->load(locale, QStringLiteral("ombrix"), QStringLiteral("_"),
                       QStringLiteral(":/translations")))
        return {};
    const QString language = program->language();
    // Qt's texts (the buttons of message boxes, the file dialogs) in the same language, when
    // the system has them; the program's own texts do not depend on them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    QCoreApplication::installTranslator(program.get());
    programTranslator() = std::move(program);
    return language;
}
