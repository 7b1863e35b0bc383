#pragma once

#include <QLabel>

/// A one-line label for a fact that may be longer than its place: it keeps the whole text, ends what it paints in an
/// ellipsis where the text does not fit, and then offers the whole text as its tool tip. GUI thread.
class FactLabel : public QLabel {
    Q_OBJECT

public:
    explicit FactLabel(QWidget* parent = nullptr);

    /// Whether the text is wider than the label shows.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString shownText() const;
};
