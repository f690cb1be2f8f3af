#pragma once

#include "engine/scene/object.h"

#include <string>
#include <string_view>
#include <vector>

class Darkness;

/// What scenes, controllers and cards share.
class PUBLIC {
public:
    static constexpr const char* INTERFACE_MAT = "interface";
    static Ref<Darkness> DARKNESS;
    static std::vector<Ref<Object>> menuList; ///< Every card made by `GetMenu`, newest first.

    /// Adds the scene at the end of the frame.
    static void StartScene(const std::string& visual);
    /// The main camera's object. A scene that brings no camera gets the template "camera".
    static Object& mainCamera();

    // The overlay that covers scene changes.

    static void createDarkness(const std::string& nameSuffix = "-X");
    static void riseDarkness(Action onCompleteAction);
    static void downDarkness(Action onCompleteAction);
    static void closeDarkness();

    // Cards. One that is alive is used again; any other is made from the template of its name.

    /// Puts the card `dist` units behind `trans`, without showing it.
    static Ref<Object> GetMenu(const std::string& objName, const Object& trans, float dist = 10);
    /// Shows the card as a child of `trans`, or of the camera.
    static Ref<Object> OpenMenu(const std::string& objName, Object& trans);
    static Ref<Object> OpenMenu(const std::string& objName);
    static Ref<Object> OpenMenu(const std::string& objName, float dz);
    /// Prepares a card that hides instead of being deleted, and leaves it hidden.
    static Ref<Object> OpenMenu(const std::string& objName, bool hide);

    // Templates that are made at the root object; empty where the content has no such template.

    static Ref<Object> StartTour(int tourID);
    static Ref<Object> StartEndPage();
    static Ref<Object> createRatingMenu();
    static Ref<Object> createFullBannerMenu();
    static Ref<Object> createLevelMenu(int setID);
    static Ref<Object> createGameIntro();
    static Ref<Object> createMainMenu();

    // Names and text.

    /// The number in a name such as "star-2" or "7.png"; -1 when there is none.
    static int getIndex(std::string_view str);
    /// Orders by `getIndex` of the names, in place. Not stable.
    static std::vector<Ref<Object>>& SortByIndex(std::vector<Ref<Object>>& objs);
    static std::vector<Ref<Object>> SortByIndex(std::vector<Ref<Object>>&& objs);
    /// A decimal number, or a letter that counts on from 10 for "a".
    static int getPageNumber(const std::string& str);
    /// Breaks the text at blanks into lines of about `maxW` characters.
    static std::string formatString(const std::string& str, int maxW);
    /// The first two pieces of `str` with `insertStr` in place of the splitter between them.
    static std::string insertString(const std::string& str, char splitterChar, const std::string& insertStr);

    // Sizes, in the object's own units.

    static Vec2 getSpriteSize(Ref<Object> obj);
    static Vec3 getObjectSize(Ref<Object> obj);
    /// Whether the screen is 4:3, either way up.
    static bool isiPadScreen();

    static void SendMessageDown(const std::string& message);
    static void QuitGame();
    static std::string getDeviceID();
    /// Places to hook debugging output in; they print nothing.
    static void OutDebug(std::string_view) {}
    static void OutDebugWarning(std::string_view) {}
};
