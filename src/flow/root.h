#pragma once

#include "core/message_hub.h"

#include <string>

class EventSystem;
struct RecordLevel;

/// Lives for the whole run on the object "Root". It starts the services, and is the hub that turns
/// navigation messages into scene loads and broadcasts all other messages.
class ROOT : public MessageHub {
public:
    static Ref<ROOT> Instance;
    COMPONENT(ROOT, MessageHub)

    void MessageManager(const std::string& message) override;

    /// No level opens the end screen.
    void openGame(const RecordLevel* level);
    void openGame(const std::string& level_id);
    void openGame(int sceneIndex);
    void openGameNext();
    static void OpenIndex();
    void openScene(const std::string& sceneName);
    void goToURL(const std::string& url);

    /// Keeps one event system for the run, and destroys those that later scenes bring along.
    void CheckEventSystems();

protected:
    void whenCreated() override;
    void eachFrame() override { refreshMemory(); }

private:
    void openNamedGame(const std::string& message);
    void refreshMemory();

    float unloadTime = 0; ///< Game time of the last release of unused assets.
    Ref<EventSystem> eventSystem;
};
