#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

class Orv;
class QClipboard;

namespace controller {

/// Shares the clipboard's text between the presenter and the viewer who controls the presenter's desktop, both ways,
/// while remote control lasts. GUI thread.
///
/// The text travels as the hexadecimal form of its UTF-16 units. A text that arrived is put on the local clipboard
/// and is not sent back when the clipboard reports the change, so two clients never echo one text to each other.
class ApplicationClipboard : public QObject {
    Q_OBJECT

public:
    /// Follows `clipboard` (the application's when null). `orv` must outlive the object.
    explicit ApplicationClipboard(Orv& orv, QClipboard* clipboard = nullptr, QObject* parent = nullptr);

    /// The partner of the local user under remote control: the holder for the presenter, the presenter for the
    /// viewer who holds control; 0 without remote control.
    int partner() const;

    /// Text sent by `sender`; taken only from the current partner. An empty text, or the text last received, changes
    /// nothing.
    void onClipboardDataReceived(int sender, QByteArrayView hexText);

    /// Forgets the texts of the last exchange; the next one starts afresh.
    void reset();

private:
    void onClipboardChanged();

    Orv& m_orv;
    QClipboard* m_clipboard;
    QString m_lastReceivedHex;
    /// The clipboard's text as it was set from a received one: its change report is no news to send.
    QString m_lastReceived;
    QString m_lastSent;
};

} // namespace controller
