/*
 * Blows an object up into pieces that fly off and fall. The base class takes the triggers (a tap,
 * a message, a contact or a call of Explode) and passes them to explode, where each kind checks
 * whether it may go off and then calls burst. Burst calls the kind's own generatePieces, which
 * launches each piece through fling. The end is signalled by toKill: Update_This sees it, waits
 * for the sound, sends onExplodeMessage and calls onExplodeComplete. Explosions that reuse their
 * pieces get ready again only when the last one has reported back.
 */
#include "behaviours/effects/explosions.h"

#include "behaviours/message_match.h"
#include "behaviours/motion/falling_piece.h"
#include "behaviours/switch_collider.h"
#include "core/sprites/resource_manager.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"

REGISTER_COMPONENT(ObjectExplosion);
REGISTER_COMPONENT(ObjectExplosionChilds);
REGISTER_COMPONENT(ObjectExplosionNew);
REGISTER_COMPONENT(ObjectExplosionSprite);

namespace {

constexpr float pieceAcceleration = 1000;

Vec3 randomDirection() {
    return unit(Vec3{Random::real(-1, 1), Random::real(-1, 1), 0});
}

bool isGone(const Ref<Object>& piece) {
    return !piece;
}

} // namespace

void ObjectExplosion::Explode() {
    // Must come before the sound is chosen, since it fills audioExplode.
    setUp();
    const Sound& bang = audioExplode ? audioExplode : audioAction;
    Log::info("Explode: {} {}", object().name(), bang ? bang->name() : "");
    isActivated = true;
    playAudio(bang);
    explode(object().position());
}

void ObjectExplosion::CatchMessage(const std::string& message) {
    Log::debug("{} vs {} toKill={} isActivated={}", message, startMessage, toKill ? "True" : "False",
               isActivated ? "True" : "False");
    // A message is ignored while an earlier bang is under way or its end is pending.
    if (!matches(message, startMessage) || toKill || isActivated)
        return;
    setUp();
    isActivated = true;
    playAudio(audioExplode);
    if (onTapMessageOn)
        SendMessage(onTapMessage);
    // A receiver of the message may have destroyed the object by now.
    if (!isDestroyed())
        explode(object().position());
}

void ObjectExplosion::onExplodeComplete() {
    // Clearing both flags lets an object that is not killed answer the next message.
    isActivated = toKill = false;
    Log::info("{} onExplodeComplete", object().name());
    if (!killOnExplode || isDestroyed())
        return;
    loosePieces.leaveToLevel(object()); // They may well fly for longer than the bang lasts.
    Delete();
}

void ObjectExplosion::whenContactBegins(const Contact& contact) {
    Log::debug("{} was collided by {}", object().name(), contact.otherName);
    if (explodeOnCollide && !toKill)
        activateOnTap();
}

void ObjectExplosion::onTapAction() {
    setUp();
    if (toKill || !explodeOnTap)
        return;
    isActivated = true;
    explode(object().position());
}

void ObjectExplosion::Update_This() {
    // Waits for the sound to finish, as deleting the object sooner could cut it off.
    if (!toKill || IsAudioPlaying())
        return;
    SendMessage(onExplodeMessage);
    onExplodeComplete();
}

void ObjectExplosion::burst(Vec3 pos) {
    tapTime = now();
    leaveCrashPicture();
    generatePieces(pos);
}

// Gives a piece the motion that all kinds share. The caller adds what differs, such as the scale
// or what happens at the end of the fall.
ObjectFallSimple& ObjectExplosion::fling(Object& piece, Vec3 direction) {
    loosePieces.add(piece, object());
    // A piece that is flung again keeps the component from its earlier flight.
    ObjectFallSimple& fall = *piece.getOrAdd<ObjectFallSimple>();
    if (spin == SpinType::ROTATE)
        fall.addTorque(randomSpinSpeed());
    // Speed and life are drawn for each piece, so that they do not move in step: pieceSpeed 400
    // gives 200 to 400, and pieceLifeTime 2 gives 1.8 to 2.2.
    fall.addVelocity(direction * Random::real(pieceSpeed * 0.5f, pieceSpeed));
    fall.spin = spin;
    fall.lifeTime = pieceLifeTime * (1 + Random::real(-0.1f, 0.1f));
    fall.accelerationRate = pieceAcceleration;
    return fall;
}

// Pieces and the crash picture are made with the object's own material; without a renderer it is
// null.
Asset<Material> ObjectExplosion::material() const {
    const Ref<MeshRenderer> renderer = object().get<MeshRenderer>();
    return renderer ? renderer->material : nullptr;
}

