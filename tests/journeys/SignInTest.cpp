#include "support/Journey.h"

using SignIn = Journey;

TEST_F(SignIn, Smoke) {
    signIn();
}
