/*
 * Makes a small QML item warn in three ways beside one plain qWarning, and checks that only the
 * QML warnings are collected. A silent handler goes in first, since the collector has to hand back
 * to it when it ends.
 */
#include "sim/drive/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

TEST(QmlWarnings, KeepsWhatTheLooksWarnOfAndNothingElse) {
    // This test's own warnings are wanted, so none of them fails it.
    const QtMessageHandler failing = qInstallMessageHandler(quiet);
    std::optional<sim::QmlWarnings> warnings;
    warnings.emplace();
    {
        QQmlEngine engine;
        QQmlComponent look(&engine);
        // Evaluating nothing.there throws before console.warn is called, so the third warning is
        // the ReferenceError itself.
        look.setData(R"(
            import QtQuick
            Item {
                property real low: high + 1
                property real high: low + 1
                property string name: undefined
                Component.onCompleted: console.warn(nothing.there)
            })",
                     QUrl("qrc:/Warns.qml"));
        qWarning("A warning of the client's own");
        delete look.create();
    }
    const QStringList kept = warnings->take();
    const char* expected[] = {"Binding loop detected for property", "Unable to assign [undefined] to QString",
                              "ReferenceError: nothing is not defined"};
    for (const char* warning : expected)
        EXPECT_EQ(kept.filter(warning).size(), 1) << warning << '\n' << kept.join(u'\n').toStdString();
    EXPECT_THAT(kept.filter("client's own"), testing::IsEmpty());
    EXPECT_THAT(warnings->take(), testing::IsEmpty());

    warnings.reset();
    // qInstallMessageHandler returns the handler it replaces, so one call restores the failing one
    // and shows that quiet was back.
    EXPECT_EQ(qInstallMessageHandler(failing), quiet) << "the handler before is back";
}
