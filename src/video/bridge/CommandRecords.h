#pragma once

#include <QRect>
#include <QString>

// The data of the commands that the client builds from more than a list of texts. Callers fill them and pass them
// to `BridgeDataComposer`.

namespace video::bridge::command {

struct commandParticipantName {
    int participantId = 0;
    QString name;
};

struct commandParticipantColor {
    int participantId = 0;
    QString color;
};

/// Screen rectangles in pixels; an empty `QRect` is sent as 0, 0, 0, 0.
struct commandClientWindowPosition {
    QRect desktop;
    QRect mainWindow;
    QRect viewingWindow;
};

/// The service data and the video key are opaque texts of the web service.
struct commandSessionSettings {
    QString session;
    bool videoEnabled = false;
    bool audioEnabled = false;
    QString videoData;
    QString audioData;
    QString videoKey;
};

struct commandJoinAudioVideo {
    int participantId = 0;
    QString session;
    bool presenter = false;
    bool audio = false;
    bool video = false;
    QString name;
};

} // namespace video::bridge::command
