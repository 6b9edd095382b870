// Orvane: when a field gets and loses the keyboard focus within its window.
#pragma once

#include <QFocusEvent>
#include <QObject>
#include <functional>

namespace orvane::ui {

// Tells the name field's handlers when the field gets and loses the keyboard focus within the
// window. The focus that leaves with the whole window (another program activated) or for a
// pop-up menu stays in the field, so neither counts.
class FocusWatcher : public QObject {
public:
    FocusWatcher(std::function<void()> entered, std::function<void()> left, QObject* parent)
        : QObject(parent), entered_(std::move(entered)), left_(std::move(left)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            entered_();
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                left_();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> entered_;
    std::function<void()> left_;
};

}  // namespace orvane::ui
