#pragma once

// What most tests need: objects from scene-file text, frames, and a look at the log.

#include "engine/base/log.h"
#include "engine/scene/object.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

constexpr double frameSeconds = 1.0 / 60;

/// Builds the object, or the list of objects, that the text describes; returns the first.
Ref<Object> build(std::string_view yaml, Ref<Object> parent = {});
/// Adds a scene, template, clip or material for this test.
void addResource(Resources::Kind kind, std::string_view path, std::string_view yaml);

void runFrames(int count = 1);
void runFor(double seconds);
/// False when `condition` has not come true within `seconds` of game time.
bool runUntil(const std::function<bool()>& condition, double seconds = 10);

/// While this lives, log lines come here and errors do not fail the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;

    /// The number of lines that contain `text`.
    int count(std::string_view text) const;

    std::vector<std::string> lines;

private:
    Log::Sink former;
};

/// `EXPECT_THAT(object->position(), isNear({10, 20, 0}))`.
testing::Matcher<Vec3> isNear(Vec3 expected, float tolerance = 0.01f);
testing::Matcher<Vec2> isNear2(Vec2 expected, float tolerance = 0.01f);

namespace glm {
void PrintTo(const Vec2& vector, std::ostream* out);
void PrintTo(const Vec3& vector, std::ostream* out);
} // namespace glm
