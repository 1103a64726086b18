/*
 * Turns accounts into a JSON array and back, and keeps that array in one file. Two eachField()
 * overloads name the saved fields, and toJson() and fromJson() walk them recursively, choosing by
 * type between records, lists, enums and plain values. load() remembers the bytes it read and
 * save() the bytes it wrote, so that an unchanged state costs no write. Call load() before the
 * first save(), or an existing file is replaced unread.
 */
#include "sandbox/accounts/AccountFile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace sandbox {
namespace {

// One list of the saved fields serves reading and writing.
void eachField(Message& message, auto visit) {
    visit("id", message.id);
    visit("type", message.type);
    visit("subject", message.subject);
    visit("text", message.text);
    visit("senderId", message.senderId);
}

// A field missing from this list is not saved. That holds for bot and dailyBonusOffered, which
// come back as false and 0. The keys are the file format, so renaming one loses the values stored
// under the old name.
void eachField(Account& account, auto visit) {
    visit("id", account.id);
    visit("name", account.name);
    visit("password", account.password);
    visit("socialId", account.socialId);
    visit("banned", account.banned);
    visit("chatBlocked", account.chatBlocked);
    visit("giftsBanned", account.giftsBanned);
    visit("created", account.created);
    visit("chips", account.chips);
    visit("experience", account.experience);
    visit("eliteExpiry", account.eliteExpiry);
    visit("dayPassExpiry", account.dayPassExpiry);
    visit("avatar", account.avatar);
    visit("flag", account.flag);
    visit("age", account.age);
    visit("gender", account.gender);
    visit("status", account.status);
    visit("city", account.city);
    visit("likes", account.likes);
    visit("highestChips", account.highestChips);
    visit("biggestPot", account.biggestPot);
    visit("handsPlayed", account.handsPlayed);
    visit("bestHandRank", account.bestHandRank);
    visit("headsUpWins", account.headsUpWins);
    visit("sitAndGoWins", account.sitAndGoWins);
    visit("wins", account.wins);
    visit("awards", account.awards);
    visit("buddies", account.buddies);
    visit("blocked", account.blocked);
    visit("inbox", account.inbox);
    visit("lastMessageId", account.lastMessageId);
    visit("mobileBonusDue", account.mobileBonusDue);
    visit("dailyBonusAt", account.dailyBonusAt);
    visit("daysInARow", account.daysInARow);
    visit("shootOutAt", account.shootOutAt);
    visit("shootOutsClaimed", account.shootOutsClaimed);
    visit("shootOutPrize", account.shootOutPrize);
    visit("usedCodes", account.usedCodes);
    visit("transactions", account.transactions);
}

template <class T>
concept Record = std::same_as<T, Account> || std::same_as<T, Message>;
// QString has a value_type too, but it is not a QList, so it counts as a plain value. A
// QStringList is a list.
template <class T>
concept List = std::same_as<T, QList<typename T::value_type>>;

// Takes a copy because eachField() wants an account or message it may change, while save() has
// only const ones.
template <class T>
QJsonValue toJson(T value) {
    if constexpr (Record<T>) {
        QJsonObject object;
        eachField(value, [&](const char* key, const auto& field) { object[key] = toJson(field); });
        return object;
    } else if constexpr (List<T>) {
        QJsonArray array;
        for (const auto& item : std::as_const(value))
            array.append(toJson(item));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored by number, so renumbering Award would change the meaning of saved
        // awards.
        return static_cast<int>(value);
    } else {
        return value;
    }
}

template <class T>
void fromJson(const QJsonValue& json, T& value) {
    if constexpr (Record<T>) {
        eachField(value, [&](const char* key, auto& field) { fromJson(json[key], field); });
    } else if constexpr (List<T>) {
        // Account starts with 16 zeros in wins; without clearing, the saved ones would be added
        // behind them.
        value.clear();
        for (const QJsonValue item : json.toArray())
            fromJson(item, value.emplaceBack());
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.toInt());
    } else {
        // A key that the file lacks yields an invalid variant and thus 0, false or an empty
        // string, not the member's own initial value: avatar becomes 0, not 1.
        value = json.toVariant().value<T>();
    }
}

} // namespace

AccountFile::AccountFile(const QString& folder) {
    // The path stays empty, which makes load() return no accounts and save() report success
    // without writing.
    if (folder.isEmpty())
        return;
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Cannot make the folder " + folder.toStdString());
    _path = folder + "/accounts.json";
}

QList<Account> AccountFile::load() {
    QFile file(_path);
    if (!file.exists())
        return {};
    // If the file exists but cannot be opened, the content stays empty, fails to parse and ends in
    // the same exception as damaged JSON.
    if (file.open(QIODevice::ReadOnly))
        _content = file.readAll();
    const QJsonDocument document = QJsonDocument::fromJson(_content);
    // Going on without them would overwrite the only copy of the accounts.
    if (!document.isArray())
        throw std::runtime_error("Cannot read the accounts in " + _path.toStdString());

    QList<Account> accounts;
    fromJson(document.array(), accounts);
    // Fills a short or absent list with zeros and cuts a long one, so every WinKind has its place.
    for (Account& account : accounts)
        account.wins.resize(Account::winKinds);
    return accounts;
}

bool AccountFile::save(const QList<Account*>& accounts) {
    if (_path.isEmpty())
        return true;
    QJsonArray array;
    for (const Account* account : accounts)
        array.append(toJson(*account));
    const QByteArray content = QJsonDocument(array).toJson();
    // QJsonObject keeps its keys sorted, so equal accounts in the same order give equal bytes.
    if (content == _content)
        return true;

    // QSaveFile writes to a temporary file and replaces the old one only in commit(). If any step
    // before that fails, the rest are skipped and the old accounts remain. Permissions are
    // narrowed before the content, which includes passwords, is written.
    QSaveFile file(_path);
    // Unbuffered: a buffered file fails only at its flush, which the commit does not hear of.
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(content) == content.size() && file.error() == QFileDevice::NoError && file.commit();
    // After a failure the old content is kept for comparison, so the next call tries again even if
    // nothing else has changed.
    if (saved)
        _content = content;
    return saved;
}

} // namespace sandbox
