/*
 * Paints draw lists with OpenGL ES 3 onto an offscreen canvas that outlives the picture, so that
 * only the areas which `canvas` finds changed are painted again. For each list, the vertices and
 * indices are uploaded, the layer's texture is renewed if its key differs, and then each changed
 * area is cleared and drawn within a scissor. `paintWindow` finally copies the canvas to the
 * window. The methods share the context's state, so the order matters: the layer's painting
 * changes the clear colour, the viewport and the depth test, which `paint` sets again afterwards.
 */
#include "engine/render/gl_painter.h"

#include "engine/platform/platform.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace {

// Maps pixels to GL's range of -1 to 1: on a screen 1920 wide, an x of 480 becomes -0.5. Depth is
// stretched likewise, from 0 to 1 onto -1 to 1.
constexpr const char* vertexSource = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in float depth;
out vec2 texturePoint;
out vec4 color;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    texturePoint = vec2(uv.x, 1.0 - uv.y); // Images are uploaded top row first.
    color = tint;
})";

// One source for all variants, chosen by the defines that `Program` puts before it. Texels are
// premultiplied, so dividing by alpha makes a kept one fully opaque: with a cutoff of 0.5, (0.3,
// 0, 0, 0.6) becomes (0.5, 0, 0, 1). The cutoff must be above 0 there, or an empty texel would be
// divided by zero.
constexpr const char* fragmentSource = R"(
precision highp float;
uniform sampler2D picture;
uniform float cutoff;
in vec2 texturePoint;
in vec4 color;
out vec4 result;

void main() {
#ifdef SHARP
    vec4 texel = texture(picture, texturePoint);
#else
    // Leaning to the finer mipmap keeps small text crisp.
    vec4 texel = texture(picture, texturePoint, -0.5);
#endif
#ifdef CUTS_OFF
    texel = texel.a >= cutoff ? texel / texel.a : vec4(0.0);
#endif
    result = texel * color;
#ifdef COUNTS
    result = vec4(1.0 / 255.0); // Added up by the blending.
#endif
})";

// The version has to be the first line of a shader, so the defines go between it and the source. A
// failed compilation is not looked at here: it makes the linking fail, which `link` reports.
void attachShader(GLuint program, GLenum stage, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* const pieces[] = {"#version 300 es\n", defines, source};
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
}

void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("the graphics driver refuses the game's shaders: ") + reason.data());
}

// Takes its data from the array buffer bound at the time of the call, so that must be bound first.
// Types other than floats are normalized: a tint byte of 255 reaches the shader as 1.0.
void describeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

// The buffer's name is not kept; it is reached through its binding alone, so no other buffer may
// be bound to this target.
void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

// Replaces the whole buffer, which lets the driver hand out new memory instead of waiting for
// draws that still read the old.
template <class T>
void stream(GLenum target, std::span<const T> data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

} // namespace

GlPainter::Program::Program(Shading shading, bool sharp) : glName(glCreateProgram()) {
    std::string defines = sharp ? "#define SHARP\n" : "";
    if (shading == Shading::cutting)
        defines += "#define CUTS_OFF\n";
    if (shading == Shading::counting)
        defines += "#define COUNTS\n";
    attachShader(glName, GL_VERTEX_SHADER, "", vertexSource);
    attachShader(glName, GL_FRAGMENT_SHADER, defines.c_str(), fragmentSource);
    link(glName);
    // The sampler `picture` is never set and so stays at unit 0, the one that `drawBatch` uses.
    // Where a variant does not use `cutoff`, its location is -1, and GL ignores values set there.
    screenSizeUniform = glGetUniformLocation(glName, "screenSize");
    cutoffUniform = glGetUniformLocation(glName, "cutoff");
}

// Uniforms belong to the program in use, so `glUseProgram` must come first.
void GlPainter::Program::use(Vec2 screenSize, float cutoff) const {
    glUseProgram(glName);
    glUniform2f(screenSizeUniform, screenSize.x, screenSize.y);
    glUniform1f(cutoffUniform, cutoff);
}

