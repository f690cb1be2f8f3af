/*
 * Gives components their common services: messages through the hub on the root object, freezing of
 * a branch, sounds, animations, and searches and changes in the object tree. The root and its hub
 * are created when first needed. Sounds from all objects pass through one shared list, which keeps
 * a name from starting twice within a short time. Most tree helpers are static and take a null
 * object as an empty tree.
 */
#include "core/obj_base.h"

#include "core/content_faults.h"
#include "core/message_hub.h"
#include "core/sprites/sprite_2d.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/touch/touch_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/base/resets.h"
#include "engine/base/time.h"
#include "engine/base/utf8.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

REGISTER_COMPONENT(ObjBase);

namespace {

/// Seconds for which a sound keeps others of its name from starting.
constexpr float sameNameWindow = 0.25f;

struct AudioData {
    Sound clip;
    float startTime;
};

std::vector<AudioData> audioList;

const Resets::Entry forgetSounds(Resets::Stage::game, [] {
    audioList.clear();
    ObjBase::mute = false;
});

Ref<MessageHub> hub() {
    ObjBase::initROOT();
    return ObjBase::Root->get<MessageHub>();
}

// A match is not searched further, so an object of the same name inside a found one is left out.
void collectNamed(const Object& parent, std::string_view name, std::vector<Ref<Object>>& found) {
    for (const Ref<Object>& child : parent.children()) {
        if (child->name() == name)
            found.push_back(child);
        else
            collectNamed(*child, name, found);
    }
}

} // namespace

// Messages are taken by value, since a receiver may change the field that the sender passed.

void ObjBase::SendMessage(std::string message) const {
    // This climbs from the component's own object, whereas `SendMessageUp` goes directly to the
    // hub on the root.
    if (!message.empty())
        object().callUpwards<MessageHub>([&](MessageHub& hub) { hub.MessageManager(message); });
}

void ObjBase::SendMessageUp(std::string message) {
    if (!message.empty())
        hub()->MessageManager(message);
}

void ObjBase::SendMessageDown(std::string message) {
    if (!message.empty())
        hub()->SendMessageDown(message);
}

void ObjBase::initROOT() {
    if (Root)
        return;
    // `Root` is set before the hub is added, so a hub that calls `initROOT` while it is being
    // added does not create a second root.
    Root = Object::create("Root");
    Root->setHold(Hold::ignores); // The services go on under a card; each controller opts back in.
    MessageHub::addTo(*Root);
}

void ObjBase::setFrozen(bool freezing) {
    // Returning here also keeps the call from going on to the children through this component.
    if (ignoreFreeze)
        return;
    frozen = freezing;
    if (freezing)
        onFreeze();
    else
        onUnfreeze();
    // The call travels from `ObjBase` to `ObjBase`: a child without one ends its branch. Where an
    // object has several, each passes the call on, so `onFreeze` and `onUnfreeze` must bear being
    // called repeatedly.
    for (const Ref<Object>& child : object().children())
        if (child)
            for (const Ref<ObjBase>& component : child->getAll<ObjBase>())
                if (component)
                    component->setFrozen(freezing);
}

Ref<SoundSource> ObjBase::playAudio(const Sound& clip) {
    if (!clip || mute)
        return nullptr;
    // The clip is put on the source before the check for a recent sound of that name, so it stays
    // there even when `playAudio` then returns null.
    GetAudioSource()->clip = clip;
    return playAudio();
}

Ref<SoundSource> ObjBase::playAudio(std::string_view clipName) {
    return playAudio(loadSound(clipName));
}

Ref<SoundSource> ObjBase::playAudio(const std::vector<Sound>& clips) {
    return playAudio(Random::pick(clips));
}

Ref<SoundSource> ObjBase::playAudio() {
    // This only looks for a source and does not create one; the overload that takes a clip has
    // done so through `GetAudioSource`.
    const Ref<SoundSource> source = object().get<SoundSource>();
    if (!source || !source->clip || mute || HasAudio(source->clip))
        return nullptr;
    // Only a sound that really starts is recorded, so refused attempts do not lengthen the window.
    // After a start at 10.0 seconds, the same name is refused at 10.2 and plays at 10.3.
    AddAudio(source->clip);
    source->play();
    return source;
}

Ref<SoundSource> ObjBase::PlayAudio(Ref<Object> obj, const Sound& clip) {
    // An object without an `ObjBase` gets a plain one, which stays on it.
    return obj ? obj->getOrAdd<ObjBase>()->playAudio(clip) : nullptr;
}

