#pragma once

#include <QJsonObject>

class Popup_LuckyCode;

/// Puts the web server's verdict on a lucky code into words.
namespace LuckyCodeUtil {

struct Verdict {
    QString heading;
    QString message;
};

[[nodiscard]] Verdict describe(const QJsonObject& luckycode_response);
/// Opens the popup with the verdict. Null when there is no verdict.
Popup_LuckyCode* handleLuckyCode(const QJsonValue& luckycode_response);

} // namespace LuckyCodeUtil
