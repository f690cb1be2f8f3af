#pragma once

#include "core/randomizer.h"
#include "engine/animation/clip.h"
#include "engine/audio/sound.h"
#include "engine/scene/object.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class ClipPlayer;
class SoundSource;

/// The base of most of the game's components. It gives them string messages, the freeze, an effect
/// sound, clips, and the everyday operations on trees of objects.
///
/// Every operation takes an empty handle, sound or clip for nothing to do.
class ObjBase : public Component {
public:
    bool ignoreFreeze = false; ///< A freeze neither stops this component nor passes through it.
    COMPONENT(ObjBase, Component, ignoreFreeze)

    static inline bool mute = false; ///< Silences every effect sound.
    static inline Ref<Object> Root;  ///< Empty until `initROOT`.

    virtual void OnPause(bool /*pause*/) {}

    // Messages. They are handled before the call returns, and may delete the sender.

    /// Hears every message that the root broadcasts.
    virtual void CatchMessage(const std::string& /*message*/) {}
    /// To the root's hub (`MessageHub`), which only an object below the root reaches. An empty
    /// message is not sent.
    void SendMessage(std::string message) const;
    /// To the hub, from anywhere.
    static void SendMessageUp(std::string message);
    /// Past the hub, straight to all that listen.
    static void SendMessageDown(std::string message);
    /// Makes the root object with its hub, unless it stands.
    static void initROOT();

    // The freeze goes down the tree only through objects that carry an `ObjBase`.

    void freeze() { setFrozen(true); }
    void unfreeze() { setFrozen(false); }
    bool isFree() const { return free; }

    // Effect sounds: one at a time for each object. A sound is refused while muted, and within a
    // quarter of a second of another of its name. The result is the source, if the sound started.

    Ref<SoundSource> playAudio(const Sound& clip);
    Ref<SoundSource> playAudio(std::string_view clipName);
    /// One of them, at random.
    Ref<SoundSource> playAudio(const std::vector<Sound>& clips);
    /// The clip that the object's source holds.
    Ref<SoundSource> playAudio();
    static Ref<SoundSource> PlayAudio(Ref<Object> obj, const Sound& clip);
    bool IsAudioPlaying() const;
    /// Adds a source when the object has none.
    Ref<SoundSource> GetAudioSource();

    /// Whether a sound of this name was started a moment ago.
    static bool HasAudio(const Sound& clip);
    static void AddAudio(const Sound& clip);
    static void CheckAudioList();

    // Clips.

    /// Adds a player when the object has none.
    void playAnimation(const Clip& clip);
    /// Each once before any comes again. The list is known by its address, so pass a field.
    void playAnimation(const std::vector<Clip>& clips);
    /// Makes the clip the current one without playing it.
    static void SetAnimation(Ref<ClipPlayer> anime, const Clip& clip);
    /// One pass takes `duration` seconds; 0 or less leaves the speed as it was.
    static void PlayAnimation(Ref<ClipPlayer> anime, const Clip& clip, float duration = -1);
    static void SetAnimationSpeed(Ref<ClipPlayer> anime, float speed);

    // Searches go depth first, inactive objects included. Those by name never test the parent.

    static Ref<Object> findWithNameDeep(Ref<Object> objParent, std::string_view findName);
    Ref<Object> findWithNameDeep(std::string_view findName) const;
    /// Every match but those inside another match.
    static std::vector<Ref<Object>> findWithNameDeepArray(Ref<Object> objParent, std::string_view findName);
    static std::vector<Ref<Object>> findWithNameDeepSet(Ref<Object> objParent, std::string_view findName);
    std::vector<Ref<Object>> findWithNameDeepSet(std::string_view findName) const;
    static Ref<Object> findObjectById(Ref<Object> objParent, int id);
    static Ref<Object> findObjectById(const std::vector<Ref<Object>>& objs, int id);

    // The direct children of an object, or of the named container below it.

    static std::vector<Ref<Object>> GetChilds(Ref<Object> parentObj);
    static std::vector<Ref<Object>> GetChilds(Ref<Object> parentObj, std::string_view containerName);
    std::vector<Ref<Object>> GetChilds() const { return object().children(); }
    static std::vector<Ref<Object>> GetChildsList(Ref<Object> objParent);
    static std::vector<Ref<Object>> GetChildsList(Ref<Object> parentObj, std::string_view containerName);
    std::vector<Ref<Object>> GetChildsList() const { return GetChilds(); }
    /// Descendants at every depth.
    static int GetChildCount(Ref<Object> obj);
    int getChildCount() const { return GetChildCount(object()); }

    // Appearance.

    /// Of the first picture down the chain of first children; 1 when there is none.
    static float GetAlpha(Ref<Object> obj);
    float GetAlpha() const { return GetAlpha(object()); }
    /// Of the object and all below it.
    static void SetAlpha(Ref<Object> obj, float a);
    void SetAlpha(float a) const { SetAlpha(object(), a); }
    /// Rebuilds the sprites of the object and of all below it.
    static void RedrawSprite(Ref<Object> obj);
    void RedrawSprite() const { RedrawSprite(object()); }
    /// Mirrors left and right, keeping the order of depths inside the object.
    void flip(Ref<Object> obj);
    void flip() { flip(object()); }
    /// After an odd number of flips through this component, whichever objects they turned.
    bool flipped() const { return isFlipped; }

    // Deletion is immediate, children first.

    static void deleteObj(Ref<Object> gameObj);
    static void Delete(Ref<Object> obj) { deleteObj(obj); }
    void Delete() { deleteObj(object()); }
    void delete_() { Delete(); }

    // Odds and ends.

    using HashValue = std::variant<bool, int, float, std::string>;
    /// A table from alternating keys and values; nothing for an odd count.
    static std::optional<std::map<HashValue, HashValue>> Hash(const std::vector<HashValue>& args);
    static std::string invertString(std::string_view str);
    /// Digits in groups of three, each followed by a blank: "1 234 ".
    static std::string intToString(int n);
    /// Whether a scene point lies on the object: in its unscaled box, or else on top under that point.
    bool PointInRange(Vec3 pos) const;

protected:
    struct AnimationData {
        const std::vector<Clip>* clips;
        Randomizer rnd;
    };

    virtual void onFreeze() {}
    virtual void onUnfreeze() {}

    /// Null for a list that has not been played.
    AnimationData* getAnimData(const std::vector<Clip>& clips);

    bool frozen = false;
    bool isFlipped = false;
    Ref<SoundSource> audioSource;

private:
    void setFrozen(bool freezing);

    bool free = false;
    std::vector<AnimationData> animDataList;
};
