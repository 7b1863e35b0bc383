#pragma once

#include "ui/shell/QCustomLineEdit.h"

/// The entry of the user's name in a session. Any character counts, blanks included. GUI thread.
class DisplayNameLineEdit : public QCustomLineEdit {
    Q_OBJECT

public:
    explicit DisplayNameLineEdit(QWidget* parent = nullptr);

    /// True when the field is not empty; otherwise asks for a name in a modal box over `parent`.
    void validateAndNotifyUserOfErrors(QWidget* parent, bool& ok) const;
};
