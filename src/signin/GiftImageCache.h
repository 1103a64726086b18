#pragma once

#include "core/Fields.h"

/// Enqueues the texture "gift_<id>" of each catalogue record: from the copy on the device while that is as new as
/// the catalogue says, otherwise from the web server, whose picture then replaces the copy.
void enqueueGiftPictures(const QList<Fields>& catalogue);
