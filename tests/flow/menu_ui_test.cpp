/*
 * Switches one page on and off and checks the order of its callbacks, its hold on the touch lock
 * and how it lowers the music. Callbacks write words into a shared list, so a test can compare the
 * whole sequence at once.
 */
#include "flow/cards/menu_ui.h"

#include "core/sound_manager.h"
#include "core/touch_object.h"
#include "engine/audio/sound_source.h"
#include "support/hand.h"
#include "support/stage.h"

namespace {

class MenuPage : public testing::Test {
protected:
    Action note(std::string event) {
        return Action::unowned([this, event] { events.push_back(event); });
    }
    void open() { page->SwitchOn(note("ok"), note("cancel"), note("shown")); }

    Ref<MenuUI> page = build("{name: page, active: false, components: {MenuUI: {}}}")->get<MenuUI>();
    std::vector<std::string> events;
};

TEST_F(MenuPage, IgnoresRequestsWhileItSwitchesAndLocksTouchesUntilItHasGone) {
    open();
    // This request and the OnOk after it come while the page is still opening, and neither leaves
    // an event.
    open();
    page->OnOk();
    runFor(0.6);
    EXPECT_EQ(MenuUI::OpenMenuCount(), 1);

    Hand().key(Key::back);
    EXPECT_FALSE(page->IsOn());
    EXPECT_TRUE(TouchObject::isLocked());
    runFor(0.6);
    EXPECT_FALSE(TouchObject::isLocked());
    EXPECT_THAT(events, testing::ElementsAre("shown", "cancel"));
}

TEST_F(MenuPage, GivesBackOnlyItsOwnLockWhenItIsDisabledOrDestroyed) {
    open();
    page->object().setActive(false);
    EXPECT_FALSE(TouchObject::isLocked());

    open();
    EXPECT_TRUE(TouchObject::isLocked());
    // A lock from elsewhere: locks are counted, so the destroyed page may take back one and must
    // leave this one.
    TouchObject::Lock();
    page->object().destroy();
    runFor(1);
    EXPECT_TRUE(TouchObject::isLocked());
    TouchObject::UnLock();
    EXPECT_FALSE(TouchObject::isLocked());
    EXPECT_EQ(MenuUI::OpenMenuCount(), 0);
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(MenuPage, KeepsTheMusicLowForTheLengthOfItsOpeningSound) {
    ObjBase::initROOT();
    SoundManager::init();
    const Ref<SoundSource> music = SoundManager::MANAGER->GetAudioSource();
    page->muteMusicOnSwitchOn = true;
    page->switchOnAudio = SoundClip::load("effects/win");
    open();
    // Stops 0.1 s before the sound ends; the next wait passes its end by as much.
    runFor(page->switchOnAudio->length() - 0.1);
    EXPECT_FLOAT_EQ(music->volume, 0.2f);
    runFor(0.2);
    EXPECT_FLOAT_EQ(music->volume, 1);
}

} // namespace
