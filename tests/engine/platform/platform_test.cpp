/*
 * Checks dates, the device and screen queries and the main loop against the headless platform,
 * whose clock, size and visibility the tests set directly. AppWatcher records what the loop tells
 * a component, and Interlude holds the game up for a chosen number of frames. The loop is driven
 * either by runFrames and runFor or by calling turn, whose result says whether to go on.
 */
#include "engine/base/time.h"
#include "engine/main_loop.h"
#include "engine/platform/headless/headless.h"
#include "engine/takeover.h"
#include "support/stage.h"

using testing::ElementsAre;

namespace {

class AppWatcher : public Component {
public:
    COMPONENT(AppWatcher, Component)

    std::vector<std::string> notices;
    int frames = 0;

protected:
    void eachFrame() override { ++frames; }
    void whenAppPaused(bool paused) override { notices.push_back(paused ? "paused" : "resumed"); }
    void whenAppQuits() override { notices.push_back("quit"); }
};
REGISTER_COMPONENT(AppWatcher);

class Interlude : public Takeover {
public:
    explicit Interlude(int frames) : framesLeft(frames) {}
    // Counts down before it compares, so an Interlude of 30 is stepped 30 times and returns false
    // at the last.
    bool step(float) override { return --framesLeft > 0; }
    void draw(DrawList&) override {}

private:
    int framesLeft;
};

} // namespace

// A file time counts ticks of 100 nanoseconds from the start of 1601, 10,000,000 to a second.
// Adding 9,999,999 stays within the same second, so converting back must round down.
TEST(Date, ConvertsToAndFromFileTimes) {
    const std::pair<Date, std::int64_t> cases[] = {
        {{1601, 1, 1}, 0},
        {{1970, 1, 1}, 116'444'736'000'000'000},
        {{2020, 2, 29, 23, 59, 59}, 132'274'943'990'000'000},
    };
    for (const auto& [date, ticks] : cases) {
        EXPECT_EQ(date.fileTime(), ticks);
        EXPECT_EQ(Date::fromFileTime(ticks + 9'999'999), date);
    }
}

TEST(Date, KnowsWhichDaysExist) {
    // The extra parentheses keep the macro from taking the commas within the braces as separators
    // of its arguments.
    EXPECT_TRUE((Date{2000, 2, 29}.valid()));
    // 1900 is divisible by 100 but not by 400, so it has no leap day. Month 257 would pass as 1 if
    // it were cut to a byte before the check.
    for (const Date& date : {Date{1900, 2, 29}, Date{2021, 4, 31}, Date{2021, 257, 1}, Date{0, 1, 1}})
        EXPECT_FALSE(date.valid()) << date.year << "-" << date.month;
}

TEST(Device, TheLocalDateFollowsRealTimeAndTheZone) {
    runFor(1);
    Headless::get().setUtcDate({2023, 12, 31, 20, 59, 59});
    Headless::get().utcOffsetSeconds = 3 * 3600;
    // With the game's time stopped, the date can advance by real time alone. 20:59:59 plus three
    // hours is 23:59:59, and 2.5 seconds later it is one second into the new year, with the half
    // second dropped.
    Time::setScale(0);
    runFor(2.5);
    EXPECT_EQ(Device::localDate(), (Date{2024, 1, 1, 0, 0, 1}));
}

TEST(Device, OpensOnlyWebAddresses) {
    // The last address begins like a web address, yet the line break in it rules it out.
    for (const char* address : {"", "file:///etc/passwd", "--help", "javascript:1", "https://a\nb"})
        EXPECT_FALSE(Device::openAddress(address)) << address;
    EXPECT_TRUE(Device::openAddress("https://example.org/?a=1&b=2"));
    EXPECT_THAT(Headless::get().openedAddresses, ElementsAre("https://example.org/?a=1&b=2"));
}

TEST(Screen, AnUnknownDensityFollowsFromTheHeight) {
    // 1160 / 200 is 5.8, the ratio that turns the height into a density; the width of 2000 plays
    // no part.
    Headless::get().resize(2000, 1160);
    EXPECT_FLOAT_EQ(Screen::density(), 200);
}

TEST(MainLoop, StandsWhileHiddenAndTellsOfPauseAndQuit) {
    const auto watcher = Object::create("watcher")->add<AppWatcher>();
    MainLoop loop;
    loop.turn();
    const float before = Time::now();

    Headless::get().hidden = true;
    // Hidden turns still return true, so the loop goes on, but no frame is run and the game's time
    // stands. Two of them give a single pause notice.
    EXPECT_TRUE(loop.turn() && loop.turn());
    EXPECT_EQ(watcher->frames, 1);
    EXPECT_EQ(Time::now(), before);

    Headless::get().hidden = false;
    Device::quit();
    // The turn that ends the loop still reports the return to view before the quit.
    EXPECT_FALSE(loop.turn());
    EXPECT_THAT(watcher->notices, ElementsAre("paused", "resumed", "quit"));
}

TEST(MainLoop, ATakeoverStopsTheGameButNotRealTimeOrQuitting) {
    const auto watcher = Object::create("watcher")->add<AppWatcher>();
    Takeover::begin(std::make_unique<Interlude>(30));
    // The second waits for the first, so together they take 60 frames and the game's first frame
    // is the 61st.
    Takeover::begin(std::make_unique<Interlude>(30));
    runFrames(60);
    EXPECT_EQ(watcher->frames, 0);
    EXPECT_EQ(Time::now(), 0);
    EXPECT_NEAR(Time::real(), 1, 0.001);

    runFrames();
    EXPECT_EQ(watcher->frames, 1);
    EXPECT_GT(Time::now(), 0);

    Takeover::begin(std::make_unique<Interlude>(1000));
    Device::quit();
    EXPECT_FALSE(MainLoop().turn());
}
