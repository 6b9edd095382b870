// Orvane: small pieces of the main window's behaviour that the toolkit does not offer as such.
#pragma once

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QProxyStyle>
#include <functional>

namespace orvane::ui {

// The command keys act throughout the window: an edit field that would take one of them for
// itself (a line edit claims Ctrl+A for selecting all) lets the window's command have it.
class CommandKeys : public QObject {
public:
    CommandKeys(QList<QAction*> actions, QObject* parent)
        : QObject(parent), actions_(std::move(actions)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
            for (const QAction* action : actions_) {
                if (action->shortcut() == keys) {
                    return true;  // left unaccepted, so the shortcut fires
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QAction*> actions_;
};

// The layout gives each page of the page control a client area of 529 x 341 pixels inside its
// 537 x 369 frame; the toolkit's style would leave a few pixels more, which the pages' own
// contents (the name page's panel, aligned to the whole page) would then grow into.
class PageControlStyle : public QProxyStyle {
public:
    static constexpr QSize PageSize{529, 341};

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_TabWidgetTabContents && rect.width() >= PageSize.width() &&
            rect.height() >= PageSize.height()) {
            rect = QRect(rect.left() + (rect.width() - PageSize.width()) / 2, rect.top(),
                         PageSize.width(), PageSize.height());
        }
        return rect;
    }
};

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
