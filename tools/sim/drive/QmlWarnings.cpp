#include "sim/drive/QmlWarnings.h"

#include <QLoggingCategory>

#include <string_view>

namespace sim {
namespace {

QmlWarnings* watching = nullptr;
QtMessageHandler before = nullptr;

/// Qt gives the address of the look that went wrong as the message's file; a script's own warnings come as "js".
bool comesFromALook(const QMessageLogContext& context) {
    const std::string_view file = context.file ? context.file : "";
    const std::string_view category = context.category ? context.category : "";
    return file.starts_with("qrc:") || file.starts_with("file:") || category == "qml" || category == "js";
}

} // namespace

QmlWarnings::QmlWarnings() {
    watching = this;
    before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (watching && type != QtDebugMsg && type != QtInfoMsg && comesFromALook(context))
            watching->_warnings << message;
        before(type, context, message);
    });
}

QmlWarnings::~QmlWarnings() {
    qInstallMessageHandler(before);
    watching = nullptr;
}

} // namespace sim
