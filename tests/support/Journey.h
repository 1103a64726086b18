#pragma once

#include "sim/drive/Driver.h"
#include "support/Warnings.h"

#include <QTemporaryDir>

/// A test with a whole fresh client and a sandbox of its own. It fails on anything the sandbox did not expect.
class Journey : public testing::Test {
protected:
    /// Starts the sandbox and the stand-ins, so that a test can prepare them. `launch` and `signIn` do it if need be.
    /// Calling it again starts over with nothing stored.
    void prepare(sim::Options options = {.bonuses = false});
    /// Starts the client; a second time, on the same data.
    void launch(const QString& link = {});
    /// Puts a guest's file on the device, and makes it `me`.
    void giveGuestAccount(const QString& name = "Tess");
    /// Launches as a returning guest and runs until the lobby has settled.
    void signIn(const QString& link = {});
    void waitForLobby();

    /// Runs commands of the `--drive` language, one a line. A command that fails ends the test.
    void drive(const QString& script);
    [[nodiscard]] bool sees(const QString& target) { return driver().sees(target); }

    /// The parameters of each request with this command since the last `forgetSent`.
    [[nodiscard]] QList<QVariantMap> sent(const QString& command);
    /// Every frame since the last `forgetSent`, by its command or, when it has none, by its kind ("join").
    [[nodiscard]] QStringList sentCommands();
    void forgetSent();
    /// The form of each request to this endpoint.
    [[nodiscard]] QList<QMap<QString, QString>> posted(const QString& endpoint);

    [[nodiscard]] sim::Driver& driver();
    [[nodiscard]] sim::Simulator& simulator() { return driver().simulator(); }
    [[nodiscard]] sandbox::Sandbox& sandbox() { return *simulator().sandbox(); }

    void TearDown() override;

    sandbox::Credentials me;

private:
    const QList<QJsonObject>& frames();

    std::optional<QTemporaryDir> _data;
    std::optional<sim::Driver> _driver;
    QList<QJsonObject> _frames;
};
