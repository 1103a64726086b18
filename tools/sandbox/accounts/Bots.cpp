/*
 * Builds a complete bot account from nothing but its number and the current time. The number picks
 * the id, the name and the avatar directly and also seeds a private random generator, from which
 * the profile and the playing record are drawn. Each draw advances that generator, so adding,
 * removing or moving one changes the values drawn after it.
 */
#include "sandbox/accounts/Bots.h"

#include "sandbox/world/Catalogue.h"

#include <random>

namespace sandbox {
namespace {

constexpr int firstBotId = 900'001;

constexpr const char* names[] = {
    "Marco",   "Ingrid", "Tariq",  "Sofia", "Declan", "Yuki",  "Bruno", "Clara",  "Viktor", "Amara",  "Felix", "Noor",
    "Oscar",   "Lucia",  "Henrik", "Maeve", "Rafael", "Zofia", "Jonas", "Elena",  "Kenji",  "Freya",  "Mateo", "Iris",
    "Stavros", "Nadia",  "Hugo",   "Greta", "Dario",  "Leila", "Anton", "Bianca", "Callum", "Delia",  "Emil",  "Farah",
    "Gustav",  "Hana",   "Ivo",    "Juno",  "Kasper", "Livia", "Milo",  "Nina",   "Otto",   "Paloma", "Quinn", "Rosa",
    "Silas",   "Thea",   "Ugo",    "Vera",  "Walt",   "Xenia", "Yann",  "Zara",   "Arlo",   "Britt",  "Cyrus", "Dagny"};
constexpr const char* suffixes[] = {"", "_K", "77", "_Ace", "21"};
constexpr const char* statuses[] = {"Feeling lucky", "On a heater", "Private", "Grinding"};
constexpr const char* cities[] = {"Lisbon", "Oslo", "Kyoto", "Dublin", "Turin", "Toronto"};
constexpr const char* pastimes[] = {"Sailing", "Jazz", "Chess", "Slow cooking", "Old films"};

} // namespace

Account makeBot(int index, qint64 now) {
    std::ranlux24_base generator(index + 1);
    // Gives 0 up to limit - 1 and divides by the limit, which therefore must not be 0.
    const auto below = [&](qsizetype limit) { return static_cast<int>(generator() % limit); };
    const auto oneOf = [&](const auto& texts) { return texts[below(std::ssize(texts))]; };

    Account bot;
    bot.bot = true;
    bot.id = QString::number(firstBotId + index);
    // The suffix changes once the 60 names are used up: bot 0 is Marco, bot 60 is Marco_K, and bot
    // 300 is Marco again.
    bot.name = QString(names[index % std::size(names)]) + suffixes[index / std::size(names) % std::size(suffixes)];
    bot.avatar = 1 + index % catalogue::avatarCount;
    bot.flag = 1 + below(std::ssize(catalogue::flags));
    bot.created = now - (30 + below(900)) * secondsPerDay;
    bot.age = 21 + below(45);
    bot.status = oneOf(statuses);
    bot.city = oneOf(cities);
    bot.likes = oneOf(pastimes);

    const int skill = 2 + below(60);
    // Chips grow with the square of skill: skill 10 and a factor of 20 give 50,000. The biggest
    // pot and the highest count derive from them, so the pot stays below the chips and the chips
    // below the highest.
    bot.chips = 25LL * skill * skill * (10 + below(30));
    bot.highestChips = bot.chips * (2 + below(3));
    bot.biggestPot = bot.chips / (2 + below(6));
    bot.handsPlayed = skill * (40 + below(80));
    bot.experience = bot.handsPlayed * 7;
    bot.bestHandRank = 7 + below(2);
    bot.headsUpWins = below(skill * 4);
    bot.sitAndGoWins = below(skill);
    for (int& count : bot.wins)
        count = below(skill);
    bot.awards = {Award::FirstHand, Award::FirstWin, Award::Straight, Award::Flush, Award::FullHouse, Award::AllIn};
    if (below(4) == 0)
        bot.addVip(1 + below(3), 0, now);
    return bot;
}

} // namespace sandbox
