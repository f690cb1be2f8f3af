/*
 * Covers the page until the strings are ready, then waits for the parent, and loads the next scene
 * on the first acceptance only.
 */
#include "screens/consent_screen.h"

#include "core/account.h"
#include "core/localization.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(GameGDRP);

void GameGDRP::whenCreated() {
    Log::info("{} awake", object().name());
    ACCOUNT::SetLanguage(Language::Russian);
    RecordLocalization::Init();
    HideOnLoading(true);
}

void GameGDRP::eachFrame() {
    if (isReady || !RecordLocalization::IsReady())
        return;
    // Uncovers the page just once. Without the flag, the next frame would take away the loading
    // view that OnStart puts up.
    isReady = true;
    HideOnLoading(false);
}

void GameGDRP::OnStart(const std::string& sceneName) {
    Log::info("OnStart: {} isOk={}", sceneName, isOk);
    if (std::exchange(isOk, true))
        return;
    HideOnLoading(true);
    Scene::load(sceneName);
}

void GameGDRP::OnUserAgreement() {
    Device::openAddress(ACCOUNT::UserAgreementURL());
}

void GameGDRP::OnPrivacyPolicy() {
    Device::openAddress(ACCOUNT::PrivacyPolicyURL());
}
