/*
 * Checks a guest's name for its characters first and its language second, and returns the first
 * objection.
 */
#include "signin/guest/GuestName.h"

#include "services/ProfanityUtil.h"

QString GuestName::objection(const QString& name) {
    static const QRegularExpression forbidden("[^a-zA-Z0-9_]");
    // One character outside letters, digits and underscore is enough to refuse; an empty name
    // passes this test.
    if (name.contains(forbidden))
        return "CAN ONLY USE LOWER CASE, UPPER CASE, AND UNDERSCORES";
    // A name that the filter would change is refused, not altered.
    if (ProfanityUtil::makeStringSafe(name) != name)
        return "YOU CAN NOT USE INAPPROPRIATE LANGUAGE. PLEASE TRY AGAIN.";
    return {};
}
