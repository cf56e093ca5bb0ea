/*
 * Runs both test classes in one process and returns their summed failures, zero meaning success.
 */
#include "tests/graph/TestGraph.h"

#include <QApplication>
#include <QtTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestGraphDrawing drawing;
    TestGraphControl control;
    int failures = QTest::qExec(&drawing, argc, argv);
    failures += QTest::qExec(&control, argc, argv);
    return failures;
}
