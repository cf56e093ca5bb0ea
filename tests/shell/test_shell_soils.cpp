// The user's own soils in the program: a soil computed through the picker's "New Soil..."
// dialog, listed, drawn and exported like a bundled soil and removed again; each soil's model
// named on the picker's rows and the soil label, and the dialog's choice of it computed; every
// field's checks; a layered soil built from listed soils, its layers' checks and their lines in the
// picker; an own soil edited (a window showing it drawn anew), duplicated, exported and
// imported through the picker's Own Soils menu, a taken name asking for another; the
// dialog's curves of the typed parameters; Cancel and closing while the soil computes store
// nothing; an unfit own-soils
// database is told once and the program goes on with the bundled soils.
#include "data/SimulationControls.h"
#include "data/WindowControls.h"
#include "data/clsBusinessLayer.h"
#include "graph/GraphEllipse.h"
#include "output/basExport.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/StatusText.h"
#include "shell/ElidedTextTips.h"
#include "shell/OwnSoilsNotices.h"
#include "shell/SoilComputation.h"
#include "shell/SoilCurvesView.h"
#include "shell/SoilProfileEditor.h"
#include "shell/basGlobals.h"
#include "shell/basMDIMain.h"
#include "shell/frmMDIMain.h"
#include "shell/frmMain.h"
#include "shell/frmNewSoil.h"
#include "soils/OwnSoilAddition.h"
#include "soils/OwnSoilsStore.h"
#include "soils/SoilFile.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/OwnSoils.h"
#include "tests/support/WhenModal.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {

