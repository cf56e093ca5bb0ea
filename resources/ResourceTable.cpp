/*
 * Maps numbers to embedded SVG artwork and delivers it as file paths, icons or pixmaps. Lookups go
 * through constant tables; a failed lookup travels on as a null pointer and ends as a null result.
 * Icons are cached for the program's lifetime and render lazily, while pixmaps are made anew at
 * each call. The functions that load artwork register the embedded resources first.
 */
#include "resources/ResourceTable.h"

#include "resources/ArtworkIconEngine.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

// Registers the artwork compiled into this static library; the linker would otherwise
// drop the unreferenced resource object file.
static void initialiseArtwork() {
    // The static's initialiser runs once, at the first call. Q_INIT_RESOURCE does not work inside
    // a namespace, so this function has to stay outside the unnamed one below.
    static const bool done = [] {
        Q_INIT_RESOURCE(ombrix);
        Q_INIT_RESOURCE(disclaimer_art);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

struct Artwork {
    int number;
    const char* file;
    QSize size;
};

// The size is what resourceBitmap uses when the caller gives none.
const std::array<Artwork, 11> resourceArtwork{{
    {ResourceNumbers::Printer, "printer.svg", {32, 32}},
    {ResourceNumbers::Exit, "door.svg", {32, 32}},
    {ResourceNumbers::SoilType, "soiltree.svg", {32, 32}},
    {ResourceNumbers::PrintPreview, "preview.svg", {32, 32}},
    {ResourceNumbers::Graph, "graph.svg", {32, 32}},
    {ResourceNumbers::Logo, "logo.svg", {60, 38}},
    {ResourceNumbers::Program, "tap.svg", {32, 32}},
    {ResourceNumbers::Back, "back.svg", {32, 32}},
    {ResourceNumbers::Forward, "forward.svg", {32, 32}},
    {ResourceNumbers::Simulate, "simulate.svg", {32, 32}},
    {ResourceNumbers::Design, "design.svg", {32, 32}},
}};

// The array's length is makerLogoCount, which also bounds the names in makerLogoName, so a new
// logo needs the constant, this table and a name there changed together.
const std::array<Artwork, makerLogoCount> makerArtwork{{
    {1, "maker_leaf.svg", {77, 85}},
    {2, "maker_wave.svg", {89, 81}},
    {3, "maker_soil.svg", {189, 55}},
}};

const Artwork nameArt{0, "name.svg", {238, 116}};

// Returns a pointer into a constant table, which stays valid for the whole run, or null when the
// number is not listed.
template <std::size_t N> const Artwork* find(const std::array<Artwork, N>& table, int number) {
    for (const Artwork& art : table)
        if (art.number == number)
            return &art;
    return nullptr;
}

QString pathOf(const Artwork& art) {
    return QStringLiteral(":/ombrix/images/") + QLatin1String(art.file);
}

// Accepts the null of a failed find(), so that callers can pass its result straight on.
QPixmap render(const Artwork* art, QSize size) {
    if (art == nullptr)
        return QPixmap();
    initialiseArtwork();
    QSvgRenderer renderer(pathOf(*art));
    // Artwork twice as wide as high, asked for at 100 x 100, covers 100 x 50 and leaves the rest
    // transparent.
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    // A default QSize() is -1 x -1 and so not valid, which selects the artwork's own size.
    QPixmap pixmap(size.isValid() ? size : art->size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

// Artwork of the disclaimer: at its own size the rendering made at build time, otherwise
// rendered now.
QPixmap disclaimerArt(const Artwork* art, QSize size) {
    if (art == nullptr || size.isValid())
        return render(art, size);
    initialiseArtwork();
    QString file = QLatin1String(art->file);
    // For example, name.svg becomes :/ombrix/rendered/name.png.
    file.replace(QLatin1String(".svg"), QLatin1String(".png"));
    return QPixmap(QStringLiteral(":/ombrix/rendered/") + file);
}

} // namespace

QString resourceFile(int number) {
    const Artwork* art = find(resourceArtwork, number);
    return art ? pathOf(*art) : QString();
}

// One icon per number for the whole program: every window shows the same renderings, each
// made when a size is first shown.
QIcon resourceIcon(int number) {
    const Artwork* art = find(resourceArtwork, number);
    if (art == nullptr)
        return QIcon();
    // Copies of a QIcon share their engine, so the renderings made for one window serve the
    // others.
    static QHash<int, QIcon> icons;
    const auto made = icons.constFind(number);
    if (made != icons.constEnd())
        return *made;
    // The engine opens its file only when a size is first drawn, so the artwork is registered
    // before the icon is handed out.
    initialiseArtwork();
    return *icons.insert(number, QIcon(new ArtworkIconEngine(pathOf(*art))));
}

QPixmap resourceBitmap(int number, QSize size) {
    return render(find(resourceArtwork, number), size);
}

QPixmap nameArtwork(QSize size) {
    return disclaimerArt(&nameArt, size);
}

QPixmap makerLogo(int index, QSize size) {
    return disclaimerArt(find(makerArtwork, index), size);
}

QString makerLogoName(int index) {
    static const char* const shown[makerLogoCount] = {"a leaf", "a wave", "layers of soil"};
    // Indexes count from 1 and the array from 0: index 2 reads shown[1], "a wave".
    if (index < 1 || index > makerLogoCount)
        return QString();
    return QStringLiteral("Makers' logo: ") + QString::fromLatin1(shown[index - 1]);
}
