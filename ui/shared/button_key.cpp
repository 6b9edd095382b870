#include "shared/button_key.h"

#include <QAction>
#include <QPushButton>

namespace orvane::ui {

QAction* ClickAtOnceOnKey(QPushButton* button) {
    QWidget* window = button->window();
    auto* action = new QAction(button->text(), window);
    action->setObjectName(button->objectName() + QStringLiteral("Key"));
    action->setShortcut(button->shortcut());
    button->setShortcut({});
    window->addAction(action);
    // A button that is off does nothing, as its own key would.
    QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
    return action;
}

}  // namespace orvane::ui
