#include "players/sight.h"

#include "behaviours/effects/burst.h"
#include "behaviours/layout/hideout.h"
#include "behaviours/layout/may_pass_under.h"
#include "behaviours/motion/falling_piece.h"
#include "core/account.h"
#include "core/text/object_text.h"
#include "core/touch_object.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/takeover.h"
#include "flow/cards/menu.h"
#include "flow/darkness.h"
#include "flow/game.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "games/puzzle/drag_hint.h"

#include <unordered_set>
#include <utf8proc.h>

namespace {

constexpr float unseen = 0.05f; ///< Alpha below which a picture is not seen at all.
/// Alpha below which a picture does not count: it is fading away, as a found thing does when it
/// flies off, or it only hints at where something was.
constexpr float faint = 0.25f;
/// Alpha from which a picture hides what lies behind it: a veil of light or mist lets it show.
constexpr float veiling = 0.5f;
/// The pictures of a hint's hand.
constexpr std::string_view handAtlas = "interface";
constexpr std::array<std::string_view, 2> handPictures{"hand.png", "hand-pressed.png"};
/// The tags of what the child gathers.
constexpr std::array gatheredTags{"ITEM", "BONUS", "GIFT"};
/// Points across and up a thing at which it is looked at.
constexpr int samples = 12;

/// A box on the screen, in scene units from the camera's centre.
struct Box {
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return low.x >= high.x || low.y >= high.y; }
    Vec2 size() const { return isEmpty() ? Vec2{} : high - low; }
    float area() const { return size().x * size().y; }
    Vec2 centre() const { return (low + high) / 2.0f; }
    void add(const Box& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    Box within(const Box& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    Box grown(float margin) const { return {low - margin, high + margin}; }
    bool overlaps(const Box& other) const { return !within(other).isEmpty(); }
    bool holds(Vec2 point) const {
        return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
    }
    bool holds(const Box& other) const {
        return glm::all(glm::lessThanEqual(low, other.low)) &&
               glm::all(glm::greaterThanEqual(high, other.high));
    }
};

/// Where a piece of an effect is solid: the points of a star, the corners of a turned scrap and the
/// hollow of a ring leave the rest of its box bare.
Box middleHalf(const Box& box) {
    const Vec2 quarterOf = (box.high - box.low) / 4.0f;
    return {box.low + quarterOf, box.high - quarterOf};
}

struct Cover {
    Box box;
    std::string name;
};

Vec2 onScreen(const Object& object, Vec3 local) {
    return Vec2(object.toWorld(local) - Camera::main()->object().position());
}

Box boxOf(const Object& object, Vec3 centre, Vec3 size) {
    Box box;
    for (const Vec2& corner : {Vec2{-0.5f, -0.5f}, Vec2{-0.5f, 0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}}) {
        const Vec2 point = onScreen(object, centre + Vec3(corner, 0) * size);
        box.add({point, point});
    }
    return box;
}

/// The box of the object's own picture, when it shows one at least as opaque as `faintest`.
std::optional<Box> pictureBox(const Object& object, float faintest = unseen) {
    const Ref<MeshRenderer> renderer = object.get<MeshRenderer>();
    if (!renderer || !renderer->isRunning() || renderer->alpha() < faintest)
        return {};
    const auto bounds = pictureBounds(object);
    if (!bounds)
        return {};
    const Box box = boxOf(object, bounds->centre, bounds->size);
    return box.isEmpty() ? std::nullopt : std::optional(box);
}

Box screenBox() {
    const Vec2 half = Camera::main()->viewSize() / 2.0f;
    return {-half, half};
}

/// The area of the part of `box` that the covers hide, with the cover that hides most of it.
std::pair<float, std::string> coveredArea(const Box& box, const std::vector<Cover>& covers) {
    std::vector<float> xs{box.low.x, box.high.x}, ys{box.low.y, box.high.y};
    std::vector<Box> parts;
    float most = 0;
    std::string mostly;
    for (const Cover& cover : covers) {
        const Box part = cover.box.within(box);
        if (part.isEmpty())
            continue;
        parts.push_back(part);
        xs.insert(xs.end(), {part.low.x, part.high.x});
        ys.insert(ys.end(), {part.low.y, part.high.y});
        if (part.area() > most)
            std::tie(most, mostly) = std::pair(part.area(), cover.name);
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    float area = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const Vec2 middle{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
            if (std::ranges::any_of(parts, [&](const Box& part) { return part.holds(middle); }))
                area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
        }
    return {area, mostly};
}

bool isControl(const Object& object) {
    return object.name().starts_with("button-");
}

bool isHud(const Object& object) {
    return object.name() == "INTERFACE" || object.get<ProgressBar>();
}

/// Sparkles, confetti and the pieces that an explosion flings.
bool isEffect(const Object& object) {
    return object.get<Burst>() || object.get<ObjectFallSimple>();
}

/// A hint shows the gesture on the thing itself: its hand, and the piece that it drags.
bool isHint(const Object& object) {
    if (object.get<GamePuzzle_Helper>())
        return true;
    const PictureHolder* picture = PictureHolder::of(object);
    const Ref<MeshRenderer> renderer = object.get<MeshRenderer>();
    return picture && renderer && renderer->material && renderer->material->name == handAtlas &&
           std::ranges::find(handPictures, picture->shownPicture()) != handPictures.end();
}

/// A picture as wide as the narrowest screen is a place that a thing stands in, such as the bed of
/// a stream, and is never meant to be seen whole.
bool isBackdrop(const Box& picture) {
    constexpr float narrowestScreen = 1024;
    return picture.high.x - picture.low.x >= narrowestScreen;
}

bool isCastMember(const Object& object) {
    const Ref<Object> rig = object.find("rig");
    return rig && rig->parent().get() == &object && object.get<ClipPlayer>();
}

bool isTagged(const Object& object) {
    return object.tag() != Object::noTag && object.tag() != Camera::mainTag;
}

bool mustBeSeen(const Object& object) {
    return isTagged(object) || object.get<TouchObject>() || isCastMember(object);
}

/// What the child must tap or catch, which a finger must be able to find: a touchable thing, or
/// one that is gathered. What is kept clear of may stand small in the distance, as a rock on the
/// river does before it comes near.
bool mustBeReached(const Object& object) {
    return object.get<TouchObject>() ||
           std::ranges::any_of(gatheredTags, [&](const char* tag) { return object.tag() == tag; });
}

/// The name under which an object is reported: its path below the level, or the card.
std::string nameBelow(const Object& object, const Object& top) {
    std::string name = object.name();
    for (Ref<Object> above = object.parent(); above && above.get() != &top; above = above->parent())
        name = above->name() + "/" + name;
    return name;
}

/// The part of the HUD that a picture belongs to: a bar, or what hangs on one of the HUD's anchors.
std::string hudPartName(const Object& picture, const Object& hud) {
    if (hud.name() != "INTERFACE")
        return "the HUD's " + hud.name();
    const Object* part = &picture;
    while (part != &hud && part->parent().get() != &hud && part->parent()->parent().get() != &hud)
        part = part->parent().get();
    return "the HUD's " + (part == &hud || part->parent().get() == &hud ? hud.name() : part->name());
}

/// Where fingers and the mouse hold on now.
std::vector<Vec2> heldPoints() {
    std::vector<Vec2> points;
    const auto add = [&](Vec2 screenPoint) {
        points.push_back(
            Vec2(Camera::main()->screenToWorld(screenPoint) - Camera::main()->object().position()));
    };
    for (const Finger& finger : Input::fingers())
        if (!finger.lifted())
            add(finger.position);
    if (Input::mouseHeld())
        add(Input::mousePosition());
    return points;
}

/// The text that an object shows in the language of the play.
const std::string& shownText(const ObjectText& text) {
    return ACCOUNT::language() == Language::Russian ? text.TextRus() : text.Text();
}

/// Whether a text says nothing by itself: only dots, dashes and the like; or only a number, when
/// nothing beside it says what it counts.
bool isBare(const std::string& text, bool hasPictureBeside) {
    bool hasLetters = false, hasDigits = false;
    for (utf8proc_ssize_t at = 0; at < static_cast<utf8proc_ssize_t>(text.size());) {
        utf8proc_int32_t letter = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(
            reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + at, text.size() - at, &letter);
        if (length <= 0)
            return false;
        at += length;
        const utf8proc_category_t category = utf8proc_category(letter);
        hasDigits = hasDigits || category == UTF8PROC_CATEGORY_ND;
        hasLetters = hasLetters || (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO);
    }
    const bool isEmpty = text.find_first_not_of(" \n") == std::string::npos;
    return !isEmpty && !hasLetters && (!hasDigits || !hasPictureBeside);
}

/// The alphas of a texture, kept while its pixels stay the same: decoding an atlas for every look
/// would take longer than the play.
const std::vector<std::uint8_t>& alphasOf(const Texture& texture) {
    struct Kept {
        std::string name; ///< Another texture may come to lie at the same address.
        std::uint64_t revision = 0;
        std::vector<std::uint8_t> alphas;
    };
    static std::unordered_map<const Texture*, Kept> kept;
    Kept& entry = kept[&texture];
    if (entry.revision != texture.revision() || entry.name != texture.name()) {
        const Image image = texture.image();
        entry.alphas.resize(image.pixels().size());
        std::ranges::transform(image.pixels(), entry.alphas.begin(),
                               [](const Pixel& pixel) { return pixel.a; });
        entry.revision = texture.revision();
        entry.name = texture.name();
    }
    return entry.alphas;
}

/// From 0 to 1 at a point of the texture; (0, 0) is its lower left.
float alphaAt(const Texture& texture, Vec2 uv) {
    const int width = texture.width(), height = texture.height();
    if (width <= 0 || height <= 0)
        return 0;
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(width)), 0, width - 1);
    const int y = std::clamp(static_cast<int>((1 - uv.y) * static_cast<float>(height)), 0, height - 1);
    if (const Mask* mask = texture.mask())
        return static_cast<float>(mask->at(x, y)) / 255;
    const std::vector<std::uint8_t>& alphas = alphasOf(texture);
    const auto at =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    return at < alphas.size() ? static_cast<float>(alphas[at]) / 255 : 0;
}

/// Looks up how opaque one object's picture is at points of the screen. The camera looks straight
/// along z without perspective, so a point of the screen falls on the mesh where the mesh's own x
/// and y, carried into the world, meet it: whatever depth the mesh has, or none.
class Opacity {
public:
    explicit Opacity(const Object& object) {
        const Ref<MeshRenderer> renderer = object.get<MeshRenderer>();
        const Ref<MeshFilter> filter = object.get<MeshFilter>();
        if (!renderer || !filter)
            return;
        const Mat4& toWorld = object.matrix();
        const glm::mat2 plane{Vec2(toWorld[0]), Vec2(toWorld[1])};
        if (std::abs(glm::determinant(plane)) < 1e-6f)
            return; // Seen edge on, or squashed to a line: it shows nothing.
        toLocal = glm::inverse(plane);
        origin = Vec2(toWorld[3]) - Vec2(Camera::main()->object().position());
        mesh = &filter->mesh;
        texture = renderer->texture().get();
        alpha = renderer->alpha();
    }