GlPainter::GlPainter() {
    // Nothing else uses the context, so this state stays as it is set here.
    bindNewBuffer(GL_ARRAY_BUFFER);
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    // These descriptions stay tied to the buffer bound above. `upload` refills that same buffer,
    // so they need not be repeated.
    describeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, tint));
    describeAttribute(3, 1, GL_FLOAT, offsetof(DrawList::Vertex, depth));
    // For premultiplied colours: the source is added as it is to what its alpha leaves of the
    // pixel. An alpha of 0.25 keeps three quarters of what was there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Only what is strictly nearer passes; at equal depth, what was painted first stays.
    glDepthFunc(GL_LESS);
    glGenFramebuffers(1, &offscreenFrame);
    glGenRenderbuffers(1, &offscreenPixels);
    glGenRenderbuffers(1, &offscreenDepth);
    glGenFramebuffers(1, &layerFrame);
    glGenTextures(1, &layerTexture);

    // Without mipmaps a texture is read from one level, with no level to choose first.
    glGenSamplers(1, &sharpSampler);
    glSamplerParameteri(sharpSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sharpSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sharpSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sharpSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Where each texel of a level lies on a pixel, its nearest one is what filtering would give.
    glGenSamplers(static_cast<GLsizei>(nearestSamplers.size()), nearestSamplers.data());
    // With the level of detail clamped to `level` from both ends, a sampler reads just that
    // mipmap, whatever the scale of the triangles. Level 0 uses a filter that needs no mipmaps at
    // all.
    for (std::size_t level = 0; level < nearestSamplers.size(); ++level) {
        const GLuint sampler = nearestSamplers[level];
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                            level == 0 ? GL_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, static_cast<float>(level));
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, static_cast<float>(level));
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

// Compiles each variant when it is first needed. Every shading has two neighbouring slots, plain
// and sharp: a shading of value 1 read sharply is in slot 3.
const GlPainter::Program& GlPainter::program(Shading shading, bool sharp) {
    std::optional<Program>& made = programs[static_cast<int>(shading) * 2 + sharp];
    if (!made)
        made.emplace(shading, sharp);
    return *made;
}

int GlPainter::paintWindow(const DrawList& list) {
    const int drawCalls = paintOffscreen(list);
    // The window shows a copy of the canvas, which keeps what did not change for the next picture.
    const Platform::ScreenFacts& screen = Platform::current().screen;
    const glm::ivec2 size(list.screenSize()), corner(screen.marginX, screen.marginY);
    // Only the target of drawing changes; the canvas stays bound for reading and is the source of
    // the copy below.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Fills the margins around the picture too. The scissor must be off here, as `inArea` leaves
    // it, or both the clearing and the copy would be cut.
    glClearColor(list.background().r, list.background().g, list.background().b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the canvas for drawing as well as reading again.
    glBindFramebuffer(GL_FRAMEBUFFER, offscreenFrame);
    return drawCalls;
}

int GlPainter::paintOffscreen(const DrawList& list) {
    bindOffscreen(list.screenSize());
    return paint(list);
}

void GlPainter::bindOffscreen(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, offscreenFrame);
    if (size == offscreenSize)
        return;
    offscreenSize = size;
    // New storage has undefined contents, so nothing remembered of the old canvas may count as
    // still painted.
    canvas.forget();
    glBindRenderbuffer(GL_RENDERBUFFER, offscreenPixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, offscreenPixels);
    glBindRenderbuffer(GL_RENDERBUFFER, offscreenDepth);
    // Enough for the places of DrawList::mostMeshesInDepth meshes, in half the memory of 24 bits.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, offscreenDepth);
}

void GlPainter::finish() const {
    glFinish();
}

Image GlPainter::readOffscreen() const {
    Image image(offscreenSize.x, offscreenSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreenFrame);
    // Each row is a multiple of four bytes, so GL's default packing adds no padding between rows.
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL counts rows from the bottom.
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width(), &image.at(0, bottom));
    return image;
}

