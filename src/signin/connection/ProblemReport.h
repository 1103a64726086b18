#pragma once

#include "platform/HttpClient.h"
#include "services/session/SessionFailure.h"

struct DeviceInfo;

/// What "Send Report" posts: the failure and a description of the device.
[[nodiscard]] Form problemReport(const SessionFailure& failure, const QString& userDBID, const DeviceInfo& device);