    /// 0 outside the mesh.
    float at(Vec2 screenPoint) const {
        if (!mesh)
            return 0;
        const Vec2 point = toLocal * (screenPoint - origin);
        for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
            const std::array corners{mesh->triangles[t], mesh->triangles[t + 1], mesh->triangles[t + 2]};
            const Vec2 a(mesh->vertices[corners[0]]), b(mesh->vertices[corners[1]]),
                c(mesh->vertices[corners[2]]);
            const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            if (std::abs(area) < 1e-6f)
                continue;
            const float u = ((b.x - point.x) * (c.y - point.y) - (c.x - point.x) * (b.y - point.y)) / area;
            const float v = ((c.x - point.x) * (a.y - point.y) - (a.x - point.x) * (c.y - point.y)) / area;
            const float w = 1 - u - v;
            if (u < 0 || v < 0 || w < 0)
                continue;
            if (!texture || mesh->uvs.size() < mesh->vertices.size())
                return alpha;
            return alpha * alphaAt(*texture, u * mesh->uvs[corners[0]] + v * mesh->uvs[corners[1]] +
                                                 w * mesh->uvs[corners[2]]);
        }
        return 0;
    }

private:
    const Mesh* mesh = nullptr;
    const Texture* texture = nullptr;
    float alpha = 0;
    glm::mat2 toLocal{1}; ///< From the world's x and y, about the object's origin, to the mesh's.
    Vec2 origin{};        ///< The object's origin on the screen.
};

