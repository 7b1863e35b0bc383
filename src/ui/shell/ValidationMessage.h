#pragma once

#include <QString>

class QWidget;

/// The modal information box through which the entry fields tell the user what is missing. GUI thread.
class ValidationMessage {
public:
    ValidationMessage() = delete;

    /// Shows `text` under the product's name, in the middle of the primary screen and above other windows, and
    /// returns when the user has closed it. `titled` gives the box a title bar of its own.
    static void show(QWidget* parent, const QString& text, bool titled);
};
