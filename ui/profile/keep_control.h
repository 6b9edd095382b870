// Orvane: the profile window's way into the book of people: Keep, and what the book knows of the
// person shown.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "orvane/date.h"

class QLabel;
class QPushButton;

namespace orvane::ui {

class BookAccess;

// Drives the window's Keep button and the label beside it. Keep keeps the person shown, or
// leaves them as they are when the book has them already, and the label says "Kept"; as the
// person shown changes, it says "In the book" for one the book holds, and nothing otherwise.
class KeepControl : public QObject {
public:
    KeepControl(BookAccess& book, QPushButton* keep, QLabel* status);

    // The person the window shows: the name, and the birth date field's date; `dateOk` is false
    // while that field holds a text that is no date, and nobody can be kept.
    void Show(const QString& name, const std::optional<Date>& born, bool dateOk);

private:
    void KeepClick();
    // Says whether the book holds the person shown, asking it once; nothing is reported.
    void LookUp();
    bool Keepable() const;

    BookAccess& book_;
    QPushButton* keep_;
    QLabel* status_;
    QString name_;
    std::optional<Date> born_;
    bool dateOk_ = true;
};

}  // namespace orvane::ui