/// What a point of a thing can lie under.
enum class Layer { play, hud, control, effect };

/// A picture on the screen, or where a control takes touches.
struct Picture {
    Box box;
    float depth; ///< In front of the camera: the nearer over the farther. Controls and the HUD lie over all.
    int order;   ///< In the tree, which orders pictures of one depth: the later over the earlier.
    const Object* object;
    Layer layer;
    const Object* hud = nullptr;       ///< Of a picture of the HUD.
    std::vector<std::size_t> insideOf; ///< The looked-at things that it lies below, itself included.
    bool isTouchArea = false;
    /// A hint's hand lies over what it shows, and a hideout over what the game is about finding.
    bool hidesNothing = false;
    /// The object whose motion is the picture's: the thing that it belongs to, or its own.
    const Object* mover = nullptr;
    mutable std::optional<Opacity> opacity; ///< Made when first asked.

    /// Whether it is at least as opaque as `least` there. Where a control takes touches, it is solid.
    bool isSolidAt(Vec2 point, float least) const {
        if (!box.holds(point))
            return false;
        if (isTouchArea)
            return true;
        if (!opacity)
            opacity.emplace(*object);
        return opacity->at(point) >= least;
    }
    bool isOver(const Picture& other) const {
        return depth < other.depth || (depth == other.depth && order > other.order);
    }
};

