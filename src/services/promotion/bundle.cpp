/*
 * Turns the bytes of a bundle into objects in two steps. `Bundle::read` splits them into named
 * parts, and `Reader` walks the template from its top node, checking limits and decoding the
 * clips, pictures and sounds it meets into a `Contents`. `Bundle::place` then lets `Placer` walk
 * the same nodes and make the objects, looking the decoded media up by name. The first step makes
 * no objects, so it can run beside the game; the second must follow it on the game's thread.
 * Whatever breaks a rule while reading ends in `refuse`, which throws a `DataError`.
 */
#include "services/promotion/bundle.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sample_reader.h"
#include "engine/audio/sound_source.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_rect.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

// Has to be the whole first line, so a bundle with another number there is refused.
constexpr std::string_view signature = "bundle 1";

// With these limits no nesting of positions and scales overflows a float.
constexpr float farthest = 4096;
constexpr float largestFactor = 16;
constexpr float shortestClip = 0.01f;

[[noreturn]] void refuse(std::string_view problem) {
    throw DataError(fmt::format("the bundle is refused: {}", problem));
}

float within(float limit, float value) {
    // Written as a negation so that a NaN, for which each comparison is false, is refused too. The
    // limit holds for both signs: with 4096, -4096 passes and -5000 does not.
    if (!(std::abs(value) <= limit))
        refuse(fmt::format("{} is beyond {}", value, limit));
    return value;
}

Vec2 within(float limit, Vec2 value) {
    return {within(limit, value.x), within(limit, value.y)};
}

// All that a bundle's template can say. Any other key is a fault.

struct RectFields {
    Vec2 size{0, 0};
    FIELDS(RectFields, size)
};

struct ImageFields {
    std::string texture;
    FIELDS(ImageFields, texture)
};

struct PlayerFields {
    std::string clip;
    float speed = 1, startPhase = 0;
    FIELDS(PlayerFields, clip, speed, startPhase)
};

struct SourceFields {
    std::string clip;
    float volume = 1;
    bool loop = false;
    FIELDS(SourceFields, clip, volume, loop)
};

struct Components {
    std::optional<RectFields> WidgetRect;
    std::optional<ImageFields> RawImage;
    std::optional<PlayerFields> ClipPlayer;
    std::optional<SourceFields> SoundSource;
    FIELDS(Components, WidgetRect, RawImage, ClipPlayer, SoundSource)
};

/// It has no depth, so nothing in a bundle can come in front of the close button.
struct Node {
    std::string name;
    bool active = true;
    Vec2 position{0, 0};
    float rotation = 0, scale = 1;
    Components components;
    std::vector<Node> children;
    FIELDS(Node, name, active, position, rotation, scale, components, children)
};

} // namespace

// Good for one `place` only, since the pictures are moved out of it when their textures are made.
struct Bundle::Contents {
    Node top;
    std::map<std::string, Image> pictures;
    std::map<std::string, Clip> clips;
    std::map<std::string, Sound> sounds;
};

namespace {

/// Cuts the first line off `rest`.
std::string_view takeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    // A line must end in a line feed, even the last heading before an empty part.
    if (end == rest.npos)
        refuse("it breaks off");
    // `exchange` hands back the old text while `rest` moves on: "5 a.ogg", a line feed and "hello"
    // give "5 a.ogg" and leave "hello".
    return std::exchange(rest, rest.substr(end + 1)).substr(0, end);
}

using Parts = std::map<std::string_view, std::string_view>;

// After the signature each part is a heading of size, space and name, then exactly that many
// bytes, with the next heading directly behind them. "5 a.ogg" thus names the next five bytes
// "a.ogg". Names and contents are views into the given bytes, which must outlive the result.
Parts splitIntoParts(std::string_view rest) {
    if (takeLine(rest) != signature)
        refuse("it is no bundle");
    Parts parts;
    while (!rest.empty()) {
        const std::string_view heading = takeLine(rest);
        std::size_t size = 0;
        const auto [end, error] = std::from_chars(heading.data(), heading.data() + heading.size(), size);
        const std::string_view name = heading.substr(end - heading.data());
        // Catches a missing number, one too large for `size_t`, a missing space, and a size that
        // reaches past the end of the bytes.
        if (error != std::errc{} || !name.starts_with(' ') || size > rest.size())
            refuse("a part is damaged");
        // The limit is tested before inserting, and `emplace` reports false for a name that is
        // already there.
        if (parts.size() == Bundle::mostParts || !parts.emplace(name.substr(1), rest.substr(0, size)).second)
            refuse("it has too many parts, or one twice");
        rest.remove_prefix(size);
    }
    return parts;
}

