/*
 * Wipes a localized notice in and out and animates dots beside it. ShowWaitNewGame drives the bar,
 * and a callback at the end of the wipe-in has OnShowWaitNewGame start the dots. The picture and
 * the place of the dots follow the language set at construction, so a later change of language
 * does not reach them.
 */
#include "Classes/Play/Component/Result/WaitNewGame.h"

#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/Sprites/Picture.h"
#include "Vaskor/Text/Sprintf.h"

using namespace Engine;
using namespace ResourceNames;

namespace
{
/// The English text is longer.
constexpr Point ENGLISH_DOTS_SHIFT{0.1, 0};
constexpr float WIPE_SECONDS = 1;
constexpr float DOT_SECONDS = 0.5F;
} // namespace

WaitNewGame::WaitNewGame()
{
    m_bar = add(ProgressTimer::create(KxMobile::Picture(KxMobile::LocalizedPicture(PIC_WAIT_NEW_GAME))));
    m_bar->setType(ProgressTimer::Type::BAR);
    // With the midpoint on the left edge and change along x alone, the bar grows from left to
    // right.
    m_bar->setMidpoint({0, 0.5});
    m_bar->setBarChangeRate({1, 0});
    m_bar->setPosition(OnScreen(WAIT_NEW_GAME_POINT));

    const bool isEnglish = KxMobile::MultiLanguage::Instance().GetCurrentLanguage() == KxMobile::LANGUAGE_ENGLISH;
    m_dots = add(SpriteOfFirst({GetSpriteFrame(0)}));
    m_dots->setPosition(OnScreen(WAIT_DOTS_POINT + (isEnglish ? ENGLISH_DOTS_SHIFT : Point())));
    m_dots->setVisible(false);
}

Ref<SpriteFrame> WaitNewGame::GetSpriteFrame(int index)
{
    return SpriteFrame::create(Vaskor::Sprintf("Dot%d.png", index));
}

void WaitNewGame::ShowWaitNewGame(bool show)
{
    m_shown = show;
    // This also drops the callback of an unfinished wipe-in, which would otherwise show the dots
    // after the notice was hidden.
    m_bar->stopAllActions();
    if (show)
    {
        m_bar->runAction(Sequence::create(
            {ProgressTo::create(WIPE_SECONDS, 100), CallFunc::create([this] { OnShowWaitNewGame(); })}));
        return;
    }
    m_bar->runAction(ProgressTo::create(WIPE_SECONDS, 0));
    m_dots->stopAllActions();
    m_dots->setVisible(false);
}

void WaitNewGame::OnShowWaitNewGame()
{
    m_dots->setVisible(true);
    m_dots->runAction(
        RepeatForever::create(Animate::create({GetSpriteFrame(0), GetSpriteFrame(1), GetSpriteFrame(2)}, DOT_SECONDS)));
}
