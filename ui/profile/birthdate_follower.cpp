/*
 * Decides the date field's text by comparing each change of the digits with what the last call
 * stored, so calls must follow the typing in order.
 */
#include "profile/birthdate_follower.h"

#include "orvane/reading.h"
#include "shared/engine_text.h"

namespace orvane::ui {

std::optional<QString> BirthdateFollower::Follow(const QString& digits,
                                                 const std::optional<Date>& date,
                                                 const QString& field) {
    const bool typedOn = following_ && digits.size() > followedDigits_.size() &&
                         digits.startsWith(followedDigits_) && field == followedDate_;
    if (date) {
        if (!typedOn) {
            // While typing goes on, the field holds a followed date, so the text saved before the
            // first one must stay.
            dateBefore_ = field;
        }
        following_ = true;
        followedDigits_ = digits;
        followedDate_ = FromEngine(DateText(*date));
        return followedDate_;
    }
    following_ = false;
    if (typedOn) {
        return dateBefore_;
    }
    return std::nullopt;
}

}  // namespace orvane::ui
