#pragma once

#include "audio/ui/VoiceMessageDialog.h"

/// The voice help dialog that the controller shows when the voice server cannot be reached: "Try again" (accepted)
/// or "Cancel" (rejected, also the default button), with a link to the help page in the interface language.
class AudioFAQDialog : public VoiceMessageDialog {
    Q_OBJECT

public:
    /// `helpSite` is the web site whose page "/jump/audiofaq" the message links to.
    explicit AudioFAQDialog(const QString& helpSite, QWidget* parent = nullptr);

    /// The message's rich text, with the help page's address filled in.
    static QString messageText(const QString& helpLink);

public slots:
    void onBtnFAQ_OK();
    void onBtnFAQ_Cancel();

private:
    void retranslate();

    QString m_helpSite;
};
