#pragma once

#include "sandbox/accounts/Account.h"

namespace sandbox {

/// The players' accounts on disk. Without a folder it keeps nothing.
class AccountFile {
public:
    explicit AccountFile(const QString& folder);

    /// Throws std::runtime_error when the file is damaged.
    QList<Account> load();
    /// Writes only when something has changed.
    [[nodiscard]] bool save(const QList<Account*>& accounts);

private:
    QString _path;
    QByteArray _content;
};

} // namespace sandbox
