/*
 * Fills a scene with drifting sprites, then steps, composes and paints it frame after frame and
 * prints the median times as one line of JSON. The camera, the atlas and the sprites have to exist
 * before the first frame runs. `measure` runs twice over the same scene, and only the second run
 * is reported.
 */
#include "measures.h"

#include "engine/base/random.h"
#include "engine/frame.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

#include <chrono>

namespace {

constexpr int screenWidth = 1366;
constexpr int screenHeight = 768;
constexpr int spriteSide = 64;
constexpr int atlasColumns = 4;
constexpr int warmUpFrames = 10;

/// Spins, and bounces between the screen's edges.
class Drifter final : public Component {
public:
    Vec2 velocity;
    float spin = 0; ///< Degrees per second.
    COMPONENT(Drifter, Component, velocity, spin)

protected:
    void eachFrame() override {
        // Positions count from the middle of the screen, so the limits are 683 and 384 to either
        // side.
        const Vec2 limit = Vec2(screenWidth, screenHeight) / 2.0f;
        const Vec2 position = Vec2(object().localPosition()) + velocity * deltaTime();
        // The velocity is pointed back at the middle, not merely reversed. At x = 690 a velocity
        // of 150 becomes -150; a frame later the sprite is at 687.5, still outside, and a plain
        // reversal would send it out again.
        for (int axis : {0, 1})
            if (std::abs(position[axis]) > limit[axis])
                velocity[axis] = std::copysign(velocity[axis], -position[axis]);
        object().setLocalPosition({position, object().localPosition().z});
        // Set from the time rather than added up, so rounding errors do not gather.
        object().setLocalAngle(spin * now());
    }
};

REGISTER_COMPONENT(Drifter);

/// A row of discs in different colours.
Asset<Material> makeAtlas() {
    Image image(atlasColumns * spriteSide, spriteSide);
    // `x % spriteSide` restarts at each column, so every 64-pixel square gets its own disc of
    // radius 32. The image is 4 * 64 = 256 wide, so x still fits the byte for red; a fifth column
    // would wrap around.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (glm::length(Vec2(x % spriteSide, y) - spriteSide / 2.0f) < spriteSide / 2.0f)
                image.at(x, y) = {static_cast<std::uint8_t>(x), 160, 80, 255};
    const auto material = std::make_shared<Material>();
    material->texture = Texture::fromImage(std::move(image));
    return material;
}

float around(float reach) {
    return Random::real(-reach, reach);
}

void addSprite(const Asset<Material>& atlas) {
    const Ref<Object> sprite = Object::create("sprite");
    sprite->setLocalPosition({around(screenWidth / 2), around(screenHeight / 2), Random::real(1, 100)});

    // The share of the atlas that one column takes, here 0.25: column 2 starts at 0.5.
    const float frameWidth = 1.0f / atlasColumns;
    sprite->add<MeshFilter>()->mesh =
        Mesh::quad({-spriteSide / 2, -spriteSide / 2, spriteSide, spriteSide},
                   {frameWidth * static_cast<float>(Random::integer(0, atlasColumns)), 0, frameWidth, 1});
    const Ref<MeshRenderer> renderer = sprite->add<MeshRenderer>();
    // The material is shared by all sprites, so the alpha that differs between them is set on the
    // renderer.
    renderer->material = atlas;
    renderer->setAlpha(Random::real(0.3f, 0.9f));

    const Ref<Drifter> drifter = sprite->add<Drifter>();
    drifter->velocity = {around(200), around(200)};
    drifter->spin = around(180);
}

struct Measures {
    std::vector<double> frameMs;
    std::vector<double> cpuMs; ///< Without the time inside GL.
    // Of the last frame only, as each frame overwrites it.
    int drawCalls = 0;
};

Measures measure(int frames) {
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    Measures measures;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        // A fixed step, so the sprites' path does not depend on how long the frames take.
        Frame::run(1.0 / 60);
        const DrawList& list = Renderer::compose();
        measures.cpuMs.push_back(Milliseconds(Clock::now() - start).count());
        measures.drawCalls = Renderer::paint(list);
        // GL may return before its work is done, so the painting is finished before the clock is
        // read. Both times count from the same start: 2 ms of composing and 5 ms of painting give
        // 2 in `cpuMs` and 7 in `frameMs`.
        Renderer::finishPainting();
        measures.frameMs.push_back(Milliseconds(Clock::now() - start).count());
    }
    return measures;
}

} // namespace

void measureSprites(int sprites, int frames) {
    Headless::get().resize(screenWidth, screenHeight);
    Object::create("camera")->add<Camera>();
    const Asset<Material> atlas = makeAtlas();
    for (int i = 0; i < sprites; ++i)
        addSprite(atlas);

    // The result is dropped, which keeps one-off costs such as texture uploads out of the medians.
    measure(warmUpFrames);
    const Measures measures = measure(std::max(frames, 1));
    // Unlike the mean, the median is not moved by frames in which another program had the processor.
    fmt::print(R"({{"sprites": {}, "frame_ms": {:.3f}, "cpu_ms": {:.3f}, "draw_calls": {}}})"
               "\n",
               sprites, percentile(measures.frameMs, 50), percentile(measures.cpuMs, 50), measures.drawCalls);
}
