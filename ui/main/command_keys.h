// Orvane: the command menu's keys, wherever the focus is in the window.
#pragma once

#include <QAction>
#include <QKeyEvent>
#include <QList>
#include <QObject>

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

}  // namespace orvane::ui
