#include "playing/sight.h"

#include "behaviours/effects/burst.h"
#include "behaviours/layout/may_pass_under.h"
#include "behaviours/motion/falling_piece.h"
#include "core/text/object_text.h"
#include "core/touch_object.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "engine/takeover.h"
#include "flow/cards/menu.h"
#include "flow/darkness.h"
#include "flow/game.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"

namespace {

constexpr float unseen = 0.05f; ///< Alpha below which a picture is not seen at all.
/// Alpha below which a thing does not count: it is fading away, as a found thing does when it flies
/// off, or it only hints at where something was.
constexpr float fading = 0.5f;

/// A box on the screen, in scene units from the camera's centre.
struct Box {
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return low.x >= high.x || low.y >= high.y; }
    float area() const { return isEmpty() ? 0 : (high.x - low.x) * (high.y - low.y); }
    Vec2 centre() const { return (low + high) / 2.0f; }
    void add(const Box& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    Box within(const Box& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
};

/// Where a piece of an effect is solid: the points of a star, the corners of a turned scrap and the
/// hollow of a ring leave the rest of its box bare.
Box middleHalf(const Box& box) {
    const Vec2 quarter = (box.high - box.low) / 4.0f;
    return {box.low + quarter, box.high - quarter};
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
            const auto holds = [&](const Box& part) {
                return middle.x > part.low.x && middle.x < part.high.x && middle.y > part.low.y &&
                       middle.y < part.high.y;
            };
            if (std::ranges::any_of(parts, holds))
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

bool mustBeSeen(const Object& object) {
    const bool isTagged = object.tag() != Object::noTag && object.tag() != Camera::mainTag;
    return isTagged || object.get<TouchObject>() || isCastMember(object);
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

class LevelLook {
public:
    struct Thing {
        int id;
        std::string name;
        Box box;
        bool mayPassTheEdge;
    };

    explicit LevelLook(const Object& level) : level(level) { visit(level, std::nullopt, false); }

    std::vector<Thing> things;
    std::vector<Cover> covers;

private:
    /// `owner` is the thing whose box the object's picture joins.
    void visit(const Object& object, std::optional<std::size_t> owner, bool mayPassTheEdge) {
        const Ref<MayPassUnder> mayPass = object.get<MayPassUnder>();
        if (!object.isActive() || (mayPass && !mayPass->edgeOnly) || isEffect(object))
            return;
        mayPassTheEdge = mayPassTheEdge || mayPass;
        if (isControl(object))
            return addControl(object);
        if (isHud(object))
            return addHud(object, object);
        if (object.name() == "shadow" || object.name() == "glow")
            return;
        if (&object != &level && mustBeSeen(object)) {
            owner = things.size();
            things.push_back({object.id(), nameBelow(object, level), {}, mayPassTheEdge});
        }
        if (const auto box = owner ? pictureBox(object, fading) : std::nullopt; box && !isBackdrop(*box))
            things[*owner].box.add(*box);
        for (const Ref<Object>& child : object.children())
            visit(*child, owner, mayPassTheEdge);
    }

    void addControl(const Object& control) {
        const Ref<Collider> collider = control.get<Collider>();
        if (collider && collider->isRunning())
            if (const auto box = colliderBox(*collider))
                covers.push_back({*box, control.name()});
    }

    static std::optional<Box> colliderBox(const Collider& collider) {
        Vec3 size{};
        if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
            size = box->localSize();
        else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
            size = Vec3(2 * sphere->radius);
        else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
            size = Vec3(2 * capsule->radius);
        const Box box = boxOf(collider.object(), collider.localCentre(), size);
        return box.isEmpty() ? std::nullopt : std::optional(box);
    }

    void addHud(const Object& object, const Object& hud) {
        if (!object.isActive())
            return;
        if (isControl(object))
            return addControl(object);
        if (const auto box = pictureBox(object))
            covers.push_back({*box, hudPartName(object, hud)});
        for (const Ref<Object>& child : object.children())
            addHud(*child, hud);
    }

    const Object& level;
};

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
    const LevelLook look(level);
    const Box screen = screenBox();
    const std::vector<Vec2> held = heldPoints();
    std::map<int, Vec2> centres;
    for (const LevelLook::Thing& thing : look.things) {
        const auto isHeld = [&](Vec2 point) {
            constexpr float grip = 40; ///< How far from a thing's picture a finger may hold it.
            return glm::all(glm::greaterThan(point, thing.box.low - grip)) &&
                   glm::all(glm::lessThan(point, thing.box.high + grip));
        };
        if (thing.box.isEmpty() || std::ranges::any_of(held, isHeld))
            continue; // Where the child holds a thing is the child's choice.
        const Box shown = thing.box.within(screen);
        if (shown.isEmpty())
            continue; // Not come yet, or gone.
        centres[thing.id] = thing.box.centre();
        const auto last = lastCentres.find(thing.id);
        const bool isPassing = last != lastCentres.end() &&
                               glm::distance(last->second, thing.box.centre()) >= passingSpeed * seconds;
        const auto [covered, cover] = coveredArea(shown, look.covers);
        const bool isEdgeLeftOut = isPassing || thing.mayPassTheEdge;
        const float beyond = isEdgeLeftOut ? 0 : thing.box.area() - shown.area();
        const float share = (covered + beyond) / (isEdgeLeftOut ? shown.area() : thing.box.area());
        if (share > mostly)
            note(thing.id, thing.name, "hidden by " + (beyond > covered ? "the screen's edge" : cover), share,
                 seconds);
    }
    lastCentres = std::move(centres);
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
                note(text->object().id(),
                     card->object().name() + "/" + nameBelow(text->object(), card->object()),
                     "covered by the effect " + effect, covered / letters, seconds);
        }
    }
}

void SightCheck::note(int id, std::string what, std::string how, float share, float seconds) {
    Spell& spell = spells[id];
    spell.seconds += seconds;
    spell.share = std::max(spell.share, share);
    spell.what = std::move(what);
    spell.how = std::move(how);
    spell.frame = frame;
}

void SightCheck::endSpells() {
    std::erase_if(spells, [this](const auto& entry) {
        const bool isOver = entry.second.frame != frame;
        if (isOver)
            endSpell(entry.second);
        return isOver;
    });
}

void SightCheck::endSpell(const Spell& spell) {
    if (spell.seconds <= blink)
        return;
    Finding& finding = findings[spell.what];
    ++finding.times;
    if (spell.seconds > finding.longest)
        finding = {spell.seconds, spell.share, spell.how, finding.times};
}

void SightCheck::report() {
    for (const auto& [id, spell] : spells)
        endSpell(spell);
    spells.clear();
    for (const auto& [what, finding] : findings)
        Log::error("{}: {} is {:.0f}% {} for {:.1f} s, {}", scene, what, 100 * finding.share, finding.how,
                   finding.longest,
                   finding.times == 1 ? "once" : fmt::format("{} times over a blink", finding.times));
    findings.clear();
}
