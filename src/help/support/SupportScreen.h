#pragma once

#include "ui/View.h"

/// The form with which a player reports a problem to the web server.
class SupportScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// A topic's position is what the server knows it by.
    Q_PROPERTY(QStringList topics READ topics CONSTANT)
    /// A form is sent once at most.
    Q_PROPERTY(bool submitted MEMBER _submitted NOTIFY submittedChanged)

public:
    [[nodiscard]] QStringList topics() const;

public slots:
    void send();

signals:
    /// The report was taken, or is not fit to be sent.
    void finished(const QString& header, const QString& text);
    void cancelled();
    void submittedChanged();

protected:
    void start() override;

private:
    void onReply(const HttpReply& reply);

    bool _submitted = false;
};