/// A thing or a text, as the child sees it.
struct Thing {
    const Object* object;
    Box box;
    std::vector<std::size_t> pictures;     ///< Its own.
    std::vector<const Object*> hangsBelow; ///< Up to the level.
    bool mayPassTheEdge = false;
    bool mustBeReached = false;
    const ObjectText* text = nullptr;

    std::optional<std::size_t> carrier; ///< The thing that it lies below.
    const Object* group = nullptr;      ///< Its parent, unless that is the level.

    /// Part of a thing are the pictures below it, those of the objects that it hangs below, and those
    /// of what it rides in: the pictures of the thing that carries it, and those in its own group
    /// that are of no other thing (the boat that it sits in, the front of a sled).
    bool owns(const Picture& picture, std::size_t self) const {
        if (std::ranges::find(picture.insideOf, self) != picture.insideOf.end() ||
            std::ranges::find(hangsBelow, picture.object) != hangsBelow.end())
            return true;
        if (text)
            return false; // A text rides in nothing: whatever lies over its letters spoils them.
        const auto pictureOwner =
            picture.insideOf.empty() ? std::nullopt : std::optional(picture.insideOf.back());
        if (pictureOwner != carrier)
            return false; // Another thing's.
        return carrier || (group && picture.object->isBelow(*group));
    }
};

class LevelLook {
public:
    explicit LevelLook(const Object& level) : level(level) {
        for (const Ref<Object>& top : World::get().topObjects())
            visit(*top, {});
    }

    std::vector<Thing> things;
    std::vector<Picture> pictures;

    /// Notes where fingers and the mouse hold on: the child's own choice is where a thing that it
    /// holds lies, and what it holds it over.
    void hold(const std::vector<Vec2>& points) {
        for (std::size_t index = 0; index < things.size(); ++index)
            if (!things[index].text && isNear(things[index].box, points))
                held.insert(things[index].object);
        for (const Picture& picture : pictures)
            if (!thingOf.contains(picture.mover) && isNear(picture.box, points))
                held.insert(picture.mover);
    }
    bool isHeld(const Object& mover) const { return held.contains(&mover); }

    std::string nameOf(const Picture& picture) const {
        switch (picture.layer) {
        case Layer::control:
            return picture.object->name();
        case Layer::hud:
            return hudPartName(*picture.object, *picture.hud);
        case Layer::effect:
            return "the effect " + picture.object->parent()->name();
        case Layer::play:
            break;
        }
        return picture.object->isBelow(level) ? nameBelow(*picture.object, level) : picture.object->name();
    }
    std::string nameOf(const Thing& thing) const { return nameBelow(*thing.object, level); }

