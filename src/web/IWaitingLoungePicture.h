#pragma once

#include <QString>

/// What the picture downloads need of the waiting-lounge dialog, which shows the picture of a planned meeting. GUI
/// thread.
class IWaitingLoungePicture {
public:
    /// Where the picture of the meeting it shows is kept; empty when it has none.
    virtual QString getFilePath() const = 0;
    /// Set while the dialog waits for its picture.
    virtual void setPicturePending(bool pending) = 0;
    /// Shows the picture from its file.
    virtual void updateImage() = 0;

protected:
    ~IWaitingLoungePicture() = default;
};
