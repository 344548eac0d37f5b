/*
 * Makes the all-in burst as a sprite whose animation, fade and removal are already queued. The
 * frames are cut at the first call and kept in m_frames, so later bursts from the same object
 * share them.
 */
#include "Classes/Play/Component/Chips/AllinMgr.h"

#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"

using namespace Engine;

namespace
{
constexpr Size FRAME_PIXELS{240, 142};
constexpr int FRAME_COUNT = 13;
constexpr int COLUMNS = 4;
constexpr float FRAME_SECONDS = 0.1F;
constexpr float FADE_SECONDS = 0.5F;
} // namespace

Ref<Sprite> AllinMgr::PlayAllinEffect()
{
    // The sheet is large: decoding it for every burst would drop a frame.
    if (m_frames.empty())
        m_frames = CutFrames(ResourceNames::PIC_ALLIN_BURST, FRAME_PIXELS, FRAME_COUNT, COLUMNS);

    Ref<Sprite> burst = SpriteOfFirst(m_frames);
    // 13 frames of 0.1 s and a fade of 0.5 s: the burst is gone after 1.8 s.
    burst->runAction(Sequence::create(
        {Animate::create(m_frames, FRAME_SECONDS), FadeTo::create(FADE_SECONDS, 0), RemoveSelfAction()}));
    return burst;
}
