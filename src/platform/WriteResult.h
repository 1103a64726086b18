#pragma once

/// How an attempt to keep bytes on the device ended. Want of room is told apart from the rest: it is the one failure
/// that the player can mend, by freeing some space.
enum class WriteResult {
    Written,
    NoRoom, ///< the disk is full, or this process may not make a file any larger
    Failed,
};
