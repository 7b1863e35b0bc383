#pragma once

#include <QObject>

class QRect;
class QWidget;

/// Mirrors the forms that place their controls at fixed positions, so that a right-to-left language reads from the
/// right: a control placed x pixels from its parent's left edge moves to x pixels from the right edge. Controls that a
/// layout manages, and the inner parts of Qt's own controls, are left to Qt, which mirrors them itself.
///
/// Installed once on the application; it follows every change of the layout direction and mirrors each control when
/// it is shown or when the direction changes while it shows, and keeps it at its distance from the right edge when its
/// parent's width changes. A control that places its children anew afterwards
/// (on a resize, for instance) shows them as it placed them. GUI thread.
class RightToLeftMirror : public QObject {
public:
    explicit RightToLeftMirror(QObject* parent = nullptr);

    /// Brings `widget` to the side its layout direction asks for; doing it twice changes nothing.
    static void apply(QWidget& widget);
    /// Places a control at `leftToRight`, its place as a left-to-right form has it, on the side its layout direction
    /// asks for. For forms that move their controls again after they first showed.
    static void place(QWidget& widget, const QRect& leftToRight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void followWidth(QWidget& parent, int oldWidth);
};