bool ObjBase::IsAudioPlaying() const {
    const Ref<SoundSource> source = object().get<SoundSource>();
    return source && source->isPlaying();
}

Ref<SoundSource> ObjBase::GetAudioSource() {
    if (!audioSource)
        audioSource = object().getOrAdd<SoundSource>();
    return audioSource;
}

bool ObjBase::HasAudio(const Sound& clip) {
    // Old entries go first, so whatever is left in the list still blocks its name.
    CheckAudioList();
    const auto sameName = [&](const AudioData& entry) { return entry.clip->name() == clip->name(); };
    // A null clip ends the test before the comparison would read its name; the entries are not
    // null, as `AddAudio` refuses those.
    return clip && std::ranges::any_of(audioList, sameName);
}

void ObjBase::AddAudio(const Sound& clip) {
    if (clip)
        audioList.push_back({clip, Time::now()});
}

void ObjBase::CheckAudioList() {
    std::erase_if(audioList,
                  [](const AudioData& entry) { return Time::now() - entry.startTime > sameNameWindow; });
}

void ObjBase::playAnimation(const Clip& clip) {
    if (clip)
        PlayAnimation(object().getOrAdd<ClipPlayer>(), clip);
}

void ObjBase::playAnimation(const std::vector<Clip>& clips) {
    if (!getAnimData(clips))
        animDataList.push_back({&clips, Randomizer()});
    playAnimation(getAnimData(clips)->rnd.pick(clips));
}

ObjBase::AnimationData* ObjBase::getAnimData(const std::vector<Clip>& clips) {
    const auto found = std::ranges::find(animDataList, &clips, &AnimationData::clips);
    return found == animDataList.end() ? nullptr : &*found;
}

void ObjBase::SetAnimation(Ref<ClipPlayer> anime, const Clip& clip) {
    if (anime && clip)
        anime->select(clip);
}

void ObjBase::PlayAnimation(Ref<ClipPlayer> anime, const Clip& clip, float duration) {
    if (!anime || !clip)
        return;
    // The clip is selected before its length is read. A clip of 3 seconds with a duration of 1.5
    // gets speed 2; a duration of 0 or less leaves the speed as it is.
    SetAnimation(anime, clip);
    if (duration > 0)
        SetAnimationSpeed(anime, anime->length() / duration);
    anime->play();
}

void ObjBase::SetAnimationSpeed(Ref<ClipPlayer> anime, float speed) {
    if (anime)
        anime->setClipSpeed(speed);
}

Ref<Object> ObjBase::findWithNameDeep(Ref<Object> objParent, std::string_view findName) {
    return objParent ? objParent->find(findName) : nullptr;
}

Ref<Object> ObjBase::findWithNameDeep(std::string_view findName) const {
    return object().find(findName);
}

std::vector<Ref<Object>> ObjBase::findWithNameDeepArray(Ref<Object> objParent, std::string_view findName) {
    std::vector<Ref<Object>> found;
    if (objParent)
        collectNamed(*objParent, findName, found);
    return found;
}

std::vector<Ref<Object>> ObjBase::findWithNameDeepSet(Ref<Object> objParent, std::string_view findName) {
    return findWithNameDeepArray(objParent, findName);
}

std::vector<Ref<Object>> ObjBase::findWithNameDeepSet(std::string_view findName) const {
    return findWithNameDeepArray(object(), findName);
}

Ref<Object> ObjBase::findObjectById(Ref<Object> objParent, int id) {
    Ref<Object> found;
    // The walk does not stop at a match, so the last one found is kept, while the overload for a
    // list returns the first.
    if (objParent)
        objParent->walk(Search::all, [&](Object& candidate) {
            if (candidate.id() == id)
                found = candidate;
        });
    return found;
}

Ref<Object> ObjBase::findObjectById(const std::vector<Ref<Object>>& objs, int id) {
    const auto found =
        std::ranges::find_if(objs, [id](const Ref<Object>& obj) { return obj && obj->id() == id; });
    return found == objs.end() ? nullptr : *found;
}

std::vector<Ref<Object>> ObjBase::GetChilds(Ref<Object> parentObj) {
    return parentObj ? parentObj->children() : std::vector<Ref<Object>>();
}

std::vector<Ref<Object>> ObjBase::GetChilds(Ref<Object> parentObj, std::string_view containerName) {
    return GetChilds(findWithNameDeep(parentObj, containerName));
}

