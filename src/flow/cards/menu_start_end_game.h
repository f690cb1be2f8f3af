#pragma once

#include "flow/cards/menu.h"

/// The intro, win and fail cards of a level, which are read aloud.
class MenuStartEndGame : public Menu {
public:
    COMPONENT(MenuStartEndGame, Menu)

    /// An empty title leaves the template's own.
    void Init(const std::string& title, const std::string& txtResult, const std::string& text,
              const std::string& audioName, int stars);

protected:
    void Go() override;
    void Update_This() override;
    void onClosing() override { endNarration(); }

private:
    void endNarration();

    Sound audioClip;
    bool audioClipPlaying = false;
    Ref<Object> buttonReplay;
};