    /// Whether one of the cast stands on the thing, as on a stone in a stream: the ground under
    /// its feet has been reached. Its feet are on the thing, its head above it, and its middle above
    /// the thing's.
    bool standsOn(const Object& figure, const Thing& thing) const {
        const auto found = thingOf.find(&figure);
        if (found == thingOf.end() || !isCastMember(figure))
            return false;
        const Box& standing = things[found->second].box;
        const bool feetAreOnIt = standing.low.y > thing.box.low.y && standing.low.y < thing.box.high.y;
        return standing.overlaps(thing.box) && feetAreOnIt && standing.high.y > thing.box.high.y &&
               standing.centre().y > thing.box.centre().y;
    }

    /// Whether a picture in the text's own group, other than its letters, near them and no board
    /// behind them, says what a number counts: a clock, an acorn.
    bool hasPictureBeside(const Thing& text) const {
        const Ref<Object> group = text.object->parent();
        if (!group || group.get() == &level)
            return false; // Whatever else lies loose in the level does not go with it.
        return std::ranges::any_of(pictures, [&](const Picture& picture) {
            const bool isNear = picture.box.overlaps(text.box.grown(text.box.size().y));
            return picture.layer == Layer::play && picture.object->isBelow(*group) &&
                   !picture.object->isBelow(*text.object) && isNear && !picture.box.holds(text.box);
        });
    }

private:
    struct Context {
        std::vector<std::size_t> insideOf;
        std::vector<const Object*> path; ///< Below the level.
        bool isInLevel = false;
        bool passes = false; ///< Below a `MayPassUnder`, which makes no thing of what it carries.
        bool mayPassTheEdge = false;
        Layer layer = Layer::play;
        const Object* hud = nullptr;
        bool hidesNothing = false;
    };

    void visit(const Object& object, Context context) {
        if (!object.isActive() || object.get<Camera>())
            return; // The cards and the darkness hang below the camera, and are not open in play.
        if (object.name() == "shadow" || object.name() == "glow")
            return;
        sortOut(object, context);
        if (context.layer == Layer::control)
            addTouchArea(object);
        if (const auto box = pictureBox(object, faint))
            addPicture(object, *box, context);
        if (context.isInLevel && &object != &level)
            context.path.push_back(&object);
        for (const Ref<Object>& child : object.children())
            visit(*child, context);
    }

    /// Where the object stands: in which layer, and whether it is a thing of its own.
    void sortOut(const Object& object, Context& context) {
        if (&object == &level)
            context.isInLevel = true;
        if (context.layer == Layer::hud && isControl(object))
            context.layer = Layer::control;
        if (context.layer != Layer::play)
            return;
        if (isEffect(object))
            context.layer = Layer::effect;
        else if (isControl(object))
            context.layer = Layer::control;
        else if (isHud(object))
            std::tie(context.layer, context.hud) = std::pair(Layer::hud, &object);
        if (context.layer != Layer::play || !context.isInLevel)
            return;
        context.hidesNothing = context.hidesNothing || isHint(object) || object.get<Hideout>();
        if (const Ref<MayPassUnder> mayPass = object.get<MayPassUnder>()) {
            context.mayPassTheEdge = true;
            context.passes = context.passes || !mayPass->edgeOnly;
        }
        const Ref<ObjectText> text = object.get<ObjectText>();
        if (context.passes || &object == &level || (!text && !mustBeSeen(object)))
            return;
        const auto carrier = context.insideOf.empty() ? std::nullopt : std::optional(context.insideOf.back());
        const Object* group = object.parent().get() == &level ? nullptr : object.parent().get();
        context.insideOf.push_back(things.size());
        thingOf.emplace(&object, things.size());
        things.push_back({&object,
                          {},
                          {},
                          context.path,
                          context.mayPassTheEdge,
                          !text && mustBeReached(object),
                          text.get(),
                          carrier,
                          group});
    }

