/*
 * Renders the program's artwork by number and checks its size, that something is drawn, and how
 * icons behave at several sizes. Pictures and icons are asked for by resource number, the artwork
 * of the disclaimer by index or by its own function. A last test reads the JPEG logo straight from
 * the program folder.
 */
#include "resources/ResourceTable.h"

#include <QImage>
#include <QtTest>

namespace {

// Share of pixels that are not fully transparent: artwork that failed to render is empty.
double coverage(const QPixmap& pixmap) {
    // One known format gives plain alpha values whatever format the pixmap comes in.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qsizetype painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    // An empty pixmap gives 0 / 0, which is NaN and fails the "> 0.1" checks too.
    return double(painted) / (image.width() * image.height());
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT
private slots:
    void numberedPicturesRender_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QSize>("size");
        // These numbers share one 32 by 32 size; the logo has its own row because it is wider than
        // high.
        for (int number : {103, 105, 106, 107, 111, 114, 117, 118, 120, 121})
            QTest::newRow(qPrintable(QString::number(number))) << number << QSize(32, 32);
        QTest::newRow("logo 112") << 112 << QSize(60, 38);
    }
    void numberedPicturesRender() {
        QFETCH(int, number);
        QFETCH(QSize, size);
        // The ":/" prefix marks a file compiled into the program by Qt's resource system.
        QVERIFY(resourceFile(number).startsWith(":/"));
        const QPixmap bitmap = resourceBitmap(number);
        QCOMPARE(bitmap.size(), size);
        QVERIFY2(coverage(bitmap) > 0.1, "the artwork draws next to nothing");
        const QIcon icon = resourceIcon(number);
        QVERIFY(!icon.isNull());
        for (int side : {16, 32, 64})
            QCOMPARE(icon.pixmap(side, side).size(), QSize(side, side));
    }

    void unknownNumbersGiveNothing() {
        // 104, 113 and 119 lie inside the range of numbers in use, so a lookup that only tests the
        // range would fail here.
        for (int number : {0, 100, 104, 113, 119, 999}) {
            QVERIFY(resourceFile(number).isEmpty());
            QVERIFY(resourceIcon(number).isNull());
            QVERIFY(resourceBitmap(number).isNull());
        }
        // Logos are counted from 1 to makerLogoCount, so the two calls try the numbers just
        // outside both ends.
        QVERIFY(makerLogo(0).isNull());
        QVERIFY(makerLogo(makerLogoCount + 1).isNull());
    }

    void logoKeepsItsProportionsInASquare() {
        // The logo is 60 by 38, so a 60 by 60 square leaves (60 - 38) / 2 = 11 clear rows above
        // and below: rows 2 and 57 are transparent, row 30 is painted.
        const QImage square = resourceBitmap(112, QSize(60, 60)).toImage();
        QCOMPARE(qAlpha(square.pixel(30, 2)), 0);
        QCOMPARE(qAlpha(square.pixel(30, 57)), 0);
        QCOMPARE(qAlpha(square.pixel(30, 30)), 255);
    }

    // An icon is rendered at the size shown, like the bitmap of the same number, offers the
    // sizes from 16 to 256, and is shown disabled as an icon made of that rendering would be.
    void iconsRenderEachSizeWhenShown() {
        const QIcon icon = resourceIcon(114);
        // 40 is not one of the usual icon sizes, so a picture scaled from a neighbouring size
        // would differ from the bitmap.
        QCOMPARE(icon.pixmap(40, 40).toImage(), resourceBitmap(114, QSize(40, 40)).toImage());
        QCOMPARE(icon.availableSizes().first(), QSize(16, 16));
        QCOMPARE(icon.availableSizes().last(), QSize(256, 256));
        const QPixmap normal = icon.pixmap(32, 32);
        // An icon made from the finished pixmap serves as the reference for the greyed look.
        QCOMPARE(icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage(),
                 QIcon(normal).pixmap(QSize(32, 32), QIcon::Disabled).toImage());
        // Equal cache keys show that a second request shares the first icon's data.
        QCOMPARE(resourceIcon(114).cacheKey(), icon.cacheKey());
    }

    void disclaimerArtworkRenders_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        QTest::newRow("name") << 0 << QSize(238, 116);
        QTest::newRow("leaf") << 1 << QSize(77, 85);
        QTest::newRow("wave") << 2 << QSize(89, 81);
        QTest::newRow("soil") << 3 << QSize(189, 55);
    }
    void disclaimerArtworkRenders() {
        QFETCH(int, index);
        QFETCH(QSize, size);
        // Index 0 stands for the name artwork, which has its own function; 1 to 3 are maker logos.
        const QPixmap art = index == 0 ? nameArtwork() : makerLogo(index);
        QCOMPARE(art.size(), size);
        QVERIFY2(coverage(art) > 0.1, "the artwork draws next to nothing");
        const QPixmap doubled = index == 0 ? nameArtwork(size * 2) : makerLogo(index, size * 2);
        QCOMPARE(doubled.size(), size * 2);
        // At its own size the artwork comes rendered at build time: the same picture.
        const QPixmap now = index == 0 ? nameArtwork(size) : makerLogo(index, size);
        // QImage treats pictures of different formats as unequal, so both sides are converted
        // first.
        QCOMPARE(art.toImage().convertToFormat(QImage::Format_ARGB32),
                 now.toImage().convertToFormat(QImage::Format_ARGB32));
    }

    void printedLogoPictureIsBesideTheProgram() {
        QImage logo(QStringLiteral(OMBRIX_PROGRAM_DIR "/Images/OmbrixLogo.jpg"));
        QVERIFY2(!logo.isNull(), "Images/OmbrixLogo.jpg is missing or unreadable");
        QCOMPARE(logo.size(), QSize(600, 380));
        // Sky at the top, soil at the bottom: the artwork, not a blank page.
        QVERIFY(qBlue(logo.pixel(20, 10)) > qRed(logo.pixel(20, 10)));
        // Comparing two channels of one pixel tolerates the small colour shifts of JPEG, which an
        // exact colour would not.
        QVERIFY(qRed(logo.pixel(20, 360)) > qBlue(logo.pixel(20, 360)));
    }
};

// QPixmap and QIcon need a GUI application, so the guiless main will not do here.
QTEST_MAIN(TestResources)
#include "test_resources.moc"
