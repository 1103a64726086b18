/*
 * Builds the form that reports a sign-in problem. The failure and the facts about the device
 * become lines of one description, joined by HTML breaks, and the user's id goes in a field of its
 * own.
 */
#include "signin/connection/ProblemReport.h"

#include "core/Convert.h"
#include "platform/Device.h"

namespace {

const QString SIGN_IN_TOPIC = "-2";
const QString LINE_END = "<br/>\n";

QString processSupport(const DeviceInfo& device) {
    if (device.supports32Bit)
        return device.supports64Bit ? "64-bit" : "32-bit only";
    return device.supports64Bit ? "64-bit only" : " less than 32-bit";
}

} // namespace

Form problemReport(const SessionFailure& failure, const QString& userDBID, const DeviceInfo& device) {
    QStringList lines{failure.code + u':' + failure.message};
    // The hardware details are optional: the description has eleven lines with them and five
    // without.
    if (const auto& hardware = device.hardware) {
        lines << QStringList{"OS: Android",
                             "Manufacturer: " + hardware->manufacturer,
                             "Brand: " + hardware->brand,
                             "Product: " + hardware->product,
                             "Model: " + hardware->model,
                             "Device: " + hardware->device};
    }
    lines << device.os + ":: " + device.manufacturer + ":: " + device.runtimeVersion;
    lines << device.cpuArchitecture + ":: " + processSupport(device);
    // A screen of 1080 by 1920 pixels at 420 dpi gives "1080X1920@420DPI".
    lines << QString("%1X%2@%3DPI").arg(device.screenPixels.width()).arg(device.screenPixels.height()).arg(device.dpi);
    lines << device.language;

    // The join puts breaks only between lines, so the last line gets its own.
    return {{"type", SIGN_IN_TOPIC},
            {"game_id", ""},
            {"user_dbid", userDBID},
            {"user_email", ""},
            {"description", lines.join(LINE_END) + LINE_END},
            {"offendingID", ""}};
}