    void addPicture(const Object& object, Box box, const Context& context) {
        const bool isOver = context.layer == Layer::hud || context.layer == Layer::control;
        const float depth = isOver ? -std::numeric_limits<float>::infinity()
                                   : Camera::main()->worldToScreen(object.position()).z;
        const Object* mover = context.insideOf.empty() ? &object : things[context.insideOf.back()].object;
        pictures.push_back({box,
                            depth,
                            order++,
                            &object,
                            context.layer,
                            context.hud,
                            context.insideOf,
                            false,
                            context.hidesNothing,
                            mover,
                            {}});
        if (context.layer == Layer::play && !context.insideOf.empty() && !isBackdrop(box)) {
            Thing& owner = things[context.insideOf.back()];
            owner.pictures.push_back(pictures.size() - 1);
            owner.box.add(box);
        }
    }

    void addTouchArea(const Object& object) {
        const Ref<Collider> collider = object.get<Collider>();
        if (!collider || !collider->isRunning())
            return;
        Vec3 size{};
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider.get()))
            size = box->localSize();
        else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider.get()))
            size = Vec3(2 * sphere->radius);
        else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider.get()))
            size = Vec3(2 * capsule->radius);
        if (const Box box = boxOf(object, collider->localCentre(), size); !box.isEmpty())
            pictures.push_back({box,
                                -std::numeric_limits<float>::infinity(),
                                order++,
                                &object,
                                Layer::control,
                                nullptr,
                                {},
                                true,
                                false,
                                &object,
                                {}});
    }

    static bool isNear(const Box& box, const std::vector<Vec2>& points) {
        constexpr float grip = 40; ///< How far from a thing's picture a finger may hold it.
        return std::ranges::any_of(points, [&](Vec2 point) { return box.grown(grip).holds(point); });
    }

    const Object& level;
    int order = 0;
    std::unordered_map<const Object*, std::size_t> thingOf;
    std::unordered_set<const Object*> held;
};

/// How much of a thing is hidden, and by what.
struct Hiding {
    float share = 0;
    std::string how;
};

/// Where the objects that move pictures stand on the screen now and stood at the last look: a
/// picture of the play that crosses a thing at `passingSpeed` or more, as a stone passes behind the
/// runner, hides it only for the moment of crossing, as the play goes.
class Crossings {
public:
    Crossings(const LevelLook& look, const std::map<int, Vec2>& last, float seconds)
        : last(last), seconds(seconds) {
        for (const Picture& picture : look.pictures)
            note(*picture.mover);
        for (const Thing& thing : look.things)
            note(*thing.object);
    }

    bool areCrossing(const Object& one, const Object& other) const {
        const auto oneWas = last.find(one.id()), otherWas = last.find(other.id());
        if (oneWas == last.end() || otherWas == last.end())
            return false;
        const Vec2 apart = (now.at(one.id()) - oneWas->second) - (now.at(other.id()) - otherWas->second);
        return glm::length(apart) >= SightCheck::passingSpeed * seconds;
    }

    std::map<int, Vec2> now;

private:
    void note(const Object& object) { now.try_emplace(object.id(), onScreen(object, {})); }

    const std::map<int, Vec2>& last;
    float seconds;
};

