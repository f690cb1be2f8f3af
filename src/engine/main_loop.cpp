/*
 * Repeats wait, poll, step and draw until a quit is requested.
 */
#include "engine/main_loop.h"

#include "engine/audio/channel.h"
#include "engine/frame.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

void MainLoop::run() {
    while (turn()) {
    }
}

bool MainLoop::turn() {
    Platform& platform = Platform::current();
    const float seconds = platform.waitForFrame();
    platform.poll();
    // Comes after the poll and before the frame, so a window just hidden gets no further step.
    setPaused(platform.hidden);
    if (!paused) {
        Frame::run(seconds);
        if (platform.hasAudience())
            Renderer::drawFrame();
    }
    // Looked at after the frame, so a quit requested while it ran ends this same turn.
    if (platform.quitRequested)
        World::get().notifyQuit();
    return !platform.quitRequested;
}

void MainLoop::setPaused(bool hidden) {
    // Passes on changes only, so a window that stays hidden is not announced each turn.
    if (hidden == paused)
        return;
    paused = hidden;
    if (paused)
        Channel::pauseAll();
    World::get().notifyPaused(paused);
}
