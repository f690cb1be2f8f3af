#include "services/promotion/bundle.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sample_reader.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_rect.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

constexpr std::string_view signature = "bundle 1";

// With these limits no nesting of positions and scales overflows a float.
constexpr float farthest = 4096;
constexpr float largestFactor = 16;
constexpr float shortestClip = 0.01f;

[[noreturn]] void refuse(std::string_view problem) {
    throw DataError(fmt::format("the bundle is refused: {}", problem));
}

float within(float limit, float value) {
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

/// Cuts the first line off `rest`.
std::string_view takeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    if (end == rest.npos)
        refuse("it breaks off");
    return std::exchange(rest, rest.substr(end + 1)).substr(0, end);
}

using Parts = std::map<std::string_view, std::string_view>;

Parts splitIntoParts(std::string_view rest) {
    if (takeLine(rest) != signature)
        refuse("it is no bundle");
    Parts parts;
    while (!rest.empty()) {
        const std::string_view heading = takeLine(rest);
        std::size_t size = 0;
        const auto [end, error] = std::from_chars(heading.data(), heading.data() + heading.size(), size);
        const std::string_view name = heading.substr(end - heading.data());
        if (error != std::errc{} || !name.starts_with(' ') || size > rest.size())
            refuse("a part is damaged");
        if (parts.size() == Bundle::mostParts || !parts.emplace(name.substr(1), rest.substr(0, size)).second)
            refuse("it has too many parts, or one twice");
        rest.remove_prefix(size);
    }
    return parts;
}

void checkClip(const AnimationClip& clip) {
    if (within(farthest, clip.length()) < shortestClip)
        refuse("a clip is too short");
    const auto check = [](float limit, std::initializer_list<const Curve*> curves) {
        for (const Curve* curve : curves)
            for (const Curve::Key& key : curve->keys)
                within(limit, key.value);
    };
    for (const Track& track : clip.tracks()) {
        if (!track.z.keys.empty() || !track.picture.keys.empty())
            refuse("a clip changes a depth or a picture");
        check(farthest, {&track.x, &track.y, &track.rotation});
        check(largestFactor, {&track.scale, &track.scaleX, &track.scaleY});
        check(1, {&track.alpha});
    }
}

/// Each part is decoded once, however many objects use it.
template <class T, class Decode>
Asset<T> decodedOnce(std::map<std::string, Asset<T>>& known, const std::string& name, Decode decode) {
    Asset<T>& asset = known[name];
    return asset ? asset : asset = decode();
}

class Builder {
public:
    explicit Builder(std::string_view bytes) : parts(splitIntoParts(bytes)) {}

    /// `top` must be switched off, so that no component runs before its fields are set.
    void build(std::string_view templateName, Object& top) {
        const Node node = readAs<Node>(description(fmt::format("{}.yaml", templateName)));
        apply(node, *Object::create("", top), 1);
    }

private:
    void apply(const Node& node, Object& object, int depth) {
        if (++objects > Bundle::mostObjects || depth > Bundle::deepestNesting)
            refuse("it has too many objects, or nests them too deeply");
        object.setName(node.name);
        object.setActive(node.active);
        object.setLocalPosition({within(farthest, node.position), 0});
        object.setLocalRotation(turnAboutZ(within(farthest, node.rotation)));
        object.setLocalScale({Vec2(within(largestFactor, node.scale)), 1});
        for (const Node& child : node.children)
            apply(child, *Object::create("", object), depth + 1);
        add(node.components, object);
    }

    void add(const Components& components, Object& object) {
        if (const auto& fields = components.WidgetRect)
            object.add<WidgetRect>()->size = within(farthest, fields->size);
        if (const auto& fields = components.RawImage)
            object.add<RawImage>()->setTexture(picture(fields->texture));
        if (const auto& fields = components.ClipPlayer) {
            const Ref<ClipPlayer> player = object.add<ClipPlayer>();
            player->select(clip(fields->clip));
            player->speed = within(largestFactor, fields->speed);
            player->startPhase = within(1, fields->startPhase);
        }
        if (const auto& fields = components.SoundSource) {
            if (++soundSources > Bundle::mostSoundSources)
                refuse("it has too many sounds");
            const Ref<SoundSource> source = object.add<SoundSource>();
            source->clip = sound(fields->clip);
            source->volume = clamp01(fields->volume);
            source->loop = fields->loop;
            source->playOnStart = true;
        }
    }

    std::string_view part(const std::string& name) const {
        const auto found = parts.find(name);
        if (found == parts.end())
            refuse(fmt::format("it has no part '{}'", name));
        return found->second;
    }

    Data description(const std::string& name) const {
        if (part(name).size() > Bundle::longestText)
            refuse(fmt::format("'{}' is too long", name));
        return Data::parse(part(name), name);
    }

    Clip clip(const std::string& name) {
        return decodedOnce(clips, name, [&] {
            const Clip read = std::make_shared<AnimationClip>(name, description(name + ".yaml"));
            checkClip(*read);
            return read;
        });
    }

    Asset<Texture> picture(const std::string& name) {
        return decodedOnce(pictures, name, [&] {
            const std::string_view png = part(name + ".png");
            const auto size = Image::pngSize(png);
            if (size && (pixels += size->width * size->height) > Bundle::mostPixels)
                refuse("its pictures are too large");
            const Asset<Texture> texture = size ? Texture::decode(png, name) : nullptr;
            if (!texture)
                refuse(fmt::format("the picture '{}' is damaged", name));
            return texture;
        });
    }

    Sound sound(const std::string& name) {
        return decodedOnce(sounds, name, [&] {
            try {
                return SoundClip::decode(std::string(part(name + ".ogg")), name);
            } catch (const MediaError& failure) {
                refuse(fmt::format("the sound '{}' is damaged: {}", name, failure.what()));
            }
        });
    }

    Parts parts;
    std::map<std::string, Clip> clips;
    std::map<std::string, Asset<Texture>> pictures;
    std::map<std::string, Sound> sounds;
    int objects = 0, pixels = 0, soundSources = 0;
};

} // namespace

Ref<Object> Bundle::create(std::string_view bytes, std::string_view name, Ref<Object> parent) {
    const Ref<Object> top = Object::create("bundle", parent);
    top->setActive(false);
    try {
        Builder(bytes).build(name, *top);
    } catch (const DataError&) {
        top->destroy();
        throw;
    }
    top->setActive(true);
    return top;
}
