#pragma once

#include <QList>
#include <QRegularExpression>

/// A list of patterns, and the masking of what they match.
class BannedWords {
public:
    /// One pattern a line, separated by CR LF. A line that is no valid pattern is skipped, with a debug line naming it.
    explicit BannedWords(const QString& list);

    /// Collapses white space, turns each match into as many "*" as its line has characters, and trims the result.
    [[nodiscard]] QString mask(QString text) const;

private:
    struct Word {
        QRegularExpression pattern;
        QString replacement;
    };
    QList<Word> _words;
};
