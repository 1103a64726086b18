/*
 * Owns a test's client, sandbox and data folder, and reads back what the client sent. The driver
 * is made on first use, so a test can prepare the sandbox before it launches. Sent frames are
 * drained from the driver into one list, which the queries share until forgetSent empties it.
 * TearDown fails a test whose sandbox noted errors.
 */
#include "support/Journey.h"

#include "sim/drive/Script.h"
#include "ui/Root.h"

#include <QJsonDocument>

void Journey::prepare(sim::Options options) {
    // The old driver has to end before emplace deletes the folder that holds its data.
    TearDown();
    _frames.clear();
    me = {};
    options.dataDir = _data.emplace().path();
    _driver.emplace(options);
}

sim::Driver& Journey::driver() {
    if (!_driver)
        prepare();
    return *_driver;
}

void Journey::TearDown() {
    // The member is asked directly, since sandbox() would start a new driver just to check it.
    if (_driver) {
        EXPECT_THAT(sandbox().errors(), testing::IsEmpty());
    }
    _driver.reset();
}

void Journey::launch(const QString& link) {
    driver().launch(link);
}

// In the plain form of an earlier installation.
void Journey::giveGuestAccount(const QString& name) {
    me = sandbox().createGuest(name);
    const QByteArray text = QJsonDocument({{"userId", me.id}, {"password", me.password}, {"isFacebook", false}})
                                .toJson(QJsonDocument::Compact);
    // A zero byte and one byte of length go before the JSON, which therefore has to fit in 255
    // bytes.
    FileStore(simulator().storageDir()).write("user.txt", QByteArray(1, '\0') + static_cast<char>(text.size()) + text);
}

void Journey::signIn(const QString& link) {
    if (me.id.isEmpty())
        giveGuestAccount();
    launch(link);
    waitForLobby();
}

void Journey::waitForLobby() {
    if (!driver().advanceUntil([] { return Root::isCurrent(StateId::LobbyState); }))
        throw sim::DriveError("Never reached the lobby. On the screen:\n" + driver().texts().join(u'\n'));
    driver().advance(100);
}

void Journey::drive(const QString& script) {
    for (const QString& line : script.split(u'\n')) {
        for (const QString& printed : sim::runCommand(driver(), line))
            std::cout << printed.toStdString() << '\n';
    }
}

const QList<QJsonObject>& Journey::frames() {
    // The driver gives up its frames when they are taken, so without this list a second query
    // would miss them.
    return _frames << driver().takeSent();
}

void Journey::forgetSent() {
    // Drains the driver first, or frames already sent would turn up in the next query.
    frames();
    _frames.clear();
}

QList<QVariantMap> Journey::sent(const QString& command) {
    QList<QVariantMap> requests;
    for (const QJsonObject& frame : frames()) {
        if (frame["cmd"] == command)
            requests << frame["params"].toObject().toVariantMap();
        else if (frame["t"] == command)
            requests << frame.toVariantMap();
    }
    return requests;
}

QStringList Journey::sentCommands() {
    QStringList commands;
    for (const QJsonObject& frame : frames())
        commands << frame[frame.contains("cmd") ? "cmd" : "t"].toString();
    return commands;
}

QList<QMap<QString, QString>> Journey::posted(const QString& endpoint) {
    QList<QMap<QString, QString>> forms;
    for (const sandbox::WebRequest& request : sandbox().webRequests()) {
        if (request.path == endpoint)
            forms << request.form;
    }
    return forms;
}
