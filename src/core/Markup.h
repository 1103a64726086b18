#pragma once

#include <QString>

/// The little markup that the table's logs and the message reader show.
namespace Markup {

/// Keeps font colour, bold, underline, line breaks and links, and rewrites them in one known form.
/// Every other tag goes, so the result can load nothing.
[[nodiscard]] QString sanitize(const QString& markup);

/// What the markup reads as, without any tag: entities decoded, and a line break for each break or paragraph end.
[[nodiscard]] QString toPlainText(const QString& markup);

} // namespace Markup
