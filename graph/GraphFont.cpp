#include "GraphFont.h"

#include <QFontDatabase>
#include <QStringList>

// Q_INIT_RESOURCE declares the initialiser in the enclosing namespace, so this stays global.
static void registerEmbeddedFaces() {
    Q_INIT_RESOURCE(graph_fonts);
    const QStringList faces = {
        QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSans-Bold.ttf"),
        QStringLiteral("DejaVuSans-Oblique.ttf"), QStringLiteral("DejaVuSans-BoldOblique.ttf")};
    for (const QString& face : faces)
        QFontDatabase::addApplicationFont(QStringLiteral(":/graph/fonts/") + face);
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

QFont graphFont(bool bold, bool italic) {
    static const bool registered = (registerEmbeddedFaces(), true);
    Q_UNUSED(registered);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