template <typename Control> Control* child(QWidget* parent, const QString& name) {
    auto* control = parent->findChild<Control*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

void type(QWidget* dialog, const QString& field, const QString& text) {
    child<QLineEdit>(dialog, field)->setText(text);
}

void click(QWidget* window, const QString& button) {
    child<QPushButton>(window, button)->click();
}

// A soil that passes every check: the loam's class from its composition, the class's values.
void fillInALoam(QWidget* dialog, const QString& name) {
    type(dialog, "txtName", name);
    type(dialog, "txtSand", "40");
    type(dialog, "txtSilt", "40");
    type(dialog, "txtClay", "20");
    click(dialog, "cmdUseClass");
}

// The rows of the graph's picture in the grey of an interface line, across the plot's middle.
int greyRows(const GraphEllipse* graph) {
    QImage image(graph->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    graph->Image().play(&painter);
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += image.pixelColor(int(0.6 * image.width()), y) == QColor(96, 96, 96);
    return rows;
}

void choose(QWidget* dialog, const QString& combo, const QString& soil) {
    auto* list = child<QComboBox>(dialog, combo);
    list->setCurrentIndex(list->findText(soil));
    if (list->currentText() != soil)
        qFatal("no soil %s in %s", qPrintable(soil), qPrintable(combo));
}

QStringList itemsOf(QWidget* dialog, const QString& combo) {
    auto* list = child<QComboBox>(dialog, combo);
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// The layers as "soil@top", the top as typed (the first layer's is not read).
void fillInLayers(QWidget* dialog, const QStringList& layers) {
    child<QGroupBox>(dialog, "fraLayers")->setChecked(true);
    QList<SoilProfileEditor::Layer> soils;
    for (const QString& layer : layers)
        soils.append({layer.section('@', 0, 0), 0.0});
    child<SoilProfileEditor>(dialog, "ctlProfile")->setLayers(soils);
    for (qsizetype i = 1; i < layers.size(); ++i)
        type(dialog, QString("txtLayerTop%1").arg(i + 1), layers[i].section('@', 1));
}

QStringList rowsOf(QWidget* picker) {
    auto* list = child<QTreeWidget>(picker, "lvSoil");
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0);
    return rows;
}

void selectRow(QWidget* picker, const QString& name) {
    auto* list = child<QTreeWidget>(picker, "lvSoil");
    list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
}

void trigger(QWidget* window, const QString& action) {
    child<QAction>(window, action)->trigger();
}

// Answers the next name prompt with the name (its question kept), then, while names remain,
// the message that refuses it (its text kept) and the prompt again.
void answerNamePrompts(QStringList names, QStringList* refusals, QStringList* prompts = nullptr) {
    whenModal<QInputDialog>([names, refusals, prompts](QInputDialog* prompt) mutable {
        if (prompts)
            *prompts << prompt->labelText();
        prompt->setTextValue(names.takeFirst());
        if (!names.isEmpty())
            whenModal<QMessageBox>([names, refusals, prompts](QMessageBox* box) {
                *refusals << box->text();
                box->accept();
                answerNamePrompts(names, refusals, prompts);
            });
        prompt->accept();
    });
}

void answerFileDialog(const QString& file) {
    whenModal<QFileDialog>([file](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The graph's records, as drawn: their labels and sizes.
struct Drawing {
    QStringList labels;
    QList<double> sizes;

    void add(const GraphEllipse* graph) {
        for (const clsData& record : graph->Ellipses()) {
            labels << record.label;
            sizes << record.Radius1 << record.zplus << record.zminus;
        }
    }
    // The same records, their sizes the same to the tenth of a millimetre they are stored in.
    bool sameAs(const Drawing& other) const {
        if (labels != other.labels || sizes.size() != other.sizes.size())
            return false;
        for (qsizetype i = 0; i < sizes.size(); ++i)
            if (std::abs(sizes[i] - other.sizes[i]) > 1.01e-4)
                return false;
        return true;
    }
};

} // namespace

class TestShellSoils : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<BundledCopy> m_bundled;
    std::unique_ptr<frmMDIMain> m_frame;

    void startProgram(int flowRates = 1, int hours = 1) {
        m_frame.reset();
        m_bundled = std::make_unique<BundledCopy>(flowRates, hours);
        QCOMPARE(m_bundled->error(), QString());
        setProgramFolder(m_bundled->folder());
        intSimWindowCount = 0;
        m_frame = std::make_unique<frmMDIMain>();
        QCOMPARE(InitMainFrame(m_frame.get()), QString());
        m_frame->resize(1000, 800);
        m_frame->show();
    }
    frmMain* openWindow() {
        QString key;
        ignoreStatus(NewSimulationWindow(m_frame.get(), key));
        auto* window = qobject_cast<frmMain*>(colSimWindows.Item(key));
        m_frame->showSimulationWindow(window);
        return window;
    }
    static QLabel* soilLabel(frmMain* window) {
        return WindowControls::require(window, SimulationControls::SoilLabel);
    }
    static void chooseSoil(frmMain* window, const QString& name) {
        whenModal<QWidget>([name](QWidget* picker) {
            selectRow(picker, name);
            click(picker, "cmdReturn");
        });
        QCOMPARE(window->SelectSoilType(), QString());
    }
    static Drawing drawnCases(frmMain* window) {
        Drawing records;
        for (const auto& placement :
             {SimulationControls::SurfaceOption, SimulationControls::BuriedOption})
            for (const auto& water :
                 {SimulationControls::DryOption, SimulationControls::MoistOption,
                  SimulationControls::WetOption}) {
                WindowControls::require(window, placement)->setChecked(true);
                WindowControls::require(window, water)->setChecked(true);
                [&] { QCOMPARE(window->UpdateGraph(), QString()); }();
                records.add(window->graph());
            }
        return records;
    }
    // Adds an own soil without computing it.
    void addOwnSoil(const QString& name) {
        OwnSoilsStore store = OwnSoilsStore::ofProgram();
        store.add(syntheticBuild(ownLoam(name), OwnSoilAddition::layoutFor(store.bundled())));
    }

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        OwnSoilsNotices::install();
    }
    void cleanup() {
        SoilComputation::instance().stop(); // a failed test's computation ends here
        m_frame.reset();
        setProgramFolder(QString());
        m_bundled.reset();
    }

    // New Soil... computes the soil; it is listed last and selected, may be removed, is drawn
    // like the bundled loam whose parameters it has, and every window's list holds it.
    void addsASoilAndDrawsItLikeABundledOne() {
        startProgram();
        frmMain* window = openWindow();
        frmMain* other = openWindow();
        QStringList rows;
        QString selected;
        bool removable = false;
        QString parameter;
        whenModal<QWidget>([&](QWidget* picker) {
            whenModal<frmNewSoil>([&](frmNewSoil* dialog) {
                fillInALoam(dialog, "Field 7 loam");
                parameter = child<QLineEdit>(dialog, "txtThetaR")->text();
                click(dialog, "cmdCompute");
            });
            click(picker, "cmdNewSoil");
            rows = rowsOf(picker);
            selected = child<QTreeWidget>(picker, "lvSoil")->currentItem()->text(0);
            removable = child<QPushButton>(picker, "cmdRemoveSoil")->isEnabled();
            click(picker, "cmdReturn");
        });
        QCOMPARE(window->SelectSoilType(), QString());
        QCOMPARE(parameter, QString("0.078"));
        QCOMPARE(rows.size(), 13);
        QCOMPARE(rows.last(), QString("Field 7 loam"));
        QCOMPARE(selected, QString("Field 7 loam"));
        QVERIFY(removable);
        QCOMPARE(soilLabel(window)->text(), QString("Field 7 loam"));
        QCOMPARE(WindowControls::tag(soilLabel(window)), QString("1001"));
        const Drawing own = drawnCases(window);
        QCOMPARE(own.labels.size(), 6);
        chooseSoil(other, "Loam");
        QCOMPARE(WindowControls::tag(soilLabel(other)), QString("4"));
        QVERIFY(drawnCases(other).sameAs(own));
        QCOMPARE(window->graph()->SoilType(), QString("Field 7 loam"));
    }

    // Each soil's model is named where the soil is chosen, on the picker's rows and on the
    // window's soil label: the standard functions for the loam, the air-entry head for the
    // clay. The new-soil dialog follows the rule for the typed n until the user chooses a
    // model; the chosen one is stored with the soil and computed: the loam with the air-entry
    // head is drawn otherwise than the bundled loam.
    void namesEachSoilsModelAndComputesTheChosenOne() {
        const QString standard = "Model: standard van Genuchten-Mualem functions (van Genuchten "
                                 "1980; Mualem 1976)";
        const QString airEntry = "Model: van Genuchten-Mualem functions with an air-entry head "
                                 "of -2 cm (Vogel, van Genuchten and Cislerova 2001; Ippisch, "
                                 "Vogel and Bastian 2006)";
        startProgram();
        frmMain* window = openWindow();
        QStringList followed;
        QMap<QString, QString> tips;
        whenModal<QWidget>([&](QWidget* picker) {
            whenModal<frmNewSoil>([&](frmNewSoil* dialog) {
                auto* model = child<QComboBox>(dialog, "cmbModel");
                fillInALoam(dialog, "Field 7 loam");
                followed << model->currentText();
                type(dialog, "txtN", "1.2");
                followed << model->currentText();
                type(dialog, "txtN", "1.56");
                followed << model->currentText();
                model->setCurrentIndex(1);
                emit model->activated(1); // as the user chooses it
                type(dialog, "txtN", "1.6");
                type(dialog, "txtN", "1.56");
                followed << model->currentText();
                click(dialog, "cmdCompute");
            });
            click(picker, "cmdNewSoil");
            auto* list = child<QTreeWidget>(picker, "lvSoil");
            for (const char* soil : {"Loam", "Clay", "Field 7 loam"})
                tips[soil] = list->findItems(soil, Qt::MatchExactly).value(0)->toolTip(2);
            click(picker, "cmdReturn");
        });
        QCOMPARE(window->SelectSoilType(), QString());
        QCOMPARE(followed, QStringList({"Standard functions", "Air-entry head of -2 cm",
                                        "Standard functions", "Air-entry head of -2 cm"}));
        QCOMPARE(tips["Loam"], standard);
        QCOMPARE(tips["Clay"], airEntry);
        QCOMPARE(tips["Field 7 loam"], airEntry);
        QCOMPARE(OwnSoilsStore::ofProgram().soil("Field 7 loam").record.airEntryHead,
                 std::optional(-2.0));
        const auto labelTip = [](frmMain* shown) {
            QLabel* label = soilLabel(shown);
            QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(label, &hover);
            return label->toolTip();
        };
        QCOMPARE(labelTip(window), "Double Click to Select Soil Type\n" + airEntry);
        const Drawing own = drawnCases(window);
        chooseSoil(window, "Loam");
        QCOMPARE(labelTip(window), "Double Click to Select Soil Type\n" + standard);
        QVERIFY(!drawnCases(window).sameAs(own));
    }

    void exportsAnOwnSoilsRows() {
        startProgram();
        addOwnSoil("Orchard");
        frmMain* window = openWindow();
        chooseSoil(window, "Orchard");
        QCOMPARE(window->UpdateGraph(), QString());
        const QString file = m_bundled->folder() + "/orchard.dat";
        whenModal<QFileDialog>([file](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QCOMPARE(ExportSimulationData({window}, nullptr), QString());
        const QList<QByteArray> lines = linesOf(readAll(file));
        QVERIFY2(lines.contains("SoilType: Orchard\r\n"), readAll(file).constData());
        // The synthetic soil's surface row of hour 1 at the first flow rate: z, then r.
        QVERIFY(lines.contains("1,0.02,0.01\r\n"));
    }

    // Removing an own soil takes it out of the list; a window that showed it goes back to
    // the first soil and draws it. Bundled soils cannot be removed.
    void removesAnOwnSoil() {
        startProgram();
        addOwnSoil("Orchard");
        frmMain* window = openWindow();
        chooseSoil(window, "Orchard");
        QCOMPARE(window->UpdateGraph(), QString());
        bool bundledRemovable = true;
        QStringList rows;
        QString question;
        whenModal<QWidget>([&](QWidget* picker) {
            selectRow(picker, "Loam");
            bundledRemovable = child<QPushButton>(picker, "cmdRemoveSoil")->isEnabled();
            selectRow(picker, "Orchard");
            whenModal<QMessageBox>([&question](QMessageBox* box) {
                question = box->text();
                box->button(QMessageBox::Yes)->click();
            });
            click(picker, "cmdRemoveSoil");
            rows = rowsOf(picker);
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(window->SelectSoilType(), QString());
        QVERIFY(!bundledRemovable);
        QVERIFY2(question.contains("'Orchard'"), qPrintable(question));
        QCOMPARE(rows.size(), 12);
        QVERIFY(!rows.contains("Orchard"));
        QCOMPARE(soilLabel(window)->text(), QString("Sand"));
        QCOMPARE(WindowControls::tag(soilLabel(window)), QString("1"));
        QCOMPARE(window->graph()->SoilType(), QString("Sand"));
        QCOMPARE(OwnSoilsStore::ofProgram().list().size(), size_t(0));
    }

    // Another program removes the window's own soil and adds one: the new soil gets a number
    // of its own, and the window's next drawing says that its soil is gone and shows the
    // first soil, as after a removal in the program.
    void aSoilRemovedByAnotherProgramIsToldAndLeft() {
        startProgram();
        addOwnSoil("Victim");
        frmMain* window = openWindow();
        chooseSoil(window, "Victim");
        QCOMPARE(window->UpdateGraph(), QString());
        OwnSoilsStore::ofProgram().remove("Victim");
        addOwnSoil("Other");
        QCOMPARE(OwnSoilsStore::ofProgram().list().front().number, qint64(1002));
        QString message;
        whenModal<QMessageBox>([&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        QCOMPARE(window->UpdateGraph(), QString());
        QCOMPARE(message, QString("The soil 'Victim' is no longer in the own soils database. "
                                  "The window shows 'Sand' instead."));
        QCOMPARE(soilLabel(window)->text(), QString("Sand"));
        QCOMPARE(WindowControls::tag(soilLabel(window)), QString("1"));
        QCOMPARE(window->graph()->SoilType(), QString("Sand"));
    }

    // With Layers ticked, New Soil... computes a soil of listed soils' layers (a bundled one
    // and a soil of one's own under the surface soil, whose texture and clay it takes): the
    // picker lists it last, selected, with a line for every layer under its row that cannot
    // be chosen, and the window draws it otherwise than the uniform surface soil. A layered
    // soil is no layer of another.
    void computesALayeredSoilFromListedSoils() {
        startProgram();
        addOwnSoil("Orchard");
        frmMain* window = openWindow();
        frmMain* other = openWindow();
        QStringList rows, lines;
        QString selected, classification, texture, clay, afterClick, modelTip;
        bool parametersEnabled = true, stillOpen = false;
        int bundledLines = -1;
        whenModal<QWidget>([&](QWidget* picker) {
            whenModal<frmNewSoil>([&](frmNewSoil* dialog) {
                type(dialog, "txtName", "Loam over sand");
                child<QGroupBox>(dialog, "fraLayers")->setChecked(true);
                choose(dialog, "cmbLayerSoil1", "Loam");
                click(dialog, "cmdAddLayer");
                choose(dialog, "cmbLayerSoil2", "Sand");
                type(dialog, "txtLayerTop2", "0.05");
                click(dialog, "cmdAddLayer");
                choose(dialog, "cmbLayerSoil3", "Orchard");
                type(dialog, "txtLayerTop3", "0.6");
                parametersEnabled = child<QGroupBox>(dialog, "fraParameters")->isEnabled();
                texture = child<QLineEdit>(dialog, "txtTexture")->text();
                clay = child<QLineEdit>(dialog, "txtClay")->text();
                click(dialog, "cmdCompute");
            });
            click(picker, "cmdNewSoil");
            rows = rowsOf(picker);
            auto* list = child<QTreeWidget>(picker, "lvSoil");
            QTreeWidgetItem* row = list->currentItem();
            selected = row->text(0);
            classification = row->text(3);
            modelTip = row->toolTip(0);
            for (int i = 0; i < row->childCount(); ++i)
                lines << row->child(i)->text(0);
            bundledLines = list->findItems("Loam", Qt::MatchExactly).value(0)->childCount();
            // A click on a layer's line chooses nothing; a double-click returns its soil.
            selectRow(picker, "Sand");
            list->scrollToItem(row->child(2));
            const QPoint layer = list->visualItemRect(row->child(1)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, layer);
            afterClick = list->currentItem()->text(0);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, layer);
            stillOpen = picker->isVisible();
            if (stillOpen)
                QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(window->SelectSoilType(), QString());
        QVERIFY(!parametersEnabled);
        QCOMPARE(texture, QString("Medium"));
        QCOMPARE(clay, QString("18"));
        QCOMPARE(rows.size(), 14);
        QCOMPARE(rows.last(), QString("Loam over sand"));
        QCOMPARE(selected, QString("Loam over sand"));
        QCOMPARE(classification, QString("layers: Loam from 0 m, Sand from 0.05 m, Orchard from "
                                         "0.6 m"));
        QCOMPARE(lines, (QStringList{"Layer 1, 0 to 0.05 m: Loam\nθr 0.078, θs 0.43, α 0.036 "
                                     "1/cm, n 1.56, Ks 24.96 cm/day",
                                     "Layer 2, 0.05 to 0.6 m: Sand\nθr 0.045, θs 0.43, α 0.145 "
                                     "1/cm, n 2.68, Ks 712.8 cm/day",
                                     "Layer 3, below 0.6 m: Orchard\nθr 0.078, θs 0.43, α 0.036 "
                                     "1/cm, n 1.56, Ks 24.96 cm/day"}));
        const QString standard = "standard van Genuchten-Mualem functions (van Genuchten 1980; "
                                 "Mualem 1976)";
        QCOMPARE(modelTip, "Model of each layer:\nLayer 1, Loam: " + standard +
                               "\nLayer 2, Sand: " + standard + "\nLayer 3, Orchard: " + standard);
        QCOMPARE(bundledLines, 0);
        QCOMPARE(afterClick, QString("Sand"));
        QVERIFY(!stillOpen);
        const OwnSoil stored = OwnSoilsStore::ofProgram().list().back();
        QCOMPARE(stored.record.surfaceSoil, QString("Loam"));
        QCOMPARE(stored.record.airEntryHead, std::nullopt); // its layers follow the rule
        QCOMPARE(stored.record.layers.size(), size_t(2));
        QCOMPARE(stored.record.layers[1].top, 60.0);
        QCOMPARE(soilLabel(window)->text(), QString("Loam over sand"));
        chooseSoil(other, "Loam");
        QVERIFY(!drawnCases(window).sameAs(drawnCases(other)));

        frmNewSoil again;
        again.Load();
        QVERIFY(itemsOf(&again, "cmbLayerSoil1").contains("Orchard"));
        QVERIFY(!itemsOf(&again, "cmbLayerSoil1").contains("Loam over sand"));
    }

    // A simulation window showing a layered own soil marks its interfaces with a thin grey line
    // and the layer's name, as scenario windows do; a uniform soil shows none.
    void layeredOwnSoilMarksItsInterfaces() {
        startProgram();
        SoilRecord layered = ownLoam("Loam over sand");
        layered.surfaceSoil = "Loam";
        layered.layers = {{"Sand", {0.045, 0.43, 0.145, 2.68, 712.8 / 24}, 10}};
        OwnSoilsStore store = OwnSoilsStore::ofProgram();
        store.add(syntheticBuild(layered, OwnSoilAddition::layoutFor(store.bundled())));
        addOwnSoil("Orchard");
        frmMain* window = openWindow();
        chooseSoil(window, "Loam over sand");
        QCOMPARE(window->UpdateGraph(), QString());
        const std::vector<SoilInterface>& marked = window->graph()->interfaces();
        QCOMPARE(marked.size(), size_t(1));
        QCOMPARE(marked.front().name, QString("Sand"));
        QCOMPARE(marked.front().depth, 0.1f);
        QCOMPARE(greyRows(window->graph()), 1);
        chooseSoil(window, "Orchard");
        QCOMPARE(window->UpdateGraph(), QString());
        QVERIFY(window->graph()->interfaces().empty());
        QCOMPARE(greyRows(window->graph()), 0);
    }

    // Layers are added below the last, four at most, and taken out with the places of those
    // below following; each keeps its soil and its top as typed.
    void editsLayers() {
        startProgram();
        frmNewSoil dialog;
        dialog.Load();
        child<QGroupBox>(&dialog, "fraLayers")->setChecked(true);
        for (int added = 0; added < 3; ++added)
            click(&dialog, "cmdAddLayer");
        auto* add = child<QPushButton>(&dialog, "cmdAddLayer");
        QVERIFY(!add->isEnabled());
        QCOMPARE(child<QLineEdit>(&dialog, "txtLayerTop4")->text(), QString("0.9"));
        choose(&dialog, "cmbLayerSoil3", "Clay");
        type(&dialog, "txtLayerTop3", "0.45");
        click(&dialog, "cmdRemoveLayer2");
        auto* editor = child<SoilProfileEditor>(&dialog, "ctlProfile");
        QCOMPARE(editor->layerCount(), 3);
        QVERIFY(add->isEnabled());
        QCOMPARE(child<QComboBox>(&dialog, "cmbLayerSoil2")->currentText(), QString("Clay"));
        QCOMPARE(child<QLineEdit>(&dialog, "txtLayerTop2")->text(), QString("0.45"));
        QCOMPARE(child<QLineEdit>(&dialog, "txtLayerTop3")->text(), QString("0.9"));
        QVERIFY(!child<QLineEdit>(&dialog, "txtLayerTop1")->isEnabled());
        const SoilProfileEditor::Checked profile = editor->checked();
        QCOMPARE(profile.problem, QString());
        QCOMPARE(profile.surface.name, QString("Sand"));
        QCOMPARE(profile.below.size(), size_t(2));
        QCOMPARE(profile.below[0].name, QString("Clay"));
        QCOMPARE(profile.below[0].top, 45.0);
    }

    // A profile that cannot be is refused at Compute, before anything computes, by a message
    // naming the layer; the layer's field takes the focus.
    void refusesBadLayers_data() {
        QTest::addColumn<QStringList>("layers");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("depths not increasing")
            << QStringList{"Loam", "Sand@0.5", "Clay@0.3"}
            << "Layer 3 (Clay): its top at 0.3 m is not below the top of the layer above it, "
               "0.5 m."
            << "txtLayerTop3";
        QTest::newRow("two tops at one depth")
            << QStringList{"Loam", "Sand@0.4", "Clay@0.4"}
            << "Layer 3 (Clay): its top at 0.4 m is not below the top of the layer above it, "
               "0.4 m."
            << "txtLayerTop3";
        QTest::newRow("a top at the surface") << QStringList{"Loam", "Sand@0"}
                                              << "Layer 2 (Sand): its top at 0 m is not below "
                                                 "the surface."
                                              << "txtLayerTop2";
        QTest::newRow("a top above the surface") << QStringList{"Loam", "Sand@-0.2"}
                                                 << "Layer 2 (Sand): its top at -0.2 m is not "
                                                    "below the surface."
                                                 << "txtLayerTop2";
        QTest::newRow("a top at the bottom of the domain")
            << QStringList{"Loam", "Sand@0.3", "Clay@5"}
            << "Layer 3 (Clay): its top at 5 m lies below the domain, 5 m deep."
            << "txtLayerTop3";
        QTest::newRow("a top that is no number")
            << QStringList{"Loam", "Sand@0,3"}
            << "Layer 2 (Sand): its top \"0,3\" is not a number of metres; numbers are "
               "written like 0.036 or 3.6e-2."
            << "txtLayerTop2";
        QTest::newRow("a soil not listed")
            << QStringList{"Loam", "Peat@0.3"} << "Layer 2 (Peat): no such soil is listed."
            << "cmbLayerSoil2";
        QTest::newRow("five layers")
            << QStringList{"Loam", "Sand@0.2", "Clay@0.4", "Silt@0.6", "Loam@0.8"}
            << "Layer 5 (Loam): a soil profile has at most 4 layers."
            << "cmdRemoveLayer5";
        QTest::newRow("one layer") << QStringList{"Loam"}
                                   << "A layered soil needs a second layer: add one, or untick "
                                      "Layers for a soil of one layer."
                                   << "cmdAddLayer";
    }
    void refusesBadLayers() {
        QFETCH(QStringList, layers);
        QFETCH(QString, message);
        QFETCH(QString, field);
        startProgram();
        frmNewSoil dialog;
        dialog.Load();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        type(&dialog, "txtName", "Layered");
        fillInLayers(&dialog, layers);
        QString told;
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        click(&dialog, "cmdCompute");
        QCOMPARE(told, message);
        QCOMPARE(dialog.focusWidget()->objectName(), field);
        QVERIFY(!child<QPushButton>(&dialog, "cmdCancel")->isEnabled());
        QVERIFY(!QFile::exists(m_bundled->ownPath()));
    }

    // Edit recomputes the own soil under its number; a window that shows it draws the new
    // rows at once, under the name as edited.
    void editsAnOwnSoilAndItsWindowsDrawItAnew() {
        startProgram();
        addOwnSoil("Orchard");
        frmMain* window = openWindow();
        frmMain* other = openWindow();
        chooseSoil(window, "Orchard");
        QCOMPARE(window->UpdateGraph(), QString());
        Drawing before;
        before.add(window->graph());
        QString title, name, n;
        bool curves = false;
        whenModal<QWidget>([&](QWidget* picker) {
            selectRow(picker, "Orchard");
            whenModal<frmNewSoil>([&](frmNewSoil* dialog) {
                title = dialog->windowTitle();
                name = child<QLineEdit>(dialog, "txtName")->text();
                n = child<QLineEdit>(dialog, "txtN")->text();
                curves = child<SoilCurvesView>(dialog, "picCurves")->hasCurves();
                type(dialog, "txtName", "Orchard (limed)");
                type(dialog, "txtN", "1.6");
                click(dialog, "cmdCompute");
            });
            trigger(picker, "mnuEditSoil");
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(other->SelectSoilType(), QString());
        QCOMPARE(title, QString("Edit Soil"));
        QCOMPARE(name, QString("Orchard"));
        QCOMPARE(n, QString("1.56"));
        QVERIFY(curves);
        const std::vector<OwnSoil> soils = OwnSoilsStore::ofProgram().list();
        QCOMPARE(soils.size(), size_t(1));
        QCOMPARE(soils.front().number, qint64(1001));
        QCOMPARE(soils.front().record.parameters.n, 1.6);
        QCOMPARE(soilLabel(window)->text(), QString("Orchard (limed)"));
        QCOMPARE(window->graph()->SoilType(), QString("Orchard (limed)"));
        Drawing after;
        after.add(window->graph());
        QCOMPARE(after.labels, before.labels);
        QVERIFY(!after.sameAs(before)); // the solver's rows, not the synthetic ones
    }

    // A layered soil opens in the editor with its profile: Layers ticked, its layers listed.
    void editsALayeredSoilWithItsProfile() {
        startProgram();
        OwnSoilsStore store = OwnSoilsStore::ofProgram();
        SoilRecord layered = ownLoam("Loam over sand");
        layered.surfaceSoil = "Loam";
        layered.layers = {{"Sand", store.bundled().soil("Sand")->parameters, 30.0}};
        store.add(syntheticBuild(layered, OwnSoilAddition::layoutFor(store.bundled())));
        frmMain* window = openWindow();
        bool ticked = false;
        int layers = 0;
        QString surface, below, top;
        whenModal<QWidget>([&](QWidget* picker) {
            selectRow(picker, "Loam over sand");
            whenModal<frmNewSoil>([&](frmNewSoil* dialog) {
                ticked = child<QGroupBox>(dialog, "fraLayers")->isChecked();
                layers = child<SoilProfileEditor>(dialog, "ctlProfile")->layerCount();
                surface = child<QComboBox>(dialog, "cmbLayerSoil1")->currentText();
                below = child<QComboBox>(dialog, "cmbLayerSoil2")->currentText();
                top = child<QLineEdit>(dialog, "txtLayerTop2")->text();
                click(dialog, "cmdClose");
            });
            trigger(picker, "mnuEditSoil");
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(window->SelectSoilType(), QString());
        QVERIFY(ticked);
        QCOMPARE(layers, 2);
        QCOMPARE(surface, QString("Loam"));
        QCOMPARE(below, QString("Sand"));
        QCOMPARE(top, QString("0.3"));
    }

    // Duplicate, Export and Import from the picker: a taken name is told and asked again; the
    // imported soil carries the exported one's rows.
    void duplicatesExportsAndImportsThroughThePicker() {
        startProgram();
        addOwnSoil("Orchard");
        frmMain* window = openWindow();
        const QString file = m_bundled->folder() + "/orchard" + SoilFile::suffix();
        QStringList refusals, told, rows;
        QStringList prompts;
        whenModal<QWidget>([&](QWidget* picker) {
            selectRow(picker, "Orchard");
            answerNamePrompts({"orchard", "Orchard 2"}, &refusals);
            trigger(picker, "mnuDuplicateSoil");
            answerFileDialog(file);
            whenModal<QMessageBox>([&told](QMessageBox* box) {
                told << box->text();
                box->accept();
            });
            trigger(picker, "mnuExportSoil");
            answerFileDialog(file);
            answerNamePrompts({"Sand", "Orchard (Anna)"}, &refusals, &prompts);
            trigger(picker, "mnuImportSoil");
            rows = rowsOf(picker);
            click(picker, "cmdReturn");
        });
        QCOMPARE(window->SelectSoilType(), QString());
        QCOMPARE(refusals, (QStringList{"The name 'Orchard' is that of an own soil already.",
                                        "The name 'Sand' is that of a bundled soil."}));
        QCOMPARE(prompts.size(), 2);
        QCOMPARE(prompts.first(), QString("The name 'Orchard 2' is that of an own soil already.\n"
                                          "Name of the imported soil:"));
        // The copy is selected, and exported; its file's name is taken on import.
        QCOMPARE(told,
                 QStringList{QString("The soil 'Orchard 2' was exported to '%1'.").arg(file)});
        QCOMPARE(rows.mid(12), (QStringList{"Orchard", "Orchard 2", "Orchard (Anna)"}));
        QCOMPARE(soilLabel(window)->text(), QString("Orchard (Anna)"));
        QCOMPARE(WindowControls::tag(soilLabel(window)), QString("1003"));
        const Drawing imported = drawnCases(window);
        chooseSoil(window, "Orchard");
        QVERIFY(drawnCases(window).sameAs(imported));
    }

    // The curves follow the parameters as typed, and only valid whole values draw them: the
    // retention curve from θs near saturation down towards θr, the conductivity from Ks down,
    // where the plots' axes put them.
    void drawsTheCurvesOfValidParameters_data() {
        QTest::addColumn<QString>("thetaS");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("valid") << "0.43" << true;
        QTest::newRow("comma in the C locale") << "0,43" << false;
        QTest::newRow("out of range") << "0.9" << false;
        QTest::newRow("below θr") << "0.05" << false;
        QTest::newRow("empty") << "" << false;
    }
    void drawsTheCurvesOfValidParameters() {
        QFETCH(QString, thetaS);
        QFETCH(bool, drawn);
        startProgram();
        frmNewSoil dialog;
        dialog.Load();
        auto* view = child<SoilCurvesView>(&dialog, "picCurves");
        QVERIFY(!view->hasCurves());
        for (const auto& [field, text] : {std::pair{"txtThetaR", "0.078"},
                                          {"txtAlpha", "0.036"},
                                          {"txtN", "1.56"},
                                          {"txtKs", "24.96"}})
            type(&dialog, field, text);
        type(&dialog, "txtThetaS", thetaS);
        QCOMPARE(view->hasCurves(), drawn);
        if (!drawn)
            return;
        const QImage picture = view->grab().toImage(); // laid out in the dialog, then drawn
        const QRectF top = view->retentionPlot(), bottom = view->conductivityPlot();
        const QPolygonF theta = view->retentionLine(), k = view->conductivityLine();
        const auto level = [](const QRectF& plot, double fraction) {
            return plot.bottom() - plot.height() * fraction;
        };
        QCOMPARE(theta.first().x(), top.left());
        QCOMPARE(theta.last().x(), top.right());
        QVERIFY(std::abs(theta.first().y() - level(top, 0.43 / 0.5)) < 0.5);
        QVERIFY(std::abs(theta.last().y() - level(top, 0.078 / 0.5)) < 2);
        QCOMPARE(view->topDecade(), 2);
        // Near saturation K is below Ks, by less than a decade.
        const double ks = level(bottom, (std::log10(24.96) + 8) / 10);
        QVERIFY(k.first().y() >= ks && k.first().y() < ks + bottom.height() / 10);
        for (qsizetype i = 1; i < theta.size(); ++i)
            QVERIFY(theta[i].y() >= theta[i - 1].y() && k[i].y() >= k[i - 1].y());
        QVERIFY(k.last().y() > bottom.bottom()); // below ten decades under Ks at 10⁵ cm
        // Drawn where the lines say: each curve's colour at the point of |h| = 100 cm.
        QCOMPARE(picture.size(), view->size());
        const qsizetype at = theta.size() / 2;
        for (const auto& [line, colour] : {std::pair{theta, SoilCurvesView::RetentionColour},
                                           std::pair{k, SoilCurvesView::ConductivityColour}}) {
            bool found = false; // the line is smoothed: a pixel near its colour, on the line
            for (int dy = -2; dy <= 2 && !found; ++dy) {
                const QColor pixel =
                    picture.pixelColor(qRound(line[at].x()), qRound(line[at].y()) + dy);
                const QColor wanted = QColor::fromRgb(colour);
                found = std::abs(pixel.red() - wanted.red()) +
                            std::abs(pixel.green() - wanted.green()) +
                            std::abs(pixel.blue() - wanted.blue()) <
                        60;
            }
            QVERIFY2(found, qPrintable(QString::number(colour, 16)));
        }
    }

    // Each field's check, at Compute: the message names the field, and nothing computes.
    void checksEachField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "txtName"
                                 << ""
                                 << "The soil needs a name.";
        QTest::newRow("a bundled soil's name") << "txtName"
                                               << "silt loam"
                                               << "The name 'Silt Loam' is that of a bundled soil.";
        QTest::newRow("no clay") << "txtClay"
                                 << ""
                                 << "Clay (%) must be a number";
        QTest::newRow("clay above 100") << "txtClay"
                                        << "101"
                                        << "Clay (%) must be a number";
        QTest::newRow("sand without silt") << "txtSilt"
                                           << ""
                                           << "Give both sand and silt";
        QTest::newRow("contents not summing to 100") << "txtSand"
                                                     << "50"
                                                     << "Sand, silt and clay (%) must sum to 100.";
        QTest::newRow("θr at 1") << "txtThetaR"
                                 << "1"
                                 << "θr (residual water content) must be a number from 0 to "
                                    "0.25.";
        QTest::newRow("θs below its range") << "txtThetaS"
                                            << "0.15"
                                            << "θs (saturated water content) must be a number "
                                               "from 0.2 to 0.7.";
        QTest::newRow("θs 0") << "txtThetaS"
                              << "0"
                              << "θs (saturated water content) must";
        QTest::newRow("α 0") << "txtAlpha"
                             << "0"
                             << "α (1/cm) must be a number from 0.001 to 0.5.";
        QTest::newRow("α a point") << "txtAlpha"
                                   << "."
                                   << "α (1/cm) must be";
        QTest::newRow("n 1") << "txtN"
                             << "1"
                             << "n must be a number from 1.05 to 8.";
        QTest::newRow("Ks 0") << "txtKs"
                              << "0"
                              << "Ks (cm/day) must be a number from 0.1 to 5000.";
    }
    void checksEachField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        startProgram();
        frmNewSoil dialog;
        dialog.Load();
        dialog.show();
        fillInALoam(&dialog, "Field 7 loam");
        type(&dialog, field, text);
        QString told;
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        click(&dialog, "cmdCompute");
        QVERIFY2(told.contains(message), qPrintable(told));
        QVERIFY(!child<QPushButton>(&dialog, "cmdCancel")->isEnabled());
        QVERIFY(!QFile::exists(m_bundled->ownPath()));
    }

    // A number is read whole in the user's locale and never changed: one the locale writes
    // computes with its value, any other is refused at Compute with the field and its range,
    // and is told as soon as the field is left.
    void readsTypedNumbersWhole_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<double>("stored"); // 0: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("C scientific") << "C"
                                      << "3.6e-2" << 0.036 << "";
        QTest::newRow("C comma")
            << "C"
            << "0,036" << 0.0
            << "α (1/cm) must be a number from 0.001 to 0.5. \"0,036\" is not one";
        QTest::newRow("C negative")
            << "C"
            << "-3" << 0.0 << "α (1/cm) must be a number from 0.001 to 0.5.";
        QTest::newRow("de_DE comma") << "de_DE"
                                     << "0,036" << 0.036 << "";
        QTest::newRow("de_DE point")
            << "de_DE"
            << "0.036" << 0.0 << "\"0.036\" is not one: numbers are written like 0,036";
    }
    void readsTypedNumbersWhole() {
        QFETCH(QString, locale);
        QFETCH(QString, alpha);
        QFETCH(double, stored);
        QFETCH(QString, message);
        startProgram();
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        frmNewSoil dialog;
        dialog.Load();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        fillInALoam(&dialog, "Typed");
        auto* field = child<QLineEdit>(&dialog, "txtAlpha");
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, alpha);
        child<QLineEdit>(&dialog, "txtN")->setFocus(); // leaves the field
        QCOMPARE(field->text(), alpha);
        if (stored > 0) {
            click(&dialog, "cmdCompute");
        } else {
            QString told;
            whenModal<QMessageBox>([&told](QMessageBox* box) {
                told = box->text();
                box->accept();
            });
            click(&dialog, "cmdCompute");
            QVERIFY2(told.contains(message), qPrintable(told));
            const QString checkLine = child<QLabel>(&dialog, "lblCheck")->text();
            QVERIFY2(checkLine.contains(message), qPrintable(checkLine));
            QVERIFY(!child<QPushButton>(&dialog, "cmdCancel")->isEnabled());
            QCOMPARE(field->text(), alpha);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), 60000);
        const std::vector<OwnSoil> own = OwnSoilsStore::ofProgram().list();
        QCOMPARE(own.size(), size_t(1));
        QCOMPARE(own.front().record.parameters.alpha, stored);
    }

    // Values valid but unusual for a soil ask first: No goes back to the field, Yes computes.
    void asksBeforeComputingUnusualValues_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("α") << "txtAlpha"
                           << "0.4"
                           << "α (1/cm) of 0.4 is above 0.3";
        QTest::newRow("n") << "txtN"
                           << "4.5"
                           << "n of 4.5 is above 4";
        QTest::newRow("Ks") << "txtKs"
                            << "3000"
                            << "Ks (cm/day) of 3000 is above 2000";
    }
    void asksBeforeComputingUnusualValues() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        startProgram();
        frmNewSoil dialog;
        dialog.Load();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        fillInALoam(&dialog, "Unusual");
        type(&dialog, field, text);
        QString asked;
        whenModal<QMessageBox>([&asked](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
        });
        click(&dialog, "cmdCompute");
        QVERIFY2(asked.contains(named) && asked.endsWith("Continue anyway?"), qPrintable(asked));
        QCOMPARE(dialog.focusWidget(), child<QLineEdit>(&dialog, field));
        QVERIFY(!child<QPushButton>(&dialog, "cmdCancel")->isEnabled());
        if (field != "txtAlpha")
            return; // Yes goes on alike for every field: one computes
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        click(&dialog, "cmdCompute");
        QVERIFY(child<QPushButton>(&dialog, "cmdCancel")->isEnabled());
        click(&dialog, "cmdCancel");
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(&dialog, "cmdCompute")->isEnabled(), 60000);
    }

    // The name field counts characters as the store does, with the same rule: a name the store
    // takes passes when the field is left, one it refuses is told in the same words.
    void countsTheNameAsTheStoreDoes_data() { addNameLengthRows(); }
    void countsTheNameAsTheStoreDoes() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        startProgram();
        frmNewSoil dialog;
        dialog.Load();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* field = child<QLineEdit>(&dialog, "txtName");
        field->setFocus();
        QGuiApplication::clipboard()->setText(name);
        QTest::keySequence(field, QKeySequence::Paste);
        child<QLineEdit>(&dialog, "txtTexture")->setFocus(); // leaves the field
        QCOMPARE(field->text(), name);
        QCOMPARE(child<QLabel>(&dialog, "lblCheck")->text(), message);
    }

    // A name over 50 characters stays as typed and is refused; the picker shows a long name
    // whole in the tooltip of its shortened row.
    void refusesALongNameAndShowsLongNamesWhole() {
        startProgram();
        frmNewSoil dialog;
        dialog.Load();
        fillInALoam(&dialog, "");
        auto* name = child<QLineEdit>(&dialog, "txtName");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        name->setFocus();
        QTest::keyClicks(name, QString(51, 'x'));
        child<QLineEdit>(&dialog, "txtTexture")->setFocus(); // leaves the field
        QCOMPARE(name->text().size(), 51);
        QCOMPARE(child<QLabel>(&dialog, "lblCheck")->text(),
                 QString("The name may have at most 50 characters; this one has 51."));
        QString told;
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        click(&dialog, "cmdCompute");
        QCOMPARE(told, QString("The name may have at most 50 characters; this one has 51."));
        QCOMPARE(name->text().size(), 51);

        const QString longName = QString("Terrace 4 ") + QString(40, 'w');
        addOwnSoil(longName);
        frmMain* window = openWindow();
        QString narrowTip, wideTip, shortTip;
        whenModal<QWidget>([&](QWidget* picker) {
            auto* list = child<QTreeWidget>(picker, "lvSoil");
            const auto tipOf = [list](const QString& soil) {
                QTreeWidgetItem* row = list->findItems(soil, Qt::MatchExactly).value(0);
                list->scrollToItem(row);
                const QPoint nameCell(list->columnViewportPosition(0) + 5,
                                      list->visualItemRect(row).center().y());
                return ElidedTextTips::elidedText(list, nameCell);
            };
            list->setColumnWidth(0, 120); // the name shortened
            narrowTip = tipOf(longName);
            shortTip = tipOf("Sand");
            list->setColumnWidth(0, 2000); // shown whole
            wideTip = tipOf(longName);
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(window->SelectSoilType(), QString());
        QCOMPARE(narrowTip, longName);
        QCOMPARE(shortTip, QString());
        QCOMPARE(wideTip, QString());
    }

    // Cancel stops the computation while the dialog stays usable, and stores nothing.
    void cancelInTheDialogStoresNothing() {
        startProgram(5, 48);
        addOwnSoil("Kept");
        const QByteArray before = readAll(m_bundled->ownPath());
        frmNewSoil dialog;
        dialog.Load();
        dialog.show();
        fillInALoam(&dialog, "Stopped");
        click(&dialog, "cmdCompute");
        auto* progress = child<QProgressBar>(&dialog, "prgCompute");
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 60000); // the window keeps going
        click(&dialog, "cmdCancel");
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&dialog, "lblProgress")->text(),
                                  QString("Cancelled: nothing was stored."), 60000);
        QVERIFY(child<QPushButton>(&dialog, "cmdCompute")->isEnabled());
        QVERIFY(dialog.isVisible());
        QCOMPARE(readAll(m_bundled->ownPath()), before);
    }

    // Closing the dialog lets the soil compute on: the status bar shows it, the program's
    // commands work meanwhile, and once stored the user is told and every list has it.
    // What the dialog and the status bar say of a computation: no time left before a case is
    // measured, and that the soil is stored once every case is computed (the time left has
    // nothing more to say then, however long storing takes).
    void tellsHowFarTheComputationIs_data() {
        QTest::addColumn<int>("done");
        QTest::addColumn<double>("secondsLeft"); // below 0: none yet
        QTest::addColumn<QString>("text");
        QTest::newRow("none measured")
            << 0 << -1.0 << "Computing 30 cases; estimating the time left...";
        QTest::newRow("measured") << 12 << 32.4 << "12 of 30 cases computed, about 32 s left";
        QTest::newRow("long") << 5 << 200.0 << "5 of 30 cases computed, about 3 min left";
        QTest::newRow("all computed") << 30 << 0.0 << "All 30 cases computed; storing the soil...";
    }
    void tellsHowFarTheComputationIs() {
        QFETCH(int, done);
        QFETCH(double, secondsLeft);
        QFETCH(QString, text);
        OwnSoilAddition::Progress progress;
        progress.cases = 30;
        progress.casesDone = done;
        if (secondsLeft >= 0)
            progress.secondsLeft = secondsLeft;
        QCOMPARE(SoilComputation::describe(progress), text);
    }

    void goesOnInTheBackgroundWhenTheDialogIsClosed() {
        startProgram(2, 4);
        frmMain* window = openWindow();
        QWidget* panel = child<QWidget>(m_frame.get(), "sbrSoilComputation");
        bool panelDuringPicker = false;
        whenModal<QWidget>([&](QWidget* picker) {
            whenModal<frmNewSoil>([&](frmNewSoil* dialog) {
                fillInALoam(dialog, "Background loam");
                click(dialog, "cmdCompute");
                QVERIFY(!panel->isVisibleTo(m_frame.get())); // the dialog shows it
                click(dialog, "cmdClose");
            });
            click(picker, "cmdNewSoil");
            panelDuringPicker = panel->isVisibleTo(m_frame.get());
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        MessageRecorder recorder;
        QCOMPARE(window->SelectSoilType(), QString());
        QVERIFY(panelDuringPicker);
        QVERIFY(SoilComputation::instance().isRunning());
        QVERIFY(
            child<QLabel>(m_frame.get(), "lblComputation")->text().startsWith("Background loam: "));
        m_frame->menuItem("mnuNew")->trigger(); // a command while the soil computes
        QCOMPARE(colSimWindows.windows().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!SoilComputation::instance().isRunning(), 100000);
        QVERIFY(!panel->isVisibleTo(m_frame.get()));
        QCOMPARE(recorder.messages(),
                 QList<QString>{"The soil 'Background loam' is computed and stored: every "
                                "window's soil list has it."});
        QCOMPARE(OwnSoilsStore::ofProgram().list().size(), size_t(1));
        chooseSoil(window, "Background loam");
        QCOMPARE(soilLabel(window)->text(), QString("Background loam"));
    }

    // Cancel in the status bar stops a computation that goes on without its dialog; a dialog
    // opened meanwhile shows it. Nothing is stored and nothing is told.
    void cancelsFromTheStatusBar() {
        startProgram(5, 48);
        addOwnSoil("Kept");
        const QByteArray before = readAll(m_bundled->ownPath());
        {
            frmNewSoil dialog;
            dialog.Load();
            dialog.show();
            fillInALoam(&dialog, "Stopped");
            click(&dialog, "cmdCompute");
            click(&dialog, "cmdClose");
        }
        QWidget* panel = child<QWidget>(m_frame.get(), "sbrSoilComputation");
        QVERIFY(panel->isVisibleTo(m_frame.get()));
        {
            frmNewSoil again;
            again.Load();
            again.show();
            QVERIFY(!child<QPushButton>(&again, "cmdCompute")->isEnabled());
            QVERIFY(child<QPushButton>(&again, "cmdCancel")->isEnabled());
            QVERIFY(!panel->isVisibleTo(m_frame.get()));
        }
        QVERIFY(panel->isVisibleTo(m_frame.get()));
        MessageRecorder recorder;
        click(m_frame.get(), "cmdCancelComputation");
        QTRY_VERIFY_WITH_TIMEOUT(!SoilComputation::instance().isRunning(), 60000);
        QVERIFY(!panel->isVisibleTo(m_frame.get()));
        QCOMPARE(recorder.messages(), QList<QString>());
        QCOMPARE(readAll(m_bundled->ownPath()), before);
    }

    // Closing the program while a soil computes asks: No keeps it running, Yes stops it and
    // stores nothing.
    void closingTheProgramWhileComputingAsks() {
        startProgram(5, 48);
        {
            frmNewSoil dialog;
            dialog.Load();
            dialog.show();
            fillInALoam(&dialog, "Unfinished");
            click(&dialog, "cmdCompute");
            click(&dialog, "cmdClose");
        }
        QString asked;
        whenModal<QMessageBox>([&asked](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!m_frame->close());
        QVERIFY2(asked.contains("'Unfinished' is still being computed"), qPrintable(asked));
        QVERIFY(m_frame->isVisible());
        QVERIFY(SoilComputation::instance().isRunning());
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QVERIFY(m_frame->close());
        QVERIFY(!SoilComputation::instance().isRunning());
        QVERIFY(!QFile::exists(m_bundled->ownPath()));
    }

    // A damaged own-soils database is told once, by name; the windows list the bundled soils
    // and a new soil is refused without touching the file.
    void aDamagedDatabaseIsToldOnceAndLeftAsItWas() {
        startProgram();
        writeAll(m_bundled->ownPath(), "not an own soils database");
        MessageRecorder recorder;
        frmMain* window = openWindow();
        openWindow();
        QStringList rows;
        whenModal<QWidget>([&](QWidget* picker) {
            rows = rowsOf(picker);
            whenModal<frmNewSoil>([&](frmNewSoil* dialog) {
                fillInALoam(dialog, "Field 7 loam");
                click(dialog, "cmdCompute");
                dialog->reject();
            });
            click(picker, "cmdNewSoil");
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(window->SelectSoilType(), QString());
        // The notice of the first look at the file, then the refusal of the new soil.
        const QList<QString>& told = recorder.messages();
        QCOMPARE(told.size(), 2);
        QVERIFY2(told[0].contains("cannot be read") && told[0].contains(m_bundled->ownPath()),
                 qPrintable(told[0]));
        QVERIFY2(told[1].contains("not an SQLite database") &&
                     told[1].contains(m_bundled->ownPath()),
                 qPrintable(told[1]));
        QCOMPARE(rows.size(), 12);
        QCOMPARE(readAll(m_bundled->ownPath()), QByteArray("not an own soils database"));
    }
};

QTEST_MAIN(TestShellSoils)
#include "test_shell_soils.moc"
