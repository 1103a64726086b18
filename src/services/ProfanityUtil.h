#pragma once

#include "core/BannedWords.h"
#include "core/Singleton.h"

#include <QObject>

#include <optional>

/// Masks banned words, once their list has come from the web server.
class ProfanityUtil : public QObject, public Singleton<ProfanityUtil> {
public:
    /// Starts the download. A failure leaves masking off for the run.
    static void init(const QString& badwordListUrl, const QString& key = {});
    /// The text unchanged until the list is in.
    [[nodiscard]] static QString makeStringSafe(const QString& inputString);

private:
    std::optional<BannedWords> _words;
};