void checkClip(const AnimationClip& clip) {
    // `within` goes first, so a NaN length is refused before it reaches the comparison, which it
    // would pass.
    if (within(farthest, clip.length()) < shortestClip)
        refuse("a clip is too short");
    const auto check = [](float limit, std::initializer_list<const Curve*> curves) {
        for (const Curve* curve : curves)
            for (const Curve::Key& key : curve->keys)
                within(limit, key.value);
    };
    for (const Track& track : clip.tracks()) {
        // A node can state no depth, and this keeps a clip from bringing one in while it plays.
        if (!track.z.keys.empty() || !track.picture.keys.empty())
            refuse("a clip changes a depth or a picture");
        check(farthest, {&track.x, &track.y, &track.rotation});
        check(largestFactor, {&track.scale, &track.scaleX, &track.scaleY});
        check(1, {&track.alpha});
    }
}

/// Reads the template and decodes every part that it uses, checking the limits. It makes no objects
/// and no textures, so it may run beside the game.
class Reader {
public:
    // `parts` only views `bytes`, so they must stay in place until `read` has returned.
    explicit Reader(std::string_view bytes) : parts(splitIntoParts(bytes)) {}

    Bundle::Contents read(std::string_view templateName) {
        contents.top = readAs<Node>(description(fmt::format("{}.yaml", templateName)));
        visit(contents.top, 1);
        // Moved out, so a `Reader` serves for one `read`.
        return std::move(contents);
    }

private:
    void visit(const Node& node, int depth) {
        // Tested before the children are visited, which bounds this recursion and stops at the
        // first object too many. The top node counts as depth 1.
        if (++objects > Bundle::mostObjects || depth > Bundle::deepestNesting)
            refuse("it has too many objects, or nests them too deeply");
        within(farthest, node.position);
        within(farthest, node.rotation);
        within(largestFactor, node.scale);
        for (const Node& child : node.children)
            visit(child, depth + 1);
        const Components& components = node.components;
        if (const auto& fields = components.WidgetRect)
            within(farthest, fields->size);
        if (const auto& fields = components.RawImage)
            picture(fields->texture);
        if (const auto& fields = components.ClipPlayer) {
            clip(fields->clip);
            within(largestFactor, fields->speed);
            within(1, fields->startPhase);
        }
        if (const auto& fields = components.SoundSource) {
            // Counts the objects that play, not the different sounds: three sources sharing one
            // clip count as three, though it is decoded once.
            if (++soundSources > Bundle::mostSoundSources)
                refuse("it has too many sounds");
            sound(fields->clip);
        }
    }

    std::string_view part(const std::string& name) const {
        const auto found = parts.find(name);
        if (found == parts.end())
            refuse(fmt::format("it has no part '{}'", name));
        return found->second;
    }

    Data description(const std::string& name) const {
        // The length is tested before parsing, so an overlong text costs no parsing.
        if (part(name).size() > Bundle::longestText)
            refuse(fmt::format("'{}' is too long", name));
        return Data::parse(part(name), name);
    }

    // Each part is decoded once, however many objects use it.

    void clip(const std::string& name) {
        // Creates an empty entry if the name is new. A refusal below throws and ends the whole
        // reading, so `Placer` never meets an entry left empty or unchecked.
        Clip& read = contents.clips[name];
        if (read)
            return;
        read = std::make_shared<AnimationClip>(name, description(name + ".yaml"));
        checkClip(*read);
    }

