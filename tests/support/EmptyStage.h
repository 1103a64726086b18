#pragma once

#include "support/Journey.h"
#include "ui/Root.h"
#include "ui/View.h"

/// A running client whose state is a blank view, for testing a piece on its own.
class EmptyStage : public Journey {
protected:
    void SetUp() override {
        launch();
        clearStage();
    }

    static void clearStage() {
        Root::Instance().registerState(StateId::RoomState, [] { return new View; });
        Root::switchState(StateId::RoomState);
    }
    [[nodiscard]] static View& stage() { return *Root::currentState(); }
};
