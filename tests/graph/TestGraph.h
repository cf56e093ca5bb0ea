/*
 * Declares the two groups of graph tests that one test program runs: the drawing steps, and the
 * control on real widgets. Qt Test finds tests through the meta-object, so a test runs if it is
 * declared under private slots, and the tests of a class run in the order given here. A slot whose
 * name ends in _data is not a test of its own; it fills the table for the test it is named after,
 * which then runs once for each row.
 */
#pragma once

#include <QObject>

// The drawing steps, checked on a recording surface.
class TestGraphDrawing : public QObject {
    Q_OBJECT
private slots:
    void fitsScalesToThePicture();
    void autoScales();
    void findsFirstWidestAndDeepest();
    void copiesOnlyTheCallerFields();
    // A data slot and its test are matched by name alone, so both must be renamed together.
    void refusesRecordCountsOutOfRange_data();
    void refusesRecordCountsOutOfRange();
    void refusesRangesWithoutScale_data();
    void refusesRangesWithoutScale();
    void drawsARecordWithoutWidthAsItsDepth();
    void drawsEllipsesAtWholeLineWidths();
    void runsTheStepsInOrder();
    void reportsTheFirstRefusedStep();
    void stepsRefuseOtherTargets_data();
    void stepsRefuseOtherTargets();
    void readsThePointerInMetres();
    void labelsTheDepthAxis_data();
    void labelsTheDepthAxis();
    void widerLabelsMoveTheDepthAxis();
    void labelsTheDistanceAxis();
    void paintsThePlainScene();
    void paintsTheGradientBands();
    void drawsTheSceneOnAPrinterPage();
    void laysOutTheLegend_data();
    void laysOutTheLegend();
};

// The control, its picture box and the printer surface, on real widgets.
class TestGraphControl : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheDefaults();
    void addsRecordsByCaseInsensitiveLabel();
    void keepsItsOwnCopies();
    void refusesDesignTimeWrites();
    void reportsPropertyChanges();
    void restoresAndSavesProperties();
    void formsNumbers_data();
    void formsNumbers();
    void roundsDrawWidths_data();
    void roundsDrawWidths();
    void drawsVerdanaWithTheEmbeddedFace();
    void drawsPrimitivesToThePixel();
    void fillsSolidBoxesLikeTheirOutlines_data();
    void fillsSolidBoxesLikeTheirOutlines();
    void batchesStrokesWithoutChangingThem();
    void measuresTextInEachFont();
    void drawsTextAsTheToolkitDoes_data();
    void drawsTextAsTheToolkitDoes();
    void paintsRecordingsIntoAnyRectangle();
    void paintsThePlainGraph();
    void paintsTheGradientGraph();
    void clipsEllipsesToTheFrame();
    void recordsTheDrawingAsVectors();
    void resizesProportionally_data();
    void resizesProportionally();
    void passesOverZeroSizes();
    void raisesPointerEvents();
    void raisesClickEvents();
    void raisesFocusLoss();
    void drawsOnAPrinterPainter();
};
