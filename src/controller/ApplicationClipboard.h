#pragma once

#include <QObject>
#include <QString>

#include <memory>

/// Clipboard sharing during remote control: the text that the local user copies travels to the participant on the
/// other side of remote control, and the text that arrives from there becomes the local clipboard.
///
/// Texts travel as hex text (`tools::Text`). The object lives on the GUI thread; `onClipboardDataReceived` may be
/// called from any thread and takes effect there. Whether a received text is taken, and whom a copied one goes to,
/// is the remote-control service's decision.
class ApplicationClipboard : public QObject {
    Q_OBJECT

public:
    /// Created on the first call, on the GUI thread.
    static std::shared_ptr<ApplicationClipboard> Instance();
    static void Delete();

    ~ApplicationClipboard() override;

    /// Makes the text the local clipboard. An empty text, or the text received last, changes nothing. Any thread.
    void onClipboardDataReceived(const QString& hexText);

signals:
    /// The local user copied text (not the text that arrived); hex text.
    void localTextChanged(const QString& hexText);

private:
    ApplicationClipboard();
    void take(const QString& hexText);
    void onLocalChange();

    QString m_lastReceived;
    /// The decoded form of `m_lastReceived`: setting the clipboard to it reports a change that is no copy.
    QString m_lastText;
};
