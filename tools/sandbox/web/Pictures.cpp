/*
 * Maps request paths to image files and avatar addresses to avatar numbers. Both directions share
 * the families, each a path prefix with a range of numbers, and the pattern for social pictures.
 * Both try the social pattern first; picture then searches all families, while avatarAt accepts
 * only the two of avatars.
 */
#include "sandbox/web/Endpoints.h"
#include "sandbox/world/Catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace sandbox::web {
namespace {

struct Family {
    const char* prefix;
    int first;
    int last;
};

constexpr Family smallAvatars = {"images/guest_avatars/100/avatar_", 1, catalogue::avatarCount};
constexpr Family largeAvatars = {"images/guest_avatars/200/avatar_", 1, catalogue::avatarCount};
// A profile asks for flag 0 until it knows the player's.
constexpr Family families[] = {smallAvatars,
                               largeAvatars,
                               {"images/gifts/gift_", 1, std::size(catalogue::gifts)},
                               {"images/flags/", 0, std::size(catalogue::flags)},
                               {"images/awards/client/", 1, std::size(catalogue::awards)}};

QString pathOf(const Family& family, int number) {
    return family.prefix + QString::number(number) + ".png";
}

// A path counts only if it is one that we would write ourselves, so none can lead out of the folder.
std::optional<int> numberIn(const Family& family, const QString& path) {
    // Comparing whole paths means that avatar_01.png does not count as number 1.
    for (int number = family.first; number <= family.last; ++number)
        if (path == pathOf(family, number))
            return number;
    return std::nullopt;
}

std::optional<int> socialPictureOwner(const QString& path) {
    // Nine digits at most keep the number within an int.
    static const QRegularExpression pattern(R"(\Asocial/(\d{1,9})/picture\z)");
    const QRegularExpressionMatch match = pattern.match(path);
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

Reply file(const World& world, const QString& path) {
    QFile png(world.options.picturesDir + '/' + path);
    // A valid path whose image cannot be opened still gets a reply, unlike an unknown path, for
    // which picture returns nothing.
    if (!png.open(QIODevice::ReadOnly))
        return {{}, "text/plain", 404};
    return {png.readAll(), "image/png"};
}

} // namespace

std::optional<Reply> picture(const World& world, const QString& path) {
    // The remainder plus 1 lies between 1 and avatarCount, so the same owner gets the same avatar
    // on every request.
    if (const auto owner = socialPictureOwner(path))
        return file(world, pathOf(largeAvatars, 1 + *owner % catalogue::avatarCount));
    for (const Family& family : families)
        if (numberIn(family, path))
            return file(world, path);
    return std::nullopt;
}

int avatarAt(const QString& address) {
    // The path of an address starts with a slash, which the families' prefixes lack.
    const QString path = QUrl(address).path().mid(1);
    if (socialPictureOwner(path))
        return 0;
    for (const Family& family : {smallAvatars, largeAvatars})
        if (const auto number = numberIn(family, path))
            return *number;
    throw Violation{"the address is not that of an avatar"};
}

} // namespace sandbox::web
