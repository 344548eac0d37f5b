/*
 * Shows one contest as a card button with four texts and a smaller ranking button. UpdateInfo
 * stores the contest's id, room name and running state, and the button handlers read these at the
 * moment of a tap, so the buttons are built once and serve whatever contest was shown last. Both
 * filling and clearing go through SetTexts, which rewrites all four labels.
 */
#include "Classes/Lobby/Pages/SingleContestUI.h"

#include "Classes/Lobby/Pages/SidePage.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/TextEncoding.h"

using namespace Engine;
using namespace KxMobile;

namespace
{

struct Line
{
    float fontSize;
    /// A fraction of the card's height.
    float y;
    Color3 color;
};

constexpr Line TITLE_LINE{42, 0.6949F, {192, 0, 209}};
constexpr Line BLIND_LINE{32, 0.5382F, {255, 233, 164}};
constexpr Line PRIZES_LINE{28, 0.4407F, {255, 192, 0}};
constexpr Line TIME_LINE{26, 0.2593F, {209, 209, 209}};
constexpr Size TEXT_ROOM{372, 104};
/// The ranking button overlaps the card.
constexpr int INFO_PRIORITY = Menu::DEFAULT_TOUCH_PRIORITY - 1;

// The label is a child of the card, so it moves with the card, and its height on it is a fraction
// of the card's own.
Label* AddLine(Node* card, const Line& line)
{
    const auto label = Label::create("", SidePage::TITLE_FONT, RescaleValue(line.fontSize));
    label->setColor(line.color);
    return AddAt(card, label, DisplayFix::Percent(card, {0.5, line.y}), ANCHOR_CENTER, 1);
}

} // namespace

SingleContestUI::SingleContestUI(Handlers handlers) : m_handlers(std::move(handlers))
{
    // The buttons and labels must exist first, as ClearInfo uses them.
    CreateDisplayUnit();
    ClearInfo();
}

void SingleContestUI::CreateDisplayUnit()
{
    const auto card = MenuItemImage::create("ContestTheme_Normal.png", "ContestTheme_Selected.png", [this](MenuItem*) {
        // The state is read at the tap, not when the button is made.
        m_isRunning ? OnContestEnterThemeClick() : OnContestNotOnTimeClick();
    });
    const auto info = MenuItemImage::create("ContestInfo_Normal.png", "ContestInfo_Selected.png",
                                            [this](MenuItem*) { OnContestInfoButtonClick(); });
    m_enterButton = AddAt(AddAt(this, Menu::create(), {}), card, {});
    // The ranking button has a menu of its own because the priority is given to a whole menu. Its
    // position is a quarter of its height above the card's lower edge: with a card 400 high and a
    // button 80 high, y is 20 - 200 = -180, against an edge at -200.
    m_infoButton = AddAt(AddAt(this, MenuWithPriority::menuWithItems(INFO_PRIORITY), {}), info,
                         {0, info->getContentSize().height / 4 - card->getContentSize().height / 2});
    m_title = AddLine(card, TITLE_LINE);
    m_blind = AddLine(card, BLIND_LINE);
    m_prizes = AddLine(card, PRIZES_LINE);
    m_time = AddLine(card, TIME_LINE);
}

void SingleContestUI::UpdateInfo(const Kx2::PreRankingInfo& contest, std::uint32_t smallBlind, bool isRunning)
{
    m_rankingId = contest.rankingId;
    m_themeName = contest.themeName;
    m_isRunning = isRunning;
    // The card is enabled even before the contest starts, so that a tap can explain why it cannot
    // be entered yet.
    m_enterButton->setEnabled(true);
    m_infoButton->setEnabled(true);

    // Both forms make three lines with the start time: start, "~" and end, or start, notice and a
    // blank. The text block thus keeps its number of lines when the contest begins.
    const std::string rest =
        isRunning ? "~\n" + contest.info.end.ToStringWithoutSecond() : LocalizedText("STRING_TOURNEY_ON_TIME") + "\n ";
    SetTexts(Vaskor::NarrowString(contest.info.name), GetBlindString(smallBlind, BlindText::FULL),
             GetAwardDesc(contest.exAwards), contest.info.begin.ToStringWithoutSecond() + "\n" + rest);
}

void SingleContestUI::ClearInfo()
{
    // The stored id and room name stay as they were, out of reach while both buttons are disabled.
    m_enterButton->setEnabled(false);
    m_infoButton->setEnabled(false);
    SetTexts(LocalizedText("STRING_COMING_SOON"), "", "", "");
}

void SingleContestUI::SetTexts(const std::string& title, const std::string& blind, const std::string& prizes,
                               const std::string& time)
{
    SetTextWithin(*m_title, title, TEXT_ROOM);
    SetTextWithin(*m_blind, blind, TEXT_ROOM);
    SetTextWithin(*m_prizes, prizes, TEXT_ROOM);
    SetTextWithin(*m_time, time, TEXT_ROOM);
}

void SingleContestUI::OnContestEnterThemeClick()
{
    m_handlers.onEnter(m_themeName);
    SoundController::Instance().PlaySoundWithNormalVolume(ResourceNames::SOUND_BUTTON);
}

void SingleContestUI::OnContestInfoButtonClick()
{
    m_handlers.onInfo(m_rankingId);
    SoundController::Instance().PlaySoundWithNormalVolume(ResourceNames::SOUND_BUTTON);
}

void SingleContestUI::OnContestNotOnTimeClick()
{
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, LocalizedText("STRING_TOURNEY_BEFORE_START_TIME"));
}
