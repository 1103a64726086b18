/*
 * Prepares the process before QGuiApplication is made, and installs the failing message handler
 * before any test runs.
 */
#include "sim/drive/Driver.h"
#include "support/Warnings.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    sim::Driver::prepareProcess();
    const QGuiApplication application(argc, argv);
    failTestsOnWarnings();
    return RUN_ALL_TESTS();
}
