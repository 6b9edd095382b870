// Orvane: how readable a window's texts are, by the contrast between the colour each text is
// painted in and the colour behind it (WCAG 2: at least 4.5:1 for text of ordinary size).
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>

// WCAG 2 relative luminance: 0 for black, 1 for white.
inline double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

inline double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every text that `window` shows now, with less than 4.5:1 contrast against what is behind it,
// each as "name: text colour on background colour". Fields, the text pane and item views paint
// their Text on their own Base; every other widget paints its foreground role on the Window
// colour of the nearest widget that fills its background (the window at the latest).
inline QStringList UnreadableTexts(const QWidget* window) {
    QStringList unreadable;
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        widgets << child;
    }
    for (const QWidget* widget : widgets) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const bool field = qobject_cast<const QLineEdit*>(widget) != nullptr ||
                           qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
        const bool showsText = field || qobject_cast<const QTabBar*>(widget) != nullptr ||
                               (label != nullptr && !label->text().isEmpty()) ||
                               (button != nullptr && !button->text().isEmpty()) ||
                               (box != nullptr && !box->title().isEmpty());
        if (!showsText || !widget->isVisible()) {
            continue;
        }
        QColor text;
        QColor background;
        if (field) {
            text = widget->palette().color(QPalette::Text);
            background = widget->palette().color(QPalette::Base);
        } else {
            text = widget->palette().color(widget->foregroundRole());
            const QWidget* filled = widget;
            while (!filled->isWindow() && !filled->autoFillBackground()) {
                filled = filled->parentWidget();
            }
            background = filled->palette().color(QPalette::Window);
        }
        if (Contrast(text, background) < 4.5) {
            unreadable << QStringLiteral("%1: %2 on %3 (%4:1)")
                              .arg(widget->objectName(), text.name(), background.name())
                              .arg(Contrast(text, background), 0, 'f', 1);
        }
    }
    return unreadable;
}

// The colours of a dark desktop scheme, set on the application as a platform theme would.
inline QPalette DarkScheme() {
    QPalette palette;
    const QColor dark(53, 53, 53);
    const QColor darker(35, 35, 35);
    const QColor light(238, 238, 236);
    for (const auto role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, dark);
    }
    for (const auto role : {QPalette::Base, QPalette::AlternateBase}) {
        palette.setColor(role, darker);
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, light);
    }
    return palette;
}

// The rows of a test that runs in a light and in a dark scheme: its column "dark" says which.
inline void AddSchemeRows() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light scheme") << false;
    QTest::newRow("dark scheme") << true;
}

// Puts the dark scheme on the whole application while it lives, or keeps the light one it has;
// the scheme before comes back.
class ColourScheme {
public:
    explicit ColourScheme(bool dark) : before_(QApplication::palette()) {
        if (dark) {
            QApplication::setPalette(DarkScheme());
        }
    }
    ~ColourScheme() { QApplication::setPalette(before_); }
    ColourScheme(const ColourScheme&) = delete;
    ColourScheme& operator=(const ColourScheme&) = delete;

private:
    QPalette before_;
};
