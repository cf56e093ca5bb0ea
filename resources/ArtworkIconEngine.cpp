/*
 * Renders an SVG file into pixmaps on demand and keeps one per size. Both pixmap() and paint() end
 * in rendering(), which holds the cache; only the Normal rendering is kept, and other modes are
 * derived from it at each call.
 */
#include "resources/ArtworkIconEngine.h"

#include <QPainter>
#include <QSvgRenderer>

ArtworkIconEngine::ArtworkIconEngine(QString artworkFile) : m_file(std::move(artworkFile)) {}

ArtworkIconEngine::~ArtworkIconEngine() = default;

QPixmap ArtworkIconEngine::rendering(const QSize& size) {
    // QSize has no ordering, which a QMap key needs, so width and height are kept as a pair.
    const std::pair<int, int> key(size.width(), size.height());
    const auto kept = m_renderings.constFind(key);
    if (kept != m_renderings.constEnd())
        return *kept;
    if (!m_renderer) {
        m_renderer = std::make_unique<QSvgRenderer>(m_file);
        m_renderer->setAspectRatioMode(Qt::KeepAspectRatio);
    }
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    m_renderer->render(&painter);
    // The painting has to end before the pixmap is stored: copying a QPixmap that is still being
    // painted on makes a deep copy instead of sharing it.
    painter.end();
    m_renderings.insert(key, pixmap);
    return pixmap;
}

QPixmap ArtworkIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // An empty size gives a null pixmap, on which no painter could begin.
    if (size.isEmpty())
        return QPixmap();
    const QPixmap normal = rendering(size);
    // A temporary icon made from the pixmap lets Qt derive the disabled, active or selected look.
    return mode == QIcon::Normal ? normal : QIcon(normal).pixmap(size, mode, state);
}

void ArtworkIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QSize ArtworkIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    // Vector artwork can be rendered at whatever size is asked for, so none is rounded to an
    // offered one.
    return size;
}

QList<QSize> ArtworkIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (int side : OfferedSides)
        sizes.append(QSize(side, side));
    return sizes;
}

QIconEngine* ArtworkIconEngine::clone() const {
    // The copy takes only the file name and makes its own renderer and renderings.
    return new ArtworkIconEngine(m_file);
}

QString ArtworkIconEngine::key() const {
    return QStringLiteral("ArtworkIconEngine");
}