void ObjectExplosion::setUp() {
    // Each trigger calls this first, and the exchange lets only the first call through.
    if (std::exchange(isSetUp, true))
        return;
    // The sound must be copied before audioAction is cleared below, or an object that does not
    // explode on a tap would lose it.
    audioExplode = audioAction;
    // Puts the last bang a whole delay before time 0.
    tapTime = -delay;
    if (!explodeOnTap)
        audioAction = nullptr;
    Init();
}

// Either direction is equally likely, and no piece gets a spin near zero: pieceSpeed 100 gives -2
// to -1 or 2 to 3.
float ObjectExplosion::randomSpinSpeed() const {
    const float clockwise = Random::real(-1, -0.5f);
    return pieceSpeed * 0.02f * (Random::real(0, 1) > 0.5f ? clockwise + 2 : clockwise);
}

void ObjectExplosion::leaveCrashPicture() {
    if (crashSpriteName.empty() || !ResourceManager::hasPicture(material(), crashSpriteName))
        return;
    const Ref<Object> crash = ResourceManager::createSprite(material(), crashSpriteName);
    crash->setPosition(object().position());
    // Hung beside the object rather than below it, so the picture stays when the object is
    // deleted.
    crash->setParent(object().parent());
}

void ObjectExplosionChilds::generatePieces(Vec3 srcPos) {
    for (const Ref<Object>& piece : *pieces) {
        const Vec3 outwards = unit(piece->position() - srcPos);
        // A piece exactly at the centre has no outward direction, so it gets a random one.
        ObjectFallSimple& fall = fling(*piece, outwards == Vec3() ? randomDirection() : outwards);
        fall.killOnFinish = killOnExplode;
        fall.onKillAction = {this, &ObjectExplosionChilds::onKillPiece};
        fall.StartFall();
        Log::debug("{} started", piece->name());
    }
}

void ObjectExplosionChilds::explode(Vec3 pos) {
    // The children are collected once; later bangs use the same list, less the pieces destroyed
    // since.
    if (!pieces)
        pieces = GetChilds();
    std::erase_if(*pieces, isGone);
    pieceKilledCount = 0;
    if (isTooSoon())
        return;
    burst(pos);
    // Keeps the object from being tapped again once it has gone off.
    if (explodeOnTap)
        switchCollider(object(), false);
}

void ObjectExplosionChilds::Update_This() {
    // A piece that someone else has deleted never reports.
    if (killOnExplode && pieces && std::ranges::all_of(*pieces, isGone))
        toKill = true;
    ObjectExplosion::Update_This();
}

void ObjectExplosionChilds::onKillPiece(int) {
    // The last piece to report ends the bang; the sound may still hold back its completion.
    if (++pieceKilledCount >= pieces->size())
        toKill = true;
}

// Fills the children up to pieceCount: with 2 children and a count of 5, pieces 2, 3 and 4 are
// made. Named pictures are preferred to copies, and with neither the list stays as it is.
void ObjectExplosionNew::Init() {
    const std::vector<Ref<Object>> originals = GetChilds();
    // The originals are kept apart, so that a copy is never made from another copy.
    childs = originals;
    Randomizer bag;
    for (int index = static_cast<int>(originals.size()); index < pieceCount; ++index) {
        if (!pieceNames.empty())
            childs.push_back(makePicturePiece(bag.pick(pieceNames), index));
        else if (!originals.empty())
            childs.push_back(makeCopiedPiece(*bag.pick(originals), index));
    }
    if (hideOnAwake)
        object().setActive(false);
}

void ObjectExplosionNew::onExplodeComplete() {
    Log::info("{} complete", object().name());
    // Neither deletes the object nor clears activated, which onPieceFinish does when the pieces
    // have landed.
    toKill = false;
}

void ObjectExplosionNew::generatePieces(Vec3) {
    std::erase_if(childs, isGone);
    for (const Ref<Object>& piece : childs) {
        piece->setLocalPosition({});
        // Other touch behaviours would make a flying piece answer taps. ObjectFallSimple is spared
        // because it moves the piece.
        for (const Ref<TouchObject>& touchable : piece->getAll<TouchObject>())
            if (touchable && !touchable.as<ObjectFallSimple>())
                touchable->destroy();
        ObjectFallSimple& fall = fling(*piece, randomDirection());
        piece->setActive(true);
        // Pieces either destroy themselves or report for reuse. When they destroy themselves none
        // reports, activated stays set and the object goes off only once.
        fall.killOnFinish = destroyOnExplode;
        if (!destroyOnExplode)
            fall.onKillAction = {this, &ObjectExplosionNew::onPieceFinish};
        fall.StartFall();
    }
}

void ObjectExplosionNew::explode(Vec3 pos) {
    // While activated is set, pieces are still out and cannot be flung again.
    if (isTooSoon() || activated)
        return;
    activated = true;
    completeCount = 0;
    burst(pos);
    if (explodeOnTap)
        switchCollider(object(), false);
}

