#pragma once

#include "core/Singleton.h"
#include "platform/HttpClient.h"

#include <QSet>

/// Redeems the lucky codes of launch links. The daily bonus is asked for once that is over, so the popups take turns.
class InvokeHandler : public QObject, public Singleton<InvokeHandler> {
public:
    InvokeHandler() : Singleton("Invoke Handler has a private constructor, please use get Instance instead") {}

    [[nodiscard]] static InvokeHandler& instance() { return Instance(); }
    /// The codes of "any://?luckycode=A&luckycode=B", exactly as they are written.
    [[nodiscard]] static QStringList codesIn(const QString& link);

    /// The arguments of an invoke event: none, or a link. Each link counts once in a run.
    void handleEvent(const QStringList& arguments);

private:
    void onReply(const HttpReply& reply);

    QSet<QString> _handledLinks;
};
