/*
 * Masks a chat line, then starts a rise with fade-in and a delayed sink with fade-out.
 */
#include "table/chat/SpeechBubble.h"

#include "services/Kernel.h"
#include "services/ProfanityUtil.h"

namespace {
constexpr double FADE_SECONDS = 0.4;
constexpr double STAY_SECONDS = 3;
constexpr double SINK_POINTS = 5;
} // namespace

void SpeechBubble::setText(const QString& text) {
    _text = ProfanityUtil::makeStringSafe(text);
    emit textChanged();
}

void SpeechBubble::say(const QString& text, double y) {
    // A tween left from the last line would still fade this one out before its time.
    Kernel::frameClock().stopTweensOf(this);
    setText(text);
    setOpacity(0);
    tween(this, FADE_SECONDS).to("opacity", 1).to("y", y).ease(Ease::InOut);
    tween(this, FADE_SECONDS).delay(STAY_SECONDS).to("opacity", 0).to("y", y + SINK_POINTS).ease(Ease::InOut);
}
