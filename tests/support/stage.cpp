/*
 * Gives tests a small world to work with: objects and resources made from YAML text, frames of a
 * fixed length run one after another, and a sink that collects log lines. runFor and runUntil turn
 * seconds into calls of runFrames.
 */
#include "support/stage.h"

#include "engine/frame.h"
#include "engine/scene/templates.h"
#include "support/scratch_folder.h"

namespace {

MATCHER_P2(IsWithin, expected, tolerance,
           fmt::format("is within {} of {}", tolerance, testing::PrintToString(expected))) {
    return glm::distance(arg, expected) <= tolerance;
}

} // namespace

Ref<Object> build(std::string_view yaml, Ref<Object> parent) {
    return Templates::build(Data::parse(yaml, "test"), parent).at(0);
}

void addResource(Resources::Kind kind, std::string_view path, std::string_view yaml) {
    const auto folder = std::filesystem::absolute(fmt::format("resources-{}", static_cast<int>(kind)));
    // The folder's existence marks the kind as mounted, so later calls for that kind only add a
    // file.
    if (!std::filesystem::exists(folder))
        Resources::mount(kind, folder);
    writeFile(folder / fmt::format("{}.yaml", path), yaml);
}

void runFrames(int count) {
    for (int i = 0; i < count; ++i)
        Frame::run(frameSeconds);
}

void runFor(double seconds) {
    runFrames(roundHalfEven(seconds / frameSeconds));
}

bool runUntil(const std::function<bool()>& condition, double seconds) {
    // Ten seconds allow 600 frames; the condition is tested once more after the last.
    for (int left = roundHalfEven(seconds / frameSeconds); !condition(); --left) {
        if (left == 0)
            return false;
        runFrames();
    }
    return true;
}

// Takes over the log's sink until the destructor puts the former one back, so captures that
// overlap must end in reverse order.
LogCapture::LogCapture()
    : former(Log::setSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); })) {}

LogCapture::~LogCapture() {
    Log::setSink(former);
}

int LogCapture::count(std::string_view text) const {
    // A line counts once, however often the text is in it.
    const auto mentions = [text](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(lines, mentions));
}

testing::Matcher<Vec3> isNear(Vec3 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

testing::Matcher<Vec2> isNear2(Vec2 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

void glm::PrintTo(const Vec2& vector, std::ostream* out) {
    *out << fmt::format("({}, {})", vector.x, vector.y);
}

void glm::PrintTo(const Vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