// Gives the average number of times that a pixel of the canvas is painted: if half the pixels are
// painted twice and the rest not at all, it is 1. Each fragment that passes the depth test adds
// 1/255 to its pixel, whose red is then read back as a whole number, up to 255 at most.
double GlPainter::countPaintedPixels(const DrawList& list) {
    // With nothing remembered, the whole screen is counted as one area.
    if (!canvas.knowsAny())
        paintedAreas = {glm::ivec4(0, 0, glm::ivec2(list.screenSize()))};
    bindOffscreen(list.screenSize());
    upload(list);
    // The layer is left as it is: what is counted is the painting of a picture that shows it.
    glViewport(0, 0, static_cast<int>(list.screenSize().x), static_cast<int>(list.screenSize().y));
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    (list.hasOpaque() ? glEnable : glDisable)(GL_DEPTH_TEST);
    // Every fragment adds its count, opaque or not.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // Clears the whole canvas, not just the areas, since pixels outside them are read back too and
    // must count as 0.
    glClear(GL_COLOR_BUFFER_BIT);
    for (const glm::ivec4& area : paintedAreas)
        inArea(area, list.hasOpaque(), [&] {
            forBatchesIn(list.batches(), 0, area, [&](const DrawList::Batch& batch, std::size_t firstByte) {
                // Depth is written as in `drawBatches`, so that what opaque batches hide there is
                // not counted here either.
                glDepthMask(batch.opaque ? GL_TRUE : GL_FALSE);
                program(Shading::counting, isReadSharp(batch)).use(list.screenSize(), batch.cutoff);
                drawBatch(batch, firstByte);
            });
        });
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The canvas holds counts now, not the picture.
    canvas.forget();
    const Image counts = readOffscreen();
    double painted = 0;
    for (const Pixel& pixel : counts.pixels())
        painted += pixel.r;
    return painted / static_cast<double>(counts.pixels().size());
}

// A single area of 960 by 540 on a canvas of 1920 by 1080 gives 0.25.
double GlPainter::paintedShare() const {
    double painted = 0;
    for (const glm::ivec4& area : paintedAreas)
        painted += static_cast<double>(area.z) * area.w;
    return painted / (static_cast<double>(offscreenSize.x) * offscreenSize.y);
}

// The list's own indices and those of its layer share one buffer, so this one upload serves both
// `paintLayer` and the canvas, and has to precede them.
void GlPainter::upload(const DrawList& list) {
    stream(GL_ARRAY_BUFFER, list.vertices());
    stream(GL_ELEMENT_ARRAY_BUFFER, list.indices());
    textures.beginPicture(list.batches());
}

int GlPainter::paint(const DrawList& list) {
    upload(list);
    if (list.layer().key != 0) {
        // The layer's indices start after those of all the list's batches: batches of 6 and 12
        // indices put them at byte 72.
        std::size_t layerOffset = 0;
        for (const DrawList::Batch& batch : list.batches())
            layerOffset += batch.indexCount * sizeof(std::uint32_t);
        // Comes before the canvas is painted, because a batch there may show the layer's texture.
        paintLayer(list, layerOffset);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, offscreenFrame);

    const glm::ivec2 size(list.screenSize());
    glViewport(0, 0, size.x, size.y);
    const Color background = list.background();
    // The colour that `inArea` clears with.
    glClearColor(background.r, background.g, background.b, 1);
    glDepthMask(GL_TRUE);
    (list.hasOpaque() ? glEnable : glDisable)(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Compares with the picture remembered last, so `remember` must wait until this one is
    // painted.
    paintedAreas = canvas.changedAreas(size, background, list.regions());
    for (const glm::ivec4& area : paintedAreas)
        inArea(area, list.hasOpaque(), [&] { drawBatches(list.batches(), list.screenSize(), 0, area); });
    canvas.remember(background, list.regions());
    return static_cast<int>(list.batches().size());
}

// Clears and draws within one rectangle, given as its corner, width and height; pixels outside
// keep the previous picture.
template <class Draw>
void GlPainter::inArea(const glm::ivec4& area, bool clearsDepth, Draw&& draw) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.z, area.w);
    // Clearing obeys the depth mask, which a blended batch of the area before may have left off;
    // the old depths would then survive and hide new triangles.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | (clearsDepth ? GL_DEPTH_BUFFER_BIT : 0));
    draw();
    // Later clearings and the copy to the window must reach beyond this area.
    glDisable(GL_SCISSOR_TEST);
}