    void picture(const std::string& name) {
        if (contents.pictures.contains(name))
            return;
        const std::string_view png = part(name + ".png");
        // The size is read ahead of decoding, so the limit applies before memory is spent on the
        // pixels. It covers all the different pictures together: two of 1000 by 1000 count as
        // 2,000,000.
        const auto size = Image::pngSize(png);
        if (size && (pixels += size->width * size->height) > Bundle::mostPixels)
            refuse("its pictures are too large");
        auto image = size ? Image::decode(png) : std::nullopt;
        if (!image)
            refuse(fmt::format("the picture '{}' is damaged", name));
        contents.pictures.emplace(name, std::move(*image));
    }

    void sound(const std::string& name) {
        Sound& read = contents.sounds[name];
        if (read)
            return;
        const std::string_view ogg = part(name + ".ogg");
        if (ogg.size() > Bundle::longestSound)
            refuse(fmt::format("the sound '{}' is too long", name));
        try {
            read = SoundClip::decode(std::string(ogg), name);
        } catch (const MediaError& failure) {
            // Turned into a `DataError`, so that callers have one kind of failure to catch for a
            // damaged bundle.
            refuse(fmt::format("the sound '{}' is damaged: {}", name, failure.what()));
        }
    }

    Parts parts;
    Bundle::Contents contents;
    int objects = 0, pixels = 0, soundSources = 0;
};

/// Makes the objects of what a `Reader` has read, on the game's thread.
class Placer {
public:
    explicit Placer(Bundle::Contents& contents) : contents(contents) {}

    /// `top` must be switched off, so that no component runs before its fields are set.
    void place(Object& top) { apply(contents.top, *Object::create("", top)); }

private:
    // Repeats the walk of `Reader::visit` without its checks, so it relies on contents that came
    // from a `Reader`.
    void apply(const Node& node, Object& object) {
        object.setName(node.name);
        object.setActive(node.active);
        object.setLocalPosition({node.position, 0});
        object.setLocalRotation(turnAboutZ(node.rotation));
        object.setLocalScale({Vec2(node.scale), 1});
        for (const Node& child : node.children)
            apply(child, *Object::create("", object));
        add(node.components, object);
    }

    void add(const Components& components, Object& object) {
        if (const auto& fields = components.WidgetRect)
            object.add<WidgetRect>()->size = fields->size;
        if (const auto& fields = components.RawImage)
            object.add<RawImage>()->setTexture(texture(fields->texture));
        if (const auto& fields = components.ClipPlayer) {
            const Ref<ClipPlayer> player = object.add<ClipPlayer>();
            // `at` finds the clip because `Reader` decoded one under the name given in each
            // player; the same holds for sounds and pictures.
            player->select(contents.clips.at(fields->clip));
            player->speed = fields->speed;
            player->startPhase = fields->startPhase;
        }
        if (const auto& fields = components.SoundSource) {
            const Ref<SoundSource> source = object.add<SoundSource>();
            source->clip = contents.sounds.at(fields->clip);
            // `Reader` sets no limit on the volume; it is brought into range here, so 3 becomes 1.
            source->volume = clamp01(fields->volume);
            source->loop = fields->loop;
            source->playOnStart = true;
        }
    }

    Asset<Texture> texture(const std::string& name) {
        // The first request makes the texture and stores it through this reference; later ones get
        // the same texture. Without the store, a second object with the same picture would move
        // from an image already emptied.
        Asset<Texture>& made = textures[name];
        // Moved, since a picture may take tens of megabytes.
        return made ? made : made = Texture::fromImage(std::move(contents.pictures.at(name)), name);
    }

    Bundle::Contents& contents;
    std::map<std::string, Asset<Texture>> textures;
};

} // namespace

std::shared_ptr<Bundle::Contents> Bundle::read(std::string_view bytes, std::string_view name) {
    return std::make_shared<Contents>(Reader(bytes).read(name));
}

// The object returned is an extra one above the template's top node, so a caller can switch or
// delete the whole bundle through it.
Ref<Object> Bundle::place(Contents& contents, Ref<Object> parent) {
    const Ref<Object> top = Object::create("bundle", parent);
    top->setActive(false);
    Placer(contents).place(*top);
    // Only now, with the tree complete and each field set, may the components start.
    top->setActive(true);
    return top;
}

// Does both steps on the calling thread, so the game waits while the media are decoded.
Ref<Object> Bundle::create(std::string_view bytes, std::string_view name, Ref<Object> parent) {
    return place(*read(bytes, name), std::move(parent));
}
