#include "graph/GraphFont.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

// Registers the embedded faces the graph draws with (regular, bold and bold italic: its
// text is never italic alone). The font database is handed the resource's own bytes, so the
// faces are neither copied nor read in full: only the pages the text needs are touched.
// Q_INIT_RESOURCE declares the initialiser in the enclosing namespace, so this stays global.
static void registerEmbeddedFaces() {
    Q_INIT_RESOURCE(graph_fonts);
    const QStringList faces = {QStringLiteral("DejaVuSans.ttf"),
                               QStringLiteral("DejaVuSans-Bold.ttf"),
                               QStringLiteral("DejaVuSans-BoldOblique.ttf")};
    for (const QString& face : faces) {
        const QResource resource(QStringLiteral(":/graph/fonts/") + face);
        QFontDatabase::addApplicationFontFromData(resource.uncompressedData());
    }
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
