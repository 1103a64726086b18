#pragma once

#include "ui/View.h"

/// Keeps a sign-in step from waiting for ever. An answer that does not come in time, or a connection that is lost
/// meanwhile, ends on the general error screen.
class ServerWait : public View {
public:
    /// `onGiveUp` is told when the wait has failed or the server has ended the session.
    explicit ServerWait(Callback onGiveUp) : _onGiveUp(std::move(onGiveUp)) {}

    /// Starts the time limit afresh. `what` names the answer in a problem report.
    void expect(const QString& what);
    /// Stops the time limit; a lost connection still counts.
    void relax() { _limit.stop(); }
    void fail(const QString& message);

protected:
    void build() override;

private:
    void giveUp();

    Callback _onGiveUp;
    Timer _limit;
};
