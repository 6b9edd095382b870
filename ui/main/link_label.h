// Orvane: a label that reports a mouse click, for the information panel's links.
#pragma once

#include <QLabel>

class QMouseEvent;

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    // A left-button press and release, both over the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
