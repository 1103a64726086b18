#pragma once

#include <QString>

namespace CipherUtil {
/// Repeating-key XOR over 16-bit code units; applied twice it gives the text back. An empty key changes nothing.
[[nodiscard]] QString xorCipher(const QString& key, const QString& text);
} // namespace CipherUtil

namespace StringUtil {
/// Escapes every character that has a meaning in markup.
[[nodiscard]] QString stripHTML(QString value);
} // namespace StringUtil

namespace FormValidation {
[[nodiscard]] bool checkEmail(const QString& s);
[[nodiscard]] bool checkProvided(const QString& s);
} // namespace FormValidation
