/*
 * Plays the flip of a card with two sprites that share a position and a timetable: a back, owned
 * by this node, that turns and fades away, and a face, given to the caller, that turns and fades
 * in. The face is built from a picture loaded by number, and its action sequence ends with the
 * caller's callback.
 */
#include "Classes/Play/Component/Cards/TurnCardMgr.h"

#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/TextureCache.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "Vaskor/Text/Sprintf.h"

using namespace Engine;
using namespace ResourceNames;

namespace
{
constexpr float HALF_TURN_SECONDS = 0.1F;
} // namespace

Ref<SpriteFrame> TurnCardMgr::GetSpriteFrame(int frameIndex)
{
    const std::string picture = Vaskor::Sprintf(PIC_CARD_FORMAT, frameIndex + 1);
    Ref<SpriteFrame> frame = SpriteFrame::create(picture);
    // The cache entry goes as soon as the frame exists, so card pictures do not pile up in the
    // cache.
    TextureCache::getInstance().removeTextureForKey(picture);
    return frame;
}

Ref<Sprite> TurnCardMgr::CreateFace(int frameIndex)
{
    Ref<Sprite> face = Sprite::create();
    face->setDisplayFrame(GetSpriteFrame(frameIndex));
    return face;
}

Ref<Sprite> TurnCardMgr::PlayTurnCard(int slot, float scale, Point position, int frameIndex, float delay,
                                      const std::function<void(int)>& onTurned)
{
    const Ref<Action> wait = DelayTime::create(delay);
    const Ref<Action> halfTurn = OrbitCamera::create(HALF_TURN_SECONDS, 0, 180);

    Sprite* back = AddSprite(*this, PIC_CARD_BACK, position);
    back->setScale(scale);
    back->runAction(
        Sequence::create({wait, SoundAction(SOUND_DEAL), Spawn::create({halfTurn, FadeOut::create(HALF_TURN_SECONDS)}),
                          RemoveSelfAction()}));

    // The half turn leaves the face mirrored, so it starts mirrored.
    Ref<Sprite> face = CreateFace(frameIndex);
    face->setFlipX(true);
    face->setPosition(position);
    face->setScale(scale);
    face->setOpacity(0);
    // The face stays transparent for the first 0.1 s, while the back turns and fades, and appears
    // during the second; onTurned comes delay + 0.2 s after the start.
    face->runAction(Sequence::create({wait, halfTurn, Spawn::create({halfTurn, FadeIn::create(HALF_TURN_SECONDS)}),
                                      CallFunc::create([onTurned, slot] { onTurned(slot); })}));
    return face;
}
