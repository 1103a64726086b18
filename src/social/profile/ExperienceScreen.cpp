/*
 * Fills the captions from "rPD" and the hand tiles from "rXPS", two answers that may come in
 * either order. The tiles exist before anything is requested, and the statistics only edit them in
 * place. HAND_KINDS fixes both the order of the tiles and where each finds its figures.
 */
#include "social/profile/ExperienceScreen.h"

#include "core/Money.h"
#include "services/UsersData.h"

namespace {

/// A tile's picture, and where its two figures stand in the lists of "rXPS".
struct HandKind {
    const char* picture;
    int winsIndex;
    int xpIndex;
};

// The order here is the row order of the tiles, whereas the indices follow the server's lists: the
// flush, fifth here, reads wins at 10 and experience at 0. The six pocket tiles have their own
// wins but share experience entry 3.
constexpr HandKind HAND_KINDS[] = {
    {"experience_royal_flush", 13, 6},  {"experience_straight_flush", 12, 8}, {"experience_quads", 15, 1},
    {"experience_full_house", 14, 2},   {"experience_flush", 10, 0},          {"experience_straight", 11, 7},
    {"experience_sets", 9, 9},          {"experience_2_pairs", 8, 10},        {"experience_1_pair", 7, 5},
    {"experience_any_pockets", 6, 3},   {"experience_pocket_aces", 5, 3},     {"experience_pocket_kings", 4, 3},
    {"experience_pocket_queens", 3, 3}, {"experience_pocket_jacks", 2, 3},    {"experience_pocket_tens", 1, 3},
    {"experience_ace_king", 0, 4},
};

} // namespace

void ExperienceScreen::build() {
    // onStatistics() edits rows by number, so one row for each kind must be there first, in this
    // same order.
    for (const HandKind& kind : HAND_KINDS)
        _tiles.append({.picture = kind.picture});
    onMessage("rPD", &ExperienceScreen::onPlayer);
    onMessage("rXPS", &ExperienceScreen::onStatistics);
    sendToZone("gXPS", {{"id", dbid()}});
    sendToZone("gPD", {{"id", dbid()}});
}

void ExperienceScreen::onPlayer(const Fields& message) {
    const PlayerRecord player = PlayerRecord::read(message);
    // An "rPD" about another player must not overwrite this profile's captions.
    if (player.dbid != dbid())
        return;
    _total = Money::getShortenedXPString(Convert::orZero(player.experience));
    _level = player.levelSent;
    // The next level begins where the current one ends: a start of 1000 and a span of 500 give
    // 1500, which is then shortened for display.
    _nextLevelAt = Money::getShortenedXPString(Convert::orZero(player.levelStart + player.levelSpan));
    emit captionsChanged();
}

void ExperienceScreen::onStatistics(const Fields& message) {
    const Fields wins = message.split(2, u',');
    const Fields experience = message.split(3, u',');
    // The row counter moves in step with HAND_KINDS, matching the order in which build() appended
    // the tiles.
    for (int row = 0; const HandKind& kind : HAND_KINDS) {
        _tiles.edit(row++, [&](HandKindRecord& tile) {
            tile.wins = wins.integer(kind.winsIndex);
            tile.xp = experience.integer(kind.xpIndex);
        });
    }
}
