/*
 * Helpers that the rest of the flow shares: the dark overlay, the cards, templates made at the
 * root, and tools for names, text and sizes. The overlay and the card list are static and last
 * beyond a call. Both are filled on demand: `createDarkness` makes the overlay if there is none,
 * and `GetMenu` searches the list before it makes a card. The `OpenMenu` variants build on one
 * another, down to `GetMenu`.
 */
#include "flow/public.h"

#include "core/settings.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/tools.h"
#include "engine/base/resets.h"
#include "engine/base/utf8.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "flow/cards/menu.h"
#include "flow/darkness.h"
#include "flow/root.h"
#include "services/analytics/analytics.h"

Ref<Darkness> PUBLIC::DARKNESS;
std::vector<Ref<Object>> PUBLIC::menuList;

namespace {

const Resets::Entry noCardsYet(Resets::Stage::game, [] { PUBLIC::menuList.clear(); });

// The offset follows the world's z axis, whatever the object's rotation.
Vec3 behind(const Object& object, float distance) {
    return object.position() + Vec3{0, 0, distance};
}

Ref<Object> createAtRoot(const std::string& name) {
    // Has to run first, as the next line dereferences `Root`.
    ObjBase::initROOT();
    return Templates::createAt(name, ObjBase::Root->position(), ObjBase::Root->rotation());
}

std::string wrapLine(const std::string& line, int maxW) {
    const auto words = Utf8::split(line, ' ');
    if (Utf8::length(line) <= maxW || words.size() < 2)
        return line;
    std::string finished, current;
    for (const std::string& word : words) {
        // The joining blank is not counted, so a line can be one character longer than `maxW`.
        // With 10, "one two three four" breaks after "two": 7 + 5 is too much, while 5 + 4 fits.
        const bool overflows = Utf8::length(current) + Utf8::length(word) > maxW;
        // A last word of a single character gets its own line even where it would fit. Comparing
        // addresses tells it from an equal word earlier in the line.
        const bool shortLastWord = &word == &words.back() && Utf8::length(word) < 2;
        if (overflows || shortLastWord)
            finished += std::exchange(current, "") + "\n";
        current += current.empty() ? word : " " + word;
    }
    return finished + current;
}

} // namespace

void PUBLIC::StartScene(const std::string& visual) {
    Scene::loadAdditive(visual);
}

Object& PUBLIC::mainCamera() {
    return Camera::main() ? Camera::main()->object() : *Templates::create("camera");
}

void PUBLIC::createDarkness(const std::string& nameSuffix) {
    if (!DARKNESS) {
        Object& camera = mainCamera();
        const auto overlay = Templates::createAt("DARKNESS", behind(camera, 1), camera.rotation());
        // As a child of the camera, the overlay moves along with it.
        overlay->setParent(camera);
        DARKNESS = overlay->get<Darkness>();
    }
    // An overlay that exists may have been hidden by `closeDarkness`, and the suffix can differ
    // from call to call, so both are set each time.
    DARKNESS->object().setActive(true);
    DARKNESS->object().setName("DARKNESS" + nameSuffix);
}

void PUBLIC::riseDarkness(Action onCompleteAction) {
    createDarkness();
    DARKNESS->fadeUp(std::move(onCompleteAction));
}

void PUBLIC::downDarkness(Action onCompleteAction) {
    // Needs an overlay, so `createDarkness` or `riseDarkness` must have run before. The action is
    // not moved, because the log line still tests it.
    DARKNESS->fadeDown(onCompleteAction);
    Log::debug("PUBLIC.downDarkness: {}", onCompleteAction ? "callback" : "");
}

void PUBLIC::closeDarkness() {
    if (DARKNESS)
        DARKNESS->object().setActive(false);
}

Ref<Object> PUBLIC::GetMenu(const std::string& objName, const Object& trans, float dist) {
    for (const Ref<Object>& card : menuList) {
        // References to deleted cards stay in the list until the next card is made, hence the test
        // for empty ones. A card that is found gets a new place but keeps its parent and its
        // active state.
        if (card && card->name() == objName) {
            card->setPosition(behind(trans, dist));
            card->setRotation(trans.rotation());
            return card;
        }
    }
    const auto card = Templates::createAt(objName, behind(trans, dist), trans.rotation());
    // The search above goes by name, so the card must carry exactly the name it was asked for.
    card->setName(objName);
    std::erase(menuList, nullptr);
    menuList.insert(menuList.begin(), card);
    return card;
}

Ref<Object> PUBLIC::OpenMenu(const std::string& objName, Object& trans) {
    const auto card = GetMenu(objName, trans);
    // The card gets its parent before `Activate` runs. One without a Menu is only placed and
    // attached.
    card->setParent(trans);
    if (const auto menu = card->get<Menu>())
        menu->Activate();
    return card;
}