// Hands each batch that reaches into the area to `draw`, with the byte where its indices start. A
// batch that only touches the area's edge is left out, and without an area none is.
template <class Draw>
void GlPainter::forBatchesIn(std::span<const DrawList::Batch> batches, std::size_t offset,
                             std::optional<glm::ivec4> area, Draw&& draw) {
    for (const DrawList::Batch& batch : batches) {
        // Moves on even when the batch is then skipped, as the next one's indices follow
        // regardless. From 0, batches of 6 and 12 indices start at bytes 0 and 24, and the next
        // one at 72.
        const std::size_t first = std::exchange(offset, offset + batch.indexCount * sizeof(std::uint32_t));
        // The scissor would keep all of it out.
        if (area &&
            (batch.high.x <= static_cast<float>(area->x) || batch.high.y <= static_cast<float>(area->y) ||
             batch.low.x >= static_cast<float>(area->x + area->z) ||
             batch.low.y >= static_cast<float>(area->y + area->w)))
            continue;
        draw(batch, first);
    }
}

void GlPainter::drawBatches(std::span<const DrawList::Batch> batches, Vec2 screenSize, std::size_t offset,
                            std::optional<glm::ivec4> area) {
    forBatchesIn(batches, offset, area, [&](const DrawList::Batch& batch, std::size_t firstByte) {
        (batch.opaque ? glDisable : glEnable)(GL_BLEND);
        // Blended batches are tested against the depth but do not write it, so they never hide one
        // another.
        glDepthMask(batch.opaque ? GL_TRUE : GL_FALSE);
        // A cutoff of 0 must take the plain shader, as the cutting one divides by the texel's
        // alpha.
        program(batch.cutoff > 0 ? Shading::cutting : Shading::plain, isReadSharp(batch))
            .use(screenSize, batch.cutoff);
        drawBatch(batch, firstByte);
    });
}

bool GlPainter::isReadSharp(const DrawList::Batch& batch) {
    // Read from one level, with none to choose, the shader needs no lean to the finer one.
    return batch.magnified || batch.texelLevel != DrawList::Batch::noTexelLevel;
}

void GlPainter::drawBatch(const DrawList::Batch& batch, std::size_t firstByte) {
    // A bound sampler overrides the texture's own filtering, and 0 gives that back. It stays bound
    // from draw to draw, so it is set for each batch. An exact level takes precedence over
    // `magnified`.
    glBindSampler(0, batch.texelLevel != DrawList::Batch::noTexelLevel
                         ? nearestSamplers[static_cast<std::size_t>(batch.texelLevel)]
                     : batch.magnified ? sharpSampler
                                       : 0);
    if (batch.showsLayer)
        glBindTexture(GL_TEXTURE_2D, layerTexture);
    else
        textures.bind(batch.texture);
    // With an index buffer bound, GL takes this pointer as an offset into the buffer.
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstByte));
}

// Renews the layer's texture when its key has changed; otherwise the texture still holds the right
// picture and costs nothing. Expects the list to be uploaded already.
void GlPainter::paintLayer(const DrawList& list, std::size_t offset) {
    const DrawList::Layer& layer = list.layer();
    if (layer.key == layerKey)
        return;
    layerKey = layer.key;
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, layerFrame);
    // The storage is made anew only for another size; with the same size the clearing below is
    // enough.
    if (const glm::ivec2 size = layer.high - layer.low; size != layerSize) {
        layerSize = size;
        glBindTexture(GL_TEXTURE_2D, layerTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // GL's default filter expects mipmaps, and this texture has a single level.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layerTexture, 0);
    }
    // The screen's pixels, moved so that the layer's corner falls on the texture's.
    const glm::ivec2 screen(list.screenSize());
    // For a layer whose corner is at (100, 50), the viewport starts at (-100, -50), so the
    // screen's pixel (100, 50) becomes the texture's first. The vertices keep their places on the
    // screen.
    glViewport(-layer.low.x, -layer.low.y, screen.x, screen.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // This framebuffer has no depth buffer; the batches simply cover one another in their order.
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawBatches(layer.batches, list.screenSize(), offset);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}
