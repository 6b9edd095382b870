// Orvane: a word-wrapped label that works its height out once per text and width.
#pragma once

#include <QLabel>
#include <array>
#include <cstddef>
#include <functional>

namespace orvane::ui {

// A plain-text QLabel that wraps its words. QLabel works out a wrapped text's sizes afresh on
// every question the layouts ask (its preferred size tries several widths), so a window of
// wrapped texts that change as the user types spends most of each keystroke laying the same
// texts out again; this one lays a text out once for each width it is asked about, and
// otherwise draws as QLabel does.
class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    // Shows `text`, with a place to break the line (a zero-width space, which shows nothing) in
    // every run of more than 32 characters without a space: the label breaks lines at spaces
    // only, and a name of one long word would otherwise make the window as wide as the word.
    void SetText(const QString& text);

    // Keeps the room of the tallest of `texts` (at whatever width the label gets), whichever
    // text it shows: the widgets below it stay put while its text changes among them. None: the
    // label is as tall as its own text.
    void KeepRoomFor(const QStringList& texts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // A height, and the width it was measured at.
    struct Measure {
        int width = -1;
        int height = 0;
    };
    // The heights at the last few widths asked about, the oldest replaced first: a layout asks
    // about several widths each time it settles.
    struct Measures {
        std::array<Measure, 4> at;
        std::size_t next = 0;
    };
    // The height that `text` takes at `width`.
    int Height(const QString& text, int width) const;
    // The height in `measures` for `width`, or what `measure` gives, kept there.
    static int Cached(Measures& measures, int width, const std::function<int()>& measure);

    mutable QString measuredText_;  // the text that measures_ hold the heights of
    mutable Measures measures_;
    QStringList room_;
    mutable Measures roomMeasures_;  // the tallest of room_ at each width
};

}  // namespace orvane::ui