Ref<Object> PUBLIC::OpenMenu(const std::string& objName) {
    return OpenMenu(objName, mainCamera());
}

Ref<Object> PUBLIC::OpenMenu(const std::string& objName, float dz) {
    const auto card = OpenMenu(objName);
    // Replaces the default distance of `GetMenu`, once the card is already open.
    card->setZ(mainCamera().position().z + dz);
    return card;
}

Ref<Object> PUBLIC::OpenMenu(const std::string& objName, bool /*hide*/) {
    const auto card = OpenMenu(objName);
    // The card must have a Menu. Hiding comes last because the call above has activated it; the
    // flag's value makes no difference.
    card->get<Menu>()->hideble = true;
    card->setActive(false);
    return card;
}

Ref<Object> PUBLIC::StartTour(int tourID) {
    return createAtRoot(fmt::format("TOUR-INTRO-{}", tourID));
}

Ref<Object> PUBLIC::StartEndPage() {
    return createAtRoot("MENU-END");
}

Ref<Object> PUBLIC::createRatingMenu() {
    const auto menu = createAtRoot("MENU-RATING");
    if (menu) {
        // Moved by world offset before it is attached. Of the templates made at the root here,
        // only this one also becomes the root's child.
        menu->moveBy({0, 0, -5});
        menu->setParent(ObjBase::Root);
    }
    return menu;
}

Ref<Object> PUBLIC::createFullBannerMenu() {
    return createAtRoot("MENU-FULLBANNER");
}

Ref<Object> PUBLIC::createLevelMenu(int /*setID*/) {
    return createAtRoot("MENU-LEVELS");
}

Ref<Object> PUBLIC::createGameIntro() {
    return createAtRoot("GAME-INTRO");
}

Ref<Object> PUBLIC::createMainMenu() {
    return createAtRoot("MENU-MAIN");
}

int PUBLIC::getIndex(std::string_view str) {
    return Tools::getIndex(str);
}

std::vector<Ref<Object>>& PUBLIC::SortByIndex(std::vector<Ref<Object>>& objs) {
    Tools::SortByIndex(objs);
    return objs;
}

std::vector<Ref<Object>> PUBLIC::SortByIndex(std::vector<Ref<Object>>&& objs) {
    // `objs` has a name and so picks the in-place overload, not this one again. Returning by value
    // lets callers pass a temporary, such as a fresh list of children, without keeping a reference
    // to it.
    return std::move(SortByIndex(objs));
}

int PUBLIC::getPageNumber(const std::string& str) {
    // Lowering the case makes "B" and "b" both 11, while "12" stays 12. The text needs at least
    // one character.
    const char32_t first = Utf8::decode(Utf8::lower(str)).at(0);
    return first >= '0' && first <= '9' ? std::stoi(str) : static_cast<int>(first) - 'a' + 10;
}

std::string PUBLIC::formatString(const std::string& str, int maxW) {
    std::string wrapped;
    // Breaks that are already in the text stay. Each line gets one behind it, so the last is taken
    // off again.
    for (const std::string& line : Utf8::split(str, '\n'))
        wrapped += wrapLine(line, maxW) + "\n";
    wrapped.pop_back();
    return wrapped;
}

std::string PUBLIC::insertString(const std::string& str, char splitterChar, const std::string& insertStr) {
    const auto pieces = Utf8::split(str, splitterChar);
    // "a|b" split at '|' with "-" gives "a-b"; text without the splitter comes back unchanged.
    return pieces.size() < 2 ? str : pieces[0] + insertStr + pieces[1];
}

Vec2 PUBLIC::getSpriteSize(Ref<Object> obj) {
    const auto sprite = obj->get<SpriteTextureMap2D>();
    return sprite ? sprite->getSize() : Vec2{};
}

Vec3 PUBLIC::getObjectSize(Ref<Object> obj) {
    // Colliders take precedence over the picture. A sphere of radius 3 measures 6 in each
    // direction, and an object with neither collider nor sprite gives 0.
    if (const auto sphere = obj->get<SphereCollider>())
        return Vec3(2 * sphere->radius);
    if (const auto box = obj->get<BoxCollider>())
        return box->localSize();
    return {getSpriteSize(obj), 0};
}

bool PUBLIC::isiPadScreen() {
    // Multiplying crosswise avoids a rounded quotient: 1024 x 768 gives 3072 on both sides.
    return Screen::width() * 3 == Screen::height() * 4 || Screen::width() * 4 == Screen::height() * 3;
}

void PUBLIC::SendMessageDown(const std::string& message) {
    ObjBase::initROOT();
    ROOT::Instance->SendMessageDown(message);
}

void PUBLIC::QuitGame() {
    // Must come before the quit, after which nothing here can be relied on to run.
    Analytics::Close();
    Device::quit();
}

std::string PUBLIC::getDeviceID() {
    return Device::kind() == PlatformKind::android ? Device::secureId() : Settings::get().deviceId;
}
