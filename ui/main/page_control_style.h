// Orvane: the page control's pages at the size the layout gives them.
#pragma once

#include <QProxyStyle>

namespace orvane::ui {

// The layout gives each page of the page control a client area of 529 x 341 pixels inside its
// 537 x 369 frame; Qt's style would leave a few pixels more, which the pages' own
// contents (the name page's panel, aligned to the whole page) would then grow into, or a pixel
// less.
class PageControlStyle : public QProxyStyle {
public:
    static constexpr QSize PageSize{529, 341};

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        // Centred across, and as tall as the layout says also where the style's tab strip is
        // taller (Windows' own style sizes it by its font): the page then covers the frame's
        // bottom edge rather than losing a row of its own.
        if (element == SE_TabWidgetTabContents && rect.width() >= PageSize.width() &&
            rect.height() >= PageSize.height() - 2) {
            rect = QRect(rect.left() + (rect.width() - PageSize.width()) / 2, rect.top(),
                         PageSize.width(), PageSize.height());
        }
        return rect;
    }
};

}  // namespace orvane::ui
