/*
 * Holds fixed tables of gifts, flags and awards, with a lookup for gifts that checks the range.
 * Because an id is a position, inserting, removing or reordering entries changes what the later
 * ids mean; a new entry at the end leaves the existing ids as they are.
 */
#pragma once

#include <QtGlobal>

#include <iterator>

/// What the house has on offer. The ids of gifts, flags and awards are their places in these lists, from 1.
namespace sandbox::catalogue {

constexpr int avatarCount = 16;

struct Gift {
    const char* type;
    const char* name;
    qint64 price;
};

// Beer is id 1, Rose, the ninth entry, is id 9, and Trophy is id 16.
inline constexpr Gift gifts[] = {
    {"DRINK", "Beer", 50},       {"DRINK", "Red Wine", 100}, {"DRINK", "Martini", 150},  {"DRINK", "Whisky", 200},
    {"DRINK", "Champagne", 500}, {"DRINK", "Coffee", 25},    {"DRINK", "Cocktail", 150}, {"DRINK", "Lemonade", 25},
    {"GIFT", "Rose", 100},       {"GIFT", "Cigar", 250},     {"GIFT", "Crown", 2500},    {"GIFT", "Diamond", 5000},
    {"GIFT", "Teddy Bear", 300}, {"GIFT", "Horseshoe", 400}, {"GIFT", "Shark", 750},     {"GIFT", "Trophy", 1000}};

/// Null for an id that is not on sale.
constexpr const Gift* gift(qint64 id) {
    // Id 16 reads gifts[15], while 0, negative ids and 17 give null. The range is tested before
    // the element is touched.
    return id >= 1 && id <= std::ssize(gifts) ? &gifts[id - 1] : nullptr;
}

inline constexpr const char* flags[] = {"United Kingdom", "France", "Germany",       "Italy",      "Spain",  "Ireland",
                                        "Netherlands",    "Sweden", "Norway",        "Poland",     "Greece", "Japan",
                                        "Brazil",         "Canada", "United States", "Switzerland"};

struct AwardText {
    const char* name;
    const char* description;
};

// By position, First Hand is award 1 and Generous is award 12.
inline constexpr AwardText awards[] = {
    {"First Hand", "Play your first hand"},
    {"First Win", "Win your first pot"},
    {"Straight", "Win with a straight"},
    {"Flush", "Win with a flush"},
    {"Full House", "Win with a full house"},
    {"Four of a Kind", "Win with four of a kind"},
    {"Royal Flush", "Win with a royal flush"},
    {"All In", "Put all your chips in the middle"},
    {"High Roller", "Win 10,000 chips in one hand"},
    {"Sit-and-Go Champion", "Win a sit-and-go"},
    {"Good Company", "Make a new buddy"},
    {"Generous", "Buy a drink or a gift"},
};

} // namespace sandbox::catalogue
