// Small services of the table to the application around it.

#include "Classes/GameApp.h"
#include "Classes/Play/Component/Betting/RaiseBar.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/Play/PlayStage.h"
#include "Engine/Actions/Actions.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/NumberFormat.h"
#include "Vaskor/Text/FillTemplate.h"

using namespace Engine;

namespace
{
constexpr Point TIP_POINT{0.5, 0.52};
constexpr int TIP_FONT_SIZE = 20;
constexpr int TIP_TAG = 1;
constexpr float MILLISECONDS_PER_SECOND = 1000;
} // namespace

void PlayStage::ShowSlotTip()
{
    // The amount is read anew at each call, so the tip shows what the hand-over data holds at that
    // moment.
    const std::string text =
        Vaskor::FillTemplate(KxMobile::LocalizedText("STRING_GAME_TIP_SLOT"),
                             KxMobile::ShortAmount(theApp().GetHandOver().themePlayerInfo.slotTipAmount));
    // Takes away the tip of an earlier call, which would otherwise stay under the new text.
    m_layer->removeChildByTag(TIP_TAG);
    m_layer->add(Label::create(text, ResourceNames::FONT_SEAT, RescaleValue(TIP_FONT_SIZE)), 0, TIP_TAG)
        ->setPosition(OnScreen(TIP_POINT));
}

void PlayStage::RunAfter(std::uint32_t milliseconds, std::function<void()> callback)
{
    // DelayTime counts in seconds, so 1500 milliseconds become 1.5. Both steps run as one action
    // of the layer, so stopping the layer's actions before the time is up also drops the callback.
    m_layer->runAction(Sequence::create({DelayTime::create(static_cast<float>(milliseconds) / MILLISECONDS_PER_SECOND),
                                         CallFunc::create(std::move(callback))}));
}

void PlayStage::OnAppStatusChanged()
{
    m_raiseBar->CloseRaiseScroller();
}

void PlayStage::OnConfirmLeave()
{
    // Nothing that is still queued may ask for another state.
    m_commands.clear();
    // Set directly, not through the queue that was just emptied.
    m_state = PLAY_SV_LEAVE;
}