/// How much of the part of a thing within `region` is hidden: by the share of `across` by `across`
/// points there at which one of `own` pictures shows.
Hiding hidingOf(const LevelLook& look, const Crossings& crossings, std::size_t self, const Box& region,
                std::span<const std::size_t> own, const Box& screen, bool isEdgeLeftOut, int across) {
    const Thing& thing = look.things[self];
    const auto mayHide = [&](const Picture& picture) {
        if (picture.layer == Layer::effect && !thing.text)
            return false; // A puff or a burst of sparkles shows, for a moment, what just happened there.
        const bool isOfPlay = picture.layer == Layer::play || picture.layer == Layer::effect;
        return picture.box.overlaps(region) && !picture.hidesNothing && !thing.owns(picture, self) &&
               !(isOfPlay && (crossings.areCrossing(*thing.object, *picture.mover) ||
                              look.standsOn(*picture.mover, thing) || look.isHeld(*picture.mover)));
    };
    std::vector<const Picture*> others;
    for (const Picture& picture : look.pictures)
        if (mayHide(picture))
            others.push_back(&picture);
    int points = 0, beyond = 0, hidden = 0;
    std::map<const Picture*, int> hiddenBy;
    const Vec2 step = region.size() / static_cast<float>(across);
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < across; ++j) {
            const Vec2 point = region.low + step * Vec2(i + 0.5f, j + 0.5f);
            const Picture* front = nullptr;
            for (const std::size_t index : own)
                if (const Picture& picture = look.pictures[index];
                    (!front || picture.isOver(*front)) && picture.isSolidAt(point, faint))
                    front = &picture;
            if (!front)
                continue; // Between its pictures.
            if (!screen.holds(point)) {
                points += isEdgeLeftOut ? 0 : 1;
                beyond += isEdgeLeftOut ? 0 : 1;
                continue;
            }
            ++points;
            bool isHidden = false;
            for (const Picture* other : others)
                if (other->isOver(*front) && other->isSolidAt(point, veiling)) {
                    ++hiddenBy[other];
                    isHidden = true;
                }
            hidden += isHidden ? 1 : 0;
        }
    if (points == 0)
        return {};
    const auto most = std::ranges::max_element(hiddenBy, {}, [](const auto& entry) { return entry.second; });
    const bool byEdge = most == hiddenBy.end() || beyond > most->second;
    return {static_cast<float>(hidden + beyond) / static_cast<float>(points),
            byEdge ? "the screen's edge" : look.nameOf(*most->first)};
}

/// A thing is hidden by its share; a text by its worst letter, for one letter lost spoils a word.
Hiding hidingOf(const LevelLook& look, const Crossings& crossings, std::size_t self, const Box& screen,
                bool isEdgeLeftOut) {
    const Thing& thing = look.things[self];
    if (!thing.text)
        return hidingOf(look, crossings, self, thing.box, thing.pictures, screen, isEdgeLeftOut, samples);
    constexpr int acrossALetter = 6;
    Hiding worst;
    for (const std::size_t letter : thing.pictures)
        if (Hiding hiding = hidingOf(look, crossings, self, look.pictures[letter].box, std::span(&letter, 1),
                                     screen, isEdgeLeftOut, acrossALetter);
            hiding.share > worst.share)
            worst = std::move(hiding);
    return worst;
}

bool isInPlay(const Object& level) {
    const bool isDark = PUBLIC::DARKNESS && PUBLIC::DARKNESS->object().isActive();
    return Game::currGame && &Game::currGame->object() == &level && Game::pauseCount == 0 &&
           !Time::isHeld() && !Takeover::current() && !isDark;
}

/// The distance in front of the camera, by which pictures are drawn: the nearer over the farther.
float depthOf(const Object& object) {
    return Camera::main()->worldToScreen(object.position()).z;
}

} // namespace

void SightCheck::look(float seconds) {
    ++frame;
    if (!Camera::main())
        return;
    if (Game::currGame && Game::currGame->object().name() == scene && isInPlay(Game::currGame->object()))
        lookAtPlay(Game::currGame->object(), seconds);
    lookAtCards(seconds);
    endSpells();
}

void SightCheck::lookAtPlay(const Object& level, float seconds) {
    LevelLook look(level);
    look.hold(heldPoints());
    Crossings crossings(look, lastPlaces, seconds);
    const Box screen = screenBox();
    std::map<int, Vec2> centres;
    for (std::size_t self = 0; self < look.things.size(); ++self) {
        const Thing& thing = look.things[self];
        if (thing.box.isEmpty() || look.isHeld(*thing.object))
            continue; // Where the child holds a thing is the child's choice.
        if (thing.box.within(screen).isEmpty())
            continue; // Not come yet, or gone.
        const int id = thing.object->id();
        centres[id] = thing.box.centre();
        const auto last = lastCentres.find(id);
        const bool isPassing = last != lastCentres.end() &&
                               glm::distance(last->second, thing.box.centre()) >= passingSpeed * seconds;
        if (const Hiding hiding = hidingOf(look, crossings, self, screen, isPassing || thing.mayPassTheEdge);
            hiding.share >= quarter)
            note(id, Flaw::hidden, look.nameOf(thing), "hidden by " + hiding.how, hiding.share, seconds);
        const float side = std::min(thing.box.size().x, thing.box.size().y);
        if (thing.mustBeReached && side < leastSize)
            note(id, Flaw::small, look.nameOf(thing), "", side, seconds);
        if (thing.text && isBare(shownText(*thing.text), look.hasPictureBeside(thing)))
            note(id, Flaw::bare, look.nameOf(thing), fmt::format("\"{}\"", shownText(*thing.text)), 0,
                 seconds);
    }
    lastCentres = std::move(centres);
    lastPlaces = std::move(crossings.now);
}