Ref<Object> ObjectExplosionNew::makePicturePiece(const std::string& name, int index) {
    const Ref<Object> piece =
        ResourceManager::createSprite(material(), name, fmt::format("{}-{}", name, index));
    stow(*piece);
    return piece;
}

Ref<Object> ObjectExplosionNew::makeCopiedPiece(const Object& original, int index) {
    const Ref<Object> piece = original.copy(object());
    piece->setName(original.name() + std::to_string(index));
    RedrawSprite(piece);
    return piece;
}

void ObjectExplosionNew::onPieceFinish(int id) {
    // Destroyed pieces are dropped first, so they are not waited for: if 1 of 5 is destroyed in
    // flight, the fourth report is the last needed.
    std::erase_if(childs, isGone);
    if (!findObjectById(childs, id) || ++completeCount < std::ssize(childs))
        return;
    activated = false;
    switchCollider(object(), true);
    // Pieces are put away together, only after all have finished, ready for the next bang.
    for (const Ref<Object>& piece : childs)
        stow(*piece);
    if (hideOnAwake)
        object().setActive(false);
}

void ObjectExplosionNew::stow(Object& piece) {
    // The parent comes first, so that the zero position is the object's own centre.
    piece.setParent(object());
    piece.setLocalPosition({});
    piece.setActive(false);
}

void ObjectExplosionSprite::generatePieces(Vec3 srcPos) {
    for (int count = 0; count < pieceNumber; ++count) {
        if (startFromCenter)
            flingFromCentre(*makePiece(count), srcPos + epicenter);
        else
            flingScattered(*makePiece(count), srcPos + epicenter);
    }
}

void ObjectExplosionSprite::explode(Vec3 pos) {
    if (isTooSoon())
        return;
    burst(pos);
    if (!killOnExplode)
        return;
    // The object is only hidden and made untouchable here; it lives on until Update_This finds the
    // sound finished.
    toKill = true;
    switchCollider(object(), false);
    if (const Ref<MeshRenderer> renderer = object().get<MeshRenderer>())
        renderer->setEnabled(false);
}

std::string ObjectExplosionSprite::pictureOf(int count) const {
    // A negative bound means that pieceName is already the whole name, without a number.
    if (pieceNFrom < 0 || pieceNTo < 0)
        return pieceName;
    // With pieceNFrom 1 and pieceNTo 3, counts 0 to 2 take pictures 1, 2 and 3 in order, and later
    // counts draw one of them. Mixed pieces that do not start from the centre draw from the first.
    const bool inOrder = (startFromCenter || !piecesMixed) && pieceNFrom + count <= pieceNTo;
    return pieceName +
           std::to_string(inOrder ? pieceNFrom + count : Random::integer(pieceNFrom, pieceNTo + 1));
}

Ref<Object> ObjectExplosionSprite::makePiece(int count) const {
    const Ref<Object> piece = ResourceManager::createSprite(
        material(), pictureOf(count), fmt::format("{} piece{}", object().name(), count));
    const Ref<SpriteTextureMap2D> sprite = piece->get<SpriteTextureMap2D>();
    sprite->ZeroOffset(sprite->getOffset());
    sprite->Redraw();
    if (collidablePieces) {
        // Half the longer side, so the circle reaches the picture's furthest edges: a picture of
        // 40 by 20 gets radius 20.
        piece->add<SphereCollider>()->radius = std::max(sprite->size.x, sprite->size.y) / 2;
        piece->add<Body>();
    }
    return piece;
}

void ObjectExplosionSprite::flingFromCentre(Object& piece, Vec3 centre) {
    piece.setPosition(centre);
    // The picture's offset sets the direction, so pieces with different offsets part from a common
    // point.
    fling(piece, {unit(piece.get<SpriteTextureMap2D>()->getOffset()), 0});
    piece.setLocalScale(pieceScale * object().localScale());
}

void ObjectExplosionSprite::flingScattered(Object& piece, Vec3 centre) {
    const Vec3 direction = unit(Vec3{Random::integer(-100, 100), Random::integer(-100, 100), 0});
    // The piece starts a little way out along the line it will fly, so the pieces do not all begin
    // at one spot.
    piece.setPosition(centre + direction * static_cast<float>(Random::integer(5, 40)));
    if (spin == SpinType::ROTATE)
        piece.setLocalAngle(Random::real(0, 360));
    fling(piece, direction);
    // With pieceScale 1, a piece gets between half and the whole of the object's scale.
    piece.setLocalScale(Random::real(pieceScale * 0.5f, pieceScale) * object().localScale());
}
