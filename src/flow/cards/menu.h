#pragma once

#include "flow/cards/menu_class.h"

#include <deque>
#include <string>
#include <vector>

class Sprite2D;

/// A card: its "CONTENT" slides in from above over a fading "bg", and the button that is chosen
/// closes it with a message. A level is paused for as long as any card is open.
///
/// A message that leaves the scene goes out as the card begins to slide away, so that the darkness
/// rises while it does, and the level never shows between the card and the darkness. Any other is
/// sent once the card has gone.
class Menu : public MenuClass {
public:
    static constexpr const char* MESSAGE_OPEN = "MENU_MESSAGE_OPEN";
    static constexpr const char* MESSAGE_START = "MENU_MESSAGE_START";
    static constexpr const char* MESSAGE_REPLAY = "MENU_MESSAGE_REPLAY";
    static constexpr const char* MESSAGE_NEXT = "MENU_MESSAGE_NEXT";
    static constexpr const char* MESSAGE_EXIT = "MENU_MESSAGE_EXIT";
    static constexpr const char* MESSAGE_MAIN = "MENU_MESSAGE_MAIN";

    Sound onOpenSound;
    Sound onCloseSound;
    bool hideble = false;     ///< Closing hides the card instead of deleting it.
    Ref<Object> onKillUnhide; ///< A card that comes back when this one closes.
    float moveTime = 1;       ///< Seconds; the slides and fades take shares of it.
    COMPONENT(Menu, MenuClass, onOpenSound, onCloseSound, hideble, onKillUnhide, moveTime, Close)

    Action onKillAction; ///< Called when the card has closed, after its message.
    void SetOnKillAction(Action action) { onKillAction = std::move(action); }

    void Activate();
    void Close();
    void onSettings();
    /// Plays the clips on `source` one after another, whenever the card itself is silent.
    void PlayAudioSet(Ref<SoundSource> source, const std::vector<Sound>& clips);

    // Binding buttons, for controllers as well as cards. Those that take a name bind every match
    // below the parent and return the matches. A tap acts once; a touch acts in every frame.

    /// Makes plain pictures touchable.
    std::vector<Ref<Object>> attachTapAction(const std::string& objName, const Action& action);
    /// Adds a collider where there is none, but no `TouchObject`.
    static std::vector<Ref<Object>> attachTapAction(Ref<Object> objParent, const std::string& objName,
                                                    const Action& action);
    static void attachTapAction(Ref<Object> obj, const Action& action);
    /// These add nothing.
    std::vector<Ref<Object>> attachTouchAction(const std::string& objName, const Action& action);
    static std::vector<Ref<Object>> AttachTouchAction(Ref<Object> objParent, const std::string& objName,
                                                      const Action& action);
    static Ref<Object> AttachTouchAction(Ref<Object> obj, const Action& action);

    void CatchMessage(const std::string& message) override;
    /// Whether a level's controller leaves its scene when it hears this card message.
    static bool leavesTheScene(std::string_view message);

protected:
    /// When the card first becomes active.
    virtual void init() {}
    virtual void onActivate() {}
    /// When the card has slid in and its buttons work.
    virtual void Go() {}
    virtual void Update_This() {}
    /// When the card begins to slide out.
    virtual void onClosing() {}
    virtual void CatchMessage_This(const std::string& /*message*/) {}

    virtual void onClose() { toKill = true; }
    virtual void onBack() { toKill = true; }
    virtual void onMain() { choose(MESSAGE_MAIN); }
    virtual void onReplay() { choose(MESSAGE_REPLAY); }
    virtual void onStart() { choose(MESSAGE_START); }
    virtual void onExit() { choose(MESSAGE_EXIT); }
    virtual void onNext() { choose(MESSAGE_NEXT); }

    virtual void onAndroidHome();
    virtual void onAndroidEscape();
    virtual void onAndroidMenu();

    /// Slides the card out, and calls `action` once it has gone.
    void closeWith(Action action);

    void whenCreated() override;
    void whenEnabled() override;
    void whenStarted() override;
    void eachFrame() override;
    void whenDisabled() override;

    std::vector<std::string> messagesToClose;
    bool toKill = false; ///< The card starts to close in its next step.
    std::string onKillMessage;

private:
    void choose(std::string message);
    /// The card's puppets stand in for the cast only while it is open, or out: the level never
    /// shows without its cast while the card slides away.
    void standIn(bool open);
    void GoMenu();
    void Kill();
    void openSettings() {}
    void playClipPlaySet();

    Ref<Object> content;
    Ref<Object> bg;
    Ref<Sprite2D> bgSprite;
    float bgAlfa = 1; ///< As designed.
    Ref<SoundSource> clipPlaySource;
    std::deque<Sound> clipPlaySet;
};
