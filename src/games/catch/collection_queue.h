#pragma once

#include "flow/game.h"

class ObjectInfo;
class ObjectText;
class ProgressBar;

/// An informer names a kind of thing, and the player drags one of that kind to where its picture
/// waits. A wrong drop costs only time, and the stars go by the clock.
class GameCollectionQueue : public Game {
public:
    std::string itemsContainerName = "ITEMS";     ///< Each child has an `ObjectInfo`.
    std::string targetsContainerName = "TARGETS"; ///< A picture for each item, named like it.
    std::string textInformerName = "INFORMER";    ///< Without it nothing is announced.
    bool random = true;                           ///< Asks for each kind once before any repeat.
    float targetRadius = 100;                     ///< A drop lands within this of any waiting picture.
    std::string onOkMessage, onWrongMessage;
    std::vector<Sound> onOkAudios, onWrongAudios;
    COMPONENT(GameCollectionQueue, Game, itemsContainerName, targetsContainerName, textInformerName, random,
              targetRadius, onOkMessage, onWrongMessage, onOkAudios, onWrongAudios)

    Ref<Object> getItem(int id) const { return findObjectById(items, id); }

protected:
    void Init() override;
    void StartGame() override;
    void onPauseStart() override;
    void onPauseEnd() override;
    void Update_This() override;
    void CatchMessage_This(const std::string& message) override;

private:
    using Queue = std::vector<Ref<ObjectInfo>>;

    /// With `sortByY`, lowest first.
    std::vector<Ref<Object>> getChilds(std::string_view parentName, bool sortByY) const;
    void initItem(Ref<Object> item);
    static void mixQueue(Queue& list);
    /// Whether the item's kind stands anywhere from `nFrom` to `nTo`, both included.
    static bool hasIn(const Queue& list, const ObjectInfo& item, int nFrom, int nTo);

    /// Makes entry `n` the next to be announced.
    void outQueue(int n);
    void inform(const std::string& text);

    /// Lets fingers reach every item.
    void onStart();
    void onTap();
    void onRelease(int id);
    void bring(Ref<Object> item, int targetIndex);
    // Among the pictures that still wait.
    Ref<Object> getTarget(float x, float y) const;
    int getTargetIndex(std::string_view objName) const;
    void checkFinish();

    std::vector<Ref<Object>> items;
    std::vector<Ref<Object>> targets; ///< The slot of a picture that is shown is empty.
    Queue queue;
    Ref<ObjectText> txtInformer;
    Ref<ProgressBar> progressBar;
    int count = 0; ///< Items brought, and so the entry that is asked for.

    // The announcement that waits for silence.
    std::optional<std::string> queueStr;
    Sound queueAudio;
};
