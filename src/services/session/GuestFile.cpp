#include "services/session/GuestFile.h"

#include "core/Convert.h"
#include "core/Log.h"
#include "platform/FileStore.h"
#include "platform/ProtectedStorage.h"
#include "services/Kernel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace GuestFile {
namespace {

const QString NAME = "user.txt";
/// Some key services report a locked key as missing, so a file that will not open may well open again later.
const QString UNOPENED = "user.unopened";
const QString REFUSED = "user.refused";

/// The text follows its length in bytes, as a big-endian 16-bit number.
constexpr qsizetype PREFIX_BYTES = 2;

std::optional<Credentials> parse(const QByteArray& content) {
    if (content.size() < PREFIX_BYTES)
        return std::nullopt;
    const auto document = QJsonDocument::fromJson(content.mid(PREFIX_BYTES, qFromBigEndian<quint16>(content.data())));
    if (!document.isObject())
        return std::nullopt;
    if (const QString ip = Convert::jsonText(document["ip"]); !ip.isEmpty() && ip != Config::get().SERVER_IP) {
        debugLog("3: the saved server address does not match");
        return std::nullopt;
    }
    return Credentials{Convert::jsonText(document["userId"]), Convert::jsonText(document["password"]),
                       document["isFacebook"].toBool()};
}

} // namespace

bool exists() {
    return Kernel::storage().exists(NAME);
}

void read(std::function<void(Outcome, const Credentials&)> done) {
    using Status = ProtectedStorage::Status;
    Kernel::protectedStorage().read(NAME, [done = std::move(done)](Status status, const QByteArray& content) {
        if (status == Status::Unavailable)
            return done(Outcome::Unavailable, {});
        if (const auto credentials = status == Status::Ok ? parse(content) : std::nullopt)
            return done(Outcome::Accepted, *credentials);
        // A file that stays where it is would be read again and again, so it is only refused once it has moved.
        if (Kernel::storage().setAside(NAME, status == Status::Unopenable ? UNOPENED : REFUSED).isEmpty())
            return done(Outcome::Unavailable, {});
        done(Outcome::Refused, {});
    });
}

void write(const Credentials& credentials, std::function<void(WriteResult)> done, bool keepOld) {
    const QJsonObject object{{"userId", credentials.userId},
                             {"password", credentials.password},
                             {"isFacebook", credentials.isFacebook},
                             {"ip", Config::get().SERVER_IP}};
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (text.size() > std::numeric_limits<quint16>::max())
        return done(WriteResult::Failed);
    QByteArray prefix(PREFIX_BYTES, '\0');
    qToBigEndian(static_cast<quint16>(text.size()), prefix.data());
    FileStore& files = Kernel::storage();
    const auto old = keepOld ? files.read(NAME) : std::nullopt;
    const QString copy = old ? files.unusedName(REFUSED) : QString();
    if (const WriteResult copied = old ? files.write(copy, *old) : WriteResult::Written; copied != WriteResult::Written)
        return done(copied);
    Kernel::protectedStorage().write(NAME, prefix + text, [old, copy, done = std::move(done)](WriteResult written) {
        // The copy is dropped only while the file itself still holds the same bytes.
        if (old && written != WriteResult::Written && Kernel::storage().read(NAME) == old)
            Kernel::storage().remove(copy);
        done(written);
    });
}

void leaveWith(const QString& accountId) {
    const auto before = Kernel::storage().read(NAME);
    if (!before)
        return;
    read([before, accountId](Outcome outcome, const Credentials& credentials) {
        // A file that changed meanwhile is a new guest's, and a refused one has been set aside by the read.
        FileStore& files = Kernel::storage();
        if (files.read(NAME) != before)
            return;
        if (outcome == Outcome::Accepted && credentials.userId == accountId)
            files.remove(NAME);
        else
            files.setAside(NAME, REFUSED);
    });
}

} // namespace GuestFile
