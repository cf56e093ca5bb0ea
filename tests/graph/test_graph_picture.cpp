#include "graph/GraphEllipse.h"
#include "graph/GraphPictureMenu.h"
#include "graph/PictureBox.h"
#include "graph/PictureFile.h"
#include "graph/RgbValue.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/StatusText.h"
#include "tests/graph/OneEllipse.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileTargets.h"
#include "tests/support/PdfPages.h"
#include "tests/support/WhenModal.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPicture>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PictureBox& pictureOf(const GraphEllipse& graph) {
    return *graph.findChild<PictureBox*>(QStringLiteral("Picture1"));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report raster's scale: 300 dots to the inch for 96 logical pixels.
QSize atReportResolution(const QSize& size) {
    return (QSizeF(size) * 300.0 / 96.0).toSize();
}

bool hasRed(const QImage& image) {
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

// Types the name into the picture's save dialog (choosing the filter first when one is
// given) and accepts it.
void chooseFile(const QString& path, const QString& filter = QString()) {
    whenModal<QFileDialog>([=](QFileDialog* dialog) {
        if (!filter.isEmpty()) {
            dialog->selectNameFilter(filter);
            emit dialog->filterSelected(filter);
        }
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The bounds of the red pixels below the ground line (the legend's swatch is red too).
QRect redBounds(const QImage& image) {
    QRect bounds;
    for (int y = image.height() * 3 / 10 + 1; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// The dark (text or line) pixels within a part of the picture given in fractions of its size.
int darkPixels(const QImage& image, const QRectF& part) {
    const QRect area(qRound(part.left() * image.width()), qRound(part.top() * image.height()),
                     qRound(part.width() * image.width()), qRound(part.height() * image.height()));
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++count;
    return count;
}

// A graph 400 x 600 pixels, shown, that draws one red time step with the options given.
struct OptionsGraph {
    GraphEllipse graph;
    OptionsGraph(bool equalScale, bool axisTitles, float radius, float depth) {
        graph.show();
        graph.resize(400, 600);
        graph.setEqualScale(equalScale);
        graph.setAxisTitles(axisTitles);
        clsData data;
        data.label = QStringLiteral("1 Hour");
        data.Radius1 = radius;
        data.zplus = depth;
        data.Color = rgbValue(255, 0, 0);
        ignoreStatus(graph.AddEllipse(data));
    }
    QImage drawn() {
        if (!graph.DrawGraph().isEmpty())
            return QImage();
        return graph.findChild<PictureBox*>(QStringLiteral("Picture1"))
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

class TestGraphPicture : public QObject {
    Q_OBJECT
private slots:
    // A shown graph of one red outline, 400 x 600 pixels with a picture box of 392 x 590.
    void init() {
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir(m_folder.path()).mkpath("data"));
        setProgramFolder(m_folder.path());
        m_graph = std::make_unique<GraphEllipse>();
        m_graph->show();
        m_graph->resize(400, 600);
        drawOneEllipse(*m_graph);
    }
    void cleanup() { m_graph.reset(); }

    void namesTheFormatByExtension_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("format"); // -1 for none
        QTest::newRow("png") << "a.png" << int(PictureFile::Format::Png);
        QTest::newRow("upper case") << "/x/A.SVG" << int(PictureFile::Format::Svg);
        QTest::newRow("pdf") << "report.v2.pdf" << int(PictureFile::Format::Pdf);
        QTest::newRow("jpeg") << "a.jpg" << -1;
        QTest::newRow("none") << "png" << -1;
    }
    void namesTheFormatByExtension() {
        QFETCH(QString, file);
        QFETCH(int, format);
        const std::optional<PictureFile::Format> found = PictureFile::formatOf(file);
        QCOMPARE(found ? int(*found) : -1, format);
    }

    // Each format holds the picture the graph shows, as large as the surface: PNG at 300
    // dots to the inch, SVG and PDF with the texts as text.
    void writesEachFormat() {
        GraphEllipse* graph = m_graph.get();
        const QSize surface = pictureOf(*graph).size();
        const QString png = m_folder.filePath("graph.png");
        QCOMPARE(PictureFile::write(graph->Image(), png), QString());
        const QImage image(png);
        QCOMPARE(image.size(), atReportResolution(surface));
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
        QVERIFY(hasRed(image));

        const QString svg = m_folder.filePath("graph.svg");
        QCOMPARE(PictureFile::write(graph->Image(), svg), QString());
        const QByteArray document = fileBytes(svg);
        QVERIFY(document.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                                      .arg(surface.width())
                                      .arg(surface.height())
                                      .toLatin1()));
        QVERIFY(document.contains(">1 Hour<"));
        QVERIFY(document.contains("#ff0000"));

        const QString pdf = m_folder.filePath("graph.pdf");
        QCOMPARE(PictureFile::write(graph->Image(), pdf), QString());
        QVERIFY(fileBytes(pdf).startsWith("%PDF"));
        const QList<QSizeF> pages = pdfPageSizes(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY(qAbs(pages[0].width() - surface.width() * 0.75) < 1.0);
        QVERIFY(qAbs(pages[0].height() - surface.height() * 0.75) < 1.0);
    }

    void refusesWhatItCannotWrite() {
        GraphEllipse* graph = m_graph.get();
        const QString gif = m_folder.filePath("graph.gif");
        QCOMPARE(PictureFile::write(graph->Image(), gif),
                 QString("The picture can be saved as .png, .svg or .pdf only, not as "
                         "\"graph.gif\"."));
        QVERIFY(!QFile::exists(gif));
        const QString missing = m_folder.filePath("no/such/folder/graph.png");
        QVERIFY(PictureFile::write(graph->Image(), missing).startsWith("\"" + missing));
    }

    // A picture replaces a file or a link, never writes through a link, and leaves a folder
    // or a pipe, named or linked to, as it was (a pipe stands in for a device).
    void replacesOnlyAFileOrALink_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal"); // "" when the picture is written
        QTest::newRow("new name") << "new name"
                                  << "";
        QTest::newRow("file") << "file"
                              << "";
        QTest::newRow("link to file") << "link to file"
                                      << "";
        QTest::newRow("dangling link") << "dangling link"
                                       << "";
        QTest::newRow("pipe") << "pipe"
                              << "it is not a regular file";
        QTest::newRow("link to pipe") << "link to pipe"
                                      << "it is not a regular file";
        QTest::newRow("link to folder") << "link to folder"
                                        << "it is a folder";
    }
    void replacesOnlyAFileOrALink() {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        QTemporaryDir folder;
        const QString target = folder.filePath("graph.svg");
        QVERIFY(FileTargets::make(target, kind));
        const QString before = FileTargets::kindOf(target);
        const QString aside = FileTargets::asideOf(target);
        const QString asideBefore = FileTargets::kindOf(aside);
        const QString error = PictureFile::write(m_graph->Image(), target);
        if (refusal.isEmpty()) {
            QCOMPARE(error, QString());
            QCOMPARE(FileTargets::kindOf(target), QString("file"));
            QVERIFY(fileBytes(target).contains("<svg"));
        } else {
            QCOMPARE(error, "\"" + target + "\" cannot be written: " + refusal);
            QCOMPARE(FileTargets::kindOf(target), before);
        }
        QCOMPARE(FileTargets::kindOf(aside), asideBefore);
        if (asideBefore == "file")
            QCOMPARE(fileBytes(aside), FileTargets::OldContent);
        QCOMPARE(FileTargets::strays(target), QStringList());
    }

    // The new file keeps the old one's mode, and its owner where the user may give it (as
    // root, any owner).
    void keepsTheModeAndOwnerOfTheFileItReplaces() {
        QTemporaryDir folder;
        const QString target = folder.filePath("graph.png");
        QVERIFY(FileTargets::makeFile(target));
        const QByteArray name = QFile::encodeName(target);
        QCOMPARE(::chmod(name.constData(), 0640), 0);
        const bool root = ::geteuid() == 0;
        const uid_t owner = root ? 65534 : ::geteuid();
        const gid_t group = root ? 65534 : ::getegid();
        QCOMPARE(::chown(name.constData(), owner, group), 0);
        QCOMPARE(PictureFile::write(m_graph->Image(), target), QString());
        struct stat status {};
        QCOMPARE(::stat(name.constData(), &status), 0);
        QVERIFY(fileBytes(target).startsWith("\x89PNG"));
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
        QCOMPARE(status.st_uid, owner);
        QCOMPARE(status.st_gid, group);
    }

    // A write the disc cuts short leaves the old file or nothing, and says why in the
    // system's words.
    void aFullDiscLeavesTheFileAsItWas_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("png") << "graph.png"
                             << "new name";
        QTest::newRow("svg over a file") << "graph.svg"
                                         << "file";
        QTest::newRow("pdf") << "graph.pdf"
                             << "new name";
    }
    void aFullDiscLeavesTheFileAsItWas() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString target = folder.filePath(name);
        QVERIFY(FileTargets::make(target, kind));
        QString error;
        {
            const FileSizeLimit full(512);
            error = PictureFile::write(m_graph->Image(), target);
        }
        QCOMPARE(error, "\"" + target + "\" cannot be written: " + std::strerror(EFBIG));
        if (kind == "file")
            QCOMPARE(fileBytes(target), FileTargets::OldContent);
        else
            QCOMPARE(FileTargets::kindOf(target), QString("none"));
        QCOMPARE(FileTargets::strays(target), QStringList());
    }

    // The right button opens the menu; the left button keeps its click.
    void theRightButtonOffersThePicture() {
        GraphEllipse* graph = m_graph.get();
        PictureBox& picture = pictureOf(*graph);
        QSignalSpy clicks(graph, &GraphEllipse::Click);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50),
                                picture.mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(&picture, &event);
        auto* menu = graph->findChild<QMenu*>("mnuGraphPicture");
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts.append(action->text());
        QCOMPARE(texts, (QStringList{"Copy Picture", "Save Picture As..."}));
        menu->close();
        QCOMPARE(clicks.count(), 0);
        QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(clicks.count(), 1);
    }

    void copiesThePictureAtReportResolution() {
        GraphEllipse* graph = m_graph.get();
        GraphPictureMenu* menu = graph->findChild<GraphPictureMenu*>();
        QVERIFY(menu);
        menu->copyPicture();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(image.size(), atReportResolution(pictureOf(*graph).size()));
        QVERIFY(hasRed(image));
        QVERIFY(data->data("image/svg+xml").contains(">1 Hour<"));
    }

    // A name without extension takes the chosen kind's; the dialog starts where the exports
    // do, then in the folder of the file chosen last.
    void savesThePictureAsTheChosenFile() {
        GraphEllipse* graph = m_graph.get();
        GraphPictureMenu* menu = graph->findChild<GraphPictureMenu*>();
        QString startedIn;
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            startedIn = dialog->directory().absolutePath();
            dialog->reject();
        });
        menu->savePictureAs();
        QCOMPARE(startedIn, m_folder.filePath("data"));
        QVERIFY(QDir(m_folder.path()).mkpath("reports"));
        chooseFile(m_folder.filePath("reports/saved"), "SVG Drawing (*.svg)");
        menu->savePictureAs();
        QVERIFY(fileBytes(m_folder.filePath("reports/saved.svg")).contains("<svg"));
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            startedIn = dialog->directory().absolutePath();
            dialog->reject();
        });
        menu->savePictureAs();
        QCOMPARE(startedIn, m_folder.filePath("reports"));
    }

    void aFailedSaveIsReportedNamingTheFile() {
        GraphEllipse* graph = m_graph.get();
        const QString file = m_folder.filePath("graph.gif");
        chooseFile(file);
        QString message;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        graph->findChild<GraphPictureMenu*>()->savePictureAs();
        QVERIFY2(message.contains("graph.gif"), qPrintable(message));
        QVERIFY(!QFile::exists(file));
    }

    // Shift+F10 opens the menu the right button opens, Ctrl+C copies as its first entry does.
    void theKeyboardOffersThePicture() {
        GraphEllipse* graph = m_graph.get();
        PictureBox& picture = pictureOf(*graph);
        auto* menu = graph->findChild<QMenu*>("mnuGraphPicture");
        QTest::keyClick(&picture, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        QTest::keyClick(&picture, Qt::Key_F10);
        QVERIFY(!menu->isVisible());
        QApplication::clipboard()->clear();
        QTest::keyClick(&picture, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(),
                 atReportResolution(picture.size()));
        QVERIFY(!menu->isVisible());
    }

    void suggestsANameFromTheCase_data() {
        QTest::addColumn<QString>("soil");
        QTest::addColumn<bool>("us");
        QTest::addColumn<QString>("name");
        QTest::newRow("metric") << "Sandy Loam" << false << "Sandy Loam 2 Lph 24 h";
        // 2 L/h = 0.528 US gallons an hour.
        QTest::newRow("US customary") << "Sandy Loam" << true << "Sandy Loam 0.53 gph 24 h";
        QTest::newRow("characters no file name holds")
            << "Clay/Loam: \"fine\"" << false << "Clay-Loam- -fine- 2 Lph 24 h";
    }
    void suggestsANameFromTheCase() {
        QFETCH(QString, soil);
        QFETCH(bool, us);
        QFETCH(QString, name);
        GraphEllipse graph;
        QCOMPARE(graph.PictureName(), QString());
        graph.setSoilType(soil);
        graph.setFlowRate("2");
        graph.setUnits(us ? UnitSystem::UsCustomary : UnitSystem::Metric);
        for (const char* label : {"1 Hour", "24 Hour"}) {
            clsData data;
            data.label = QString::fromLatin1(label);
            data.Radius1 = data.zplus = 0.2f;
            QCOMPARE(graph.AddEllipse(data), QString());
        }
        QCOMPARE(graph.PictureName(), name);
        QString offered;
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            dialog->reject();
        });
        graph.findChild<GraphPictureMenu*>()->savePictureAs();
        QCOMPARE(offered, name + ".png");
    }

    // A time step as wide as deep is drawn as wide across as it is deep with equal scale, and
    // wider than deep without (this graph has more pixels to a metre across than down).
    void equalScaleDrawsAMetreAcrossAsAMetreDown() {
        for (const bool equal : {true, false}) {
            OptionsGraph shown(equal, false, 0.3f, 0.3f);
            const QRect red = redBounds(shown.drawn());
            QVERIFY(red.isValid());
            const int across = red.width() / 2; // the radius
            const int down = red.height();
            if (equal)
                QVERIFY2(qAbs(across - down) <= 2,
                         qPrintable(QString("%1 / %2").arg(across).arg(down)));
            else
                QVERIFY2(across > down * 1.3, qPrintable(QString("%1 / %2").arg(across).arg(down)));
        }
    }

    // The titles in the plot's lower left corner and under the distance axis's labels.
    void drawsTheAxisTitles() {
        const QRectF corner(0.25, 0.80, 0.2, 0.07);
        const QRectF bottom(0.35, 0.95, 0.3, 0.05);
        OptionsGraph plain(false, false, 0.1f, 0.1f);
        const QImage without = plain.drawn();
        QCOMPARE(darkPixels(without, corner), 0);
        QCOMPARE(darkPixels(without, bottom), 0);
        OptionsGraph titled(false, true, 0.1f, 0.1f);
        const QImage with = titled.drawn();
        QVERIFY(darkPixels(with, corner) > 20);
        QVERIFY(darkPixels(with, bottom) > 20);
    }

    // The emitter dot, half above the ground line of a surface emitter: one under the centre
    // by default, one every `every` metres along the distance axis as far as the plot reaches
    // (0.3 m to the axis's end, the plot about 0.37 m to each side), and none when no
    // emitter lies in the view.
    void marksTheEmittersInTheView() {
        const auto dotsAbove = [](const EmitterMarks& marks) {
            OptionsGraph shown(false, false, 0.05f, 0.05f);
            shown.graph.setMaxX(0.3f);
            shown.graph.setEmitterDepth(0.0f);
            shown.graph.setEmitterMarks(marks);
            const QImage image = shown.drawn();
            const int ground = qRound(0.3 * image.height());
            int dots = 0; // dark runs just above the ground line, right of the depth labels
            bool dark = false;
            for (int x = image.width() / 6; x < image.width(); ++x) {
                const bool now = qGray(image.pixel(x, ground - 2)) < 100;
                dots += now && !dark ? 1 : 0;
                dark = now;
            }
            return dots;
        };
        QCOMPARE(dotsAbove({}), 1);
        QCOMPARE(dotsAbove({false, 0.0f}), 0);
        QCOMPARE(dotsAbove({true, 0.2f}), 3); // 0.4 m lies beyond the plot
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<GraphEllipse> m_graph;
};

QTEST_MAIN(TestGraphPicture)
#include "test_graph_picture.moc"
