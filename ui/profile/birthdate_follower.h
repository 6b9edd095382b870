// Orvane: the profile's date field following the main window's birthdate page.
#pragma once

#include <QString>
#include <optional>

#include "orvane/date.h"

namespace orvane::ui {

// The birthdate page's digits can be read more than one way, so the date field takes them only
// when they read as exactly one date. Typed digit by digit, a date passes through readings of its
// first digits: "121" is 2 January 1 on the way to "12141984". A reading that the user typed on
// past, to a text that is no date or more than one, was not meant, and the date it replaced
// comes back.
class BirthdateFollower {
public:
    // The birthdate page's digits as the user changed them, the date they read as when they read
    // as one, and the date field's text now: the field's new text, or nothing when it stays as
    // it is.
    std::optional<QString> Follow(const QString& digits, const std::optional<Date>& date,
                                  const QString& field);

private:
    // The digits whose date the field took last, while the field still holds that date; the
    // field's text before.
    bool following_ = false;
    QString followedDigits_, followedDate_, dateBefore_;
};

}  // namespace orvane::ui
