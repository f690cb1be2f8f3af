#pragma once

#include "flow/cards/menu.h"

#include <optional>

/// The intro, win and fail cards of a level, which are read aloud.
class MenuStartEndGame : public Menu {
public:
    COMPONENT(MenuStartEndGame, Menu)

    /// An empty title leaves the template's own.
    void Init(const std::string& title, const std::string& txtResult, const std::string& text,
              const std::string& audioName, int stars);
    /// Puts the picture of that name from "result-picture" before the result, and centres the two
    /// as one line. An empty name leaves the words alone.
    void ShowResultPicture(std::string_view meaning);

protected:
    void Go() override;
    void Update_This() override;
    void onClosing() override { endNarration(); }

private:
    void endNarration();

    Sound audioClip;
    bool audioClipPlaying = false;
    Ref<Object> buttonReplay;
    std::optional<Vec3> resultPlace; ///< Of the words alone, as designed.
};