std::vector<Ref<Object>> ObjBase::GetChildsList(Ref<Object> objParent) {
    return GetChilds(objParent);
}

std::vector<Ref<Object>> ObjBase::GetChildsList(Ref<Object> parentObj, std::string_view containerName) {
    return GetChilds(parentObj, containerName);
}

int ObjBase::GetChildCount(Ref<Object> obj) {
    int count = 0;
    // Adds up the child counts of the objects walked, so deeper levels count too, not just direct
    // children.
    if (obj)
        obj->walk(Search::all, [&](const Object& node) { count += node.childCount(); });
    return count;
}

float ObjBase::GetAlpha(Ref<Object> obj) {
    // Follows only the first child at each level and takes the first renderer met, so the answer
    // stands for one part, although `SetAlpha` changes the whole tree.
    for (; obj; obj = obj->child(0))
        if (const Ref<MeshRenderer> renderer = obj->get<MeshRenderer>())
            return renderer->alpha();
    return 1;
}

void ObjBase::SetAlpha(Ref<Object> obj, float a) {
    if (obj)
        for (const Ref<MeshRenderer>& renderer : obj->getInTree<MeshRenderer>(Search::all))
            renderer->setAlpha(a);
}

void ObjBase::RedrawSprite(Ref<Object> obj) {
    if (!obj)
        return;
    // An atlas sprite takes precedence: a `Sprite2D` on the same object is then not redrawn.
    if (const auto atlasSprite = obj->get<SpriteTextureMap2D>())
        atlasSprite->Redraw();
    else if (const auto textureSprite = obj->get<Sprite2D>())
        textureSprite->Redraw();
    for (const Ref<Object>& child : obj->children())
        RedrawSprite(child);
}

void ObjBase::flip(Ref<Object> obj) {
    if (!obj)
        return;
    // Negating z and then turning by 180 degrees about y mirrors x alone: (1, 2, 3) becomes (1, 2,
    // -3) and then (-1, 2, 3). `isFlipped` belongs to this component, not to `obj`.
    obj->setLocalScale(obj->localScale() * Vec3(1, 1, -1));
    obj->rotateBy({0, 180, 0});
    isFlipped = !isFlipped;
}

void ObjBase::deleteObj(Ref<Object> gameObj) {
    // `GetChilds` returns its own vector, so destroying children does not disturb the loop.
    for (const Ref<Object>& child : GetChilds(gameObj))
        deleteObj(child);
    // A generated mesh goes with its filter.
    if (gameObj)
        gameObj->destroy();
}

auto ObjBase::Hash(const std::vector<HashValue>& args) -> std::optional<std::map<HashValue, HashValue>> {
    if (args.size() % 2 != 0) {
        Log::error("Error: Hash requires an even number of arguments!");
        return {};
    }
    std::map<HashValue, HashValue> table;
    // Arguments alternate between key and value, and a repeated key keeps its last value. An empty
    // list gives an empty map, an odd one no map.
    for (std::size_t i = 0; i < args.size(); i += 2)
        table[args[i]] = args[i + 1];
    return table;
}

std::string ObjBase::invertString(std::string_view str) {
    // Reversing decoded characters keeps the bytes of a multi-byte character in order.
    std::u32string characters = Utf8::decode(str);
    std::ranges::reverse(characters);
    return Utf8::encode(characters);
}

std::string ObjBase::intToString(int n) {
    const std::string reversed = invertString(std::to_string(n));
    std::string grouped;
    // Grouping runs on the reversed digits so that groups count from the right: 1234567 becomes
    // "7654321", then " 765 432 1", and at last "1 234 567 ", with a space at the end.
    for (std::size_t i = 0; i < reversed.size(); i += 3)
        grouped += " " + reversed.substr(i, 3);
    return invertString(grouped);
}

bool ObjBase::PointInRange(Vec3 pos) const {
    if (const Ref<BoxCollider> box = object().get<BoxCollider>()) {
        const Vec3 distance = glm::abs(pos - object().position() - box->localCentre());
        const Vec3 reach = box->localSize() / 2.0f;
        // Depth is ignored and the edges count as inside: with a width of 2 and the centre at x =
        // 5, the range is 4 to 6.
        return distance.x <= reach.x && distance.y <= reach.y;
    }
    const Ref<Camera> camera = Camera::main();
    // Without a box, the point is in range only if the hit test at its screen position gives this
    // very object; with no main camera the answer is false.
    return camera && TouchObjectController::hitObject(camera->worldToScreen(pos), 0).get() == &object();
}
