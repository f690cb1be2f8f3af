#pragma once

#include "screens/localized_screen.h"

/// Asks a parent to accept the user agreement and the privacy policy.
class GameGDRP : public LocalizedScreen {
public:
    COMPONENT(GameGDRP, LocalizedScreen, (void())OnStart, OnUserAgreement, OnPrivacyPolicy)

    void OnStart() { OnStart("start"); }
    /// Accepts, once, and replaces the scene.
    void OnStart(const std::string& sceneName);
    void OnUserAgreement();
    void OnPrivacyPolicy();

protected:
    void whenCreated() override;
    void eachFrame() override;

private:
    bool isReady = false;
};
