#pragma once

#include <QIconEngine>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <memory>

class QSvgRenderer;

// An icon drawn from vector artwork: each size is rendered when it is first asked for and
// kept, square, the artwork keeping its proportions and centred on a transparent ground.
// Modes other than Normal get the toolkit's own treatment of that rendering, as they would
// for any icon made of pixmaps.
class ArtworkIconEngine : public QIconEngine {
public:
    // The sizes an icon offers; others are rendered too when asked for.
    static constexpr int OfferedSides[] = {16, 20, 24, 32, 48, 64, 128, 256};

    explicit ArtworkIconEngine(QString artworkFile);
    ~ArtworkIconEngine() override;

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QPixmap rendering(const QSize& size);

    QString m_file;
    std::unique_ptr<QSvgRenderer> m_renderer; // made at the first rendering
    QMap<std::pair<int, int>, QPixmap> m_renderings;
};
