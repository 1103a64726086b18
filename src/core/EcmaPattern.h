#pragma once

#include <QString>

#include <optional>

/// The banned-word list is written in the ECMAScript pattern dialect (without its unicode flag, with the rules
/// that browsers keep for old patterns). This rewrites a line into the dialect of Qt's engine so that, compiled
/// case-insensitive and with "." matching line breaks, it matches what the line matches under the flags global,
/// case-insensitive, dot-all and multi-line. Nothing when the line is no valid pattern of its dialect.
[[nodiscard]] std::optional<QString> fromEcmaScript(QStringView pattern);

/// The characters that the ECMAScript dialect counts as white space, as the inside of a character class.
extern const QString ECMA_WHITE_SPACE;
