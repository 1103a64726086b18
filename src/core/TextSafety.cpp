#include "core/TextSafety.h"

#include <QRegularExpression>

QString CipherUtil::xorCipher(const QString& key, const QString& text) {
    QString result = text;
    for (qsizetype i = 0; i < result.size() && !key.isEmpty(); ++i)
        result[i] = QChar(text[i].unicode() ^ key[i % key.size()].unicode());
    return result;
}

QString StringUtil::stripHTML(QString value) {
    // The ampersand goes first, or the other entities would be escaped again.
    return value.replace(u'&', "&amp;")
        .replace(u'<', "&lt;")
        .replace(u'>', "&gt;")
        .replace(u'"', "&quot;")
        .replace(u'\'', "&apos;")
        .replace(u'\\', "&#92;");
}

bool FormValidation::checkEmail(const QString& s) {
    // A label may itself hold dots, so one label stands for any number of them and nothing backtracks.
    static const QRegularExpression address(
        R"(\A[0-9a-zA-Z][-._a-zA-Z0-9]*@[0-9a-zA-Z][-._0-9a-zA-Z]*\.[a-zA-Z]{2,4}\z)");
    return address.match(s).hasMatch();
}

bool FormValidation::checkProvided(const QString& s) {
    return !s.isEmpty();
}