void SightCheck::lookAtCards(float seconds) {
    std::vector<std::pair<Box, const Object*>> pieces;
    for (const Ref<Burst>& burst : Scene::findAll<Burst>())
        for (const Ref<Object>& piece : burst->object().children())
            if (const auto box = piece->isActive() ? pictureBox(*piece) : std::nullopt)
                pieces.emplace_back(middleHalf(*box), piece.get());
    if (pieces.empty())
        return;
    for (const Ref<Menu>& card : Scene::findAll<Menu>()) {
        // A piece in front of the card's panel spoils the letters, before or behind them.
        const Ref<Object> panel = card->object().find("panel");
        const float panelDepth = depthOf(panel ? *panel : card->object());
        std::vector<Cover> inFront;
        for (const auto& [pieceBox, piece] : pieces)
            if (depthOf(*piece) < panelDepth)
                inFront.push_back({pieceBox, piece->parent()->name()});
        for (const Ref<ObjectText>& text : card->object().getInTree<ObjectText>()) {
            float letters = 0, covered = 0;
            std::string effect;
            for (const Ref<MeshRenderer>& glyph : text->object().getInTree<MeshRenderer>()) {
                const auto box = pictureBox(glyph->object());
                if (!box)
                    continue;
                const auto [area, cover] = coveredArea(*box, inFront);
                letters += box->area();
                covered += area;
                if (area > 0)
                    effect = cover;
            }
            if (covered > 0)
                note(text->object().id(), Flaw::hidden,
                     card->object().name() + "/" + nameBelow(text->object(), card->object()),
                     "covered by the effect " + effect, covered / letters, seconds);
        }
    }
}

void SightCheck::note(int id, Flaw flaw, std::string what, std::string how, float share, float seconds) {
    Spell& spell = spells[{id, flaw}];
    spell.share = spell.seconds == 0    ? share
                  : flaw == Flaw::small ? std::min(spell.share, share)
                                        : std::max(spell.share, share);
    spell.seconds += seconds;
    spell.what = std::move(what);
    spell.how = std::move(how);
    spell.frame = frame;
}

void SightCheck::endSpells() {
    std::erase_if(spells, [this](const auto& entry) {
        const bool isOver = entry.second.frame != frame;
        if (isOver)
            endSpell(entry.first.second, entry.second);
        return isOver;
    });
}

void SightCheck::endSpell(Flaw flaw, const Spell& spell) {
    if (spell.seconds <= blink)
        return;
    Finding& finding = findings[{spell.what, flaw}];
    ++finding.times;
    if (spell.seconds > finding.longest)
        finding = {spell.seconds, spell.share, spell.how, finding.times};
}

void SightCheck::report() {
    for (const auto& [key, spell] : spells)
        endSpell(key.second, spell);
    spells.clear();
    for (const auto& [key, finding] : findings) {
        const auto& [what, flaw] = key;
        const std::string times =
            finding.times == 1 ? "once" : fmt::format("{} times over a blink", finding.times);
        switch (flaw) {
        case Flaw::hidden:
            Log::error("{}: {} is {:.0f}% {} for {:.1f} s, {}", scene, what, 100 * finding.share, finding.how,
                       finding.longest, times);
            break;
        case Flaw::small:
            Log::error("{}: {} is {:.0f} units across, where a finger needs {:.0f}, for {:.1f} s, {}", scene,
                       what, finding.share, leastSize, finding.longest, times);
            break;
        case Flaw::bare:
            Log::error("{}: {} shows only {} for {:.1f} s, {}", scene, what, finding.how, finding.longest,
                       times);
            break;
        }
    }
    findings.clear();
}
