#pragma once

#include "audio/ui/IVoiceController.h"

#include <QObject>

class Orv;

namespace application {

/// What the voice panels ask of the session controller, answered from the controller's parts. GUI thread.
class VoiceControllerBridge : public QObject, public IVoiceController {
    Q_OBJECT

public:
    /// `orv` must outlive the bridge.
    explicit VoiceControllerBridge(Orv& orv, QObject* parent = nullptr);

    ConfigurationManager& configuration() override;
    void showNotificator(const QString& text) override;
    bool initializeAudioClientLib() override;
    void rejectAudioFAQDialog() override;
    bool isPresenter() const override;
    QString currentSessionKey() const override;
    bool isVoipEnabled() const override;
    bool isTelcoEnabled() const override;
    bool isAudioServiceEnabled() const override;

private:
    Orv& m_orv;
};

} // namespace application
