/*
 * Queues final-attack entries and shows them one at a time in a pop-up that is built for each
 * entry and torn down after it. ShowObject builds the view and takes the front entry off the
 * queue; a tap shrinks the view, and HideActionFinished clears it and opens the next. m_background
 * links these steps: while it is set, an entry is on show and new ones only wait.
 */
#include "KxMobile/Lobby/Contest/Monster/MonsterFinalAttackPanel.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Labels/BitmapLabel.h"
#include "KxMobile/Lobby/Contest/ContestRules.h"
#include "KxMobile/Lobby/Contest/ContestWidgets.h"
#include "KxMobile/Lobby/ResourceNames/Contest.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/NumberFormat.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"
#include "Vaskor/Text/FillTemplate.h"

using namespace Engine;
using namespace ResourceNames;
using namespace KxMobile::ContestWidgets;

namespace KxMobile
{
namespace
{
constexpr int MASK_PRIORITY = -129;
constexpr int TAP_PRIORITY = -130;
constexpr float POP_SCALE = 0.8F;
constexpr float POP_SECONDS = 0.1F;

constexpr Point LIGHT_POINT{0.601, 0.466};
constexpr Point GET_POINT{0.601, 0.351};
constexpr Point CIRCLE_POINT{0.601, 0.109};
constexpr Point RIBBON_POINT{0.601, 0.876};
constexpr Point TITLE_POINT{0.5, 0.496};
constexpr Point PORTRAIT_POINT{0.169, 0.489};
constexpr Point LEFT_STAR_POINT{0.362, 0.361};
constexpr Point RIGHT_STAR_POINT{0.84, 0.361};
constexpr Point CLOSE_POINT{0.945, 0.908};
constexpr float CLOSE_SCALE = 0.8F;
constexpr Point AWARD_POINT{0.601, 0.16};
constexpr Point AWARD_ANCHOR{0.5, 0};
constexpr Point NAME_POINT{0.601, 0.666};
constexpr Point MESSAGE_POINT{0.601, 0.534};
constexpr float FONT_SIZE = 45;
constexpr float TEXT_BORDER = 1.5F;

constexpr char PIC_STAR[] = "Monster_FinalAttack_Star.png";
} // namespace

Ref<MonsterFinalAttackPanel> MonsterFinalAttackPanel::create(Type type, std::string monsterImage)
{
    return makeRef<MonsterFinalAttackPanel>(type, std::move(monsterImage));
}

MonsterFinalAttackPanel::MonsterFinalAttackPanel(Type type, std::string monsterImage)
    : m_type(type), m_monsterImage(std::move(monsterImage))
{
    // Hidden until CreateView, and again after ClearView, so the node can stay in the scene
    // between entries.
    Node::setVisible(false);
}

void MonsterFinalAttackPanel::AddData(const Kx2::MonsterFinalAttack& attack, const Kx2::MonsterSetting& setting)
{
    // The third field keeps its default, so isOther is true for an entry that comes in this way.
    AddData({attack, setting});
}

void MonsterFinalAttackPanel::SetData(const std::vector<Kx2::MonsterFinalAttack>& attacks,
                                      const std::vector<Kx2::MonsterSetting>& settings)
{
    // Drops only what waits. The entry on show has already left the queue in UpdateData, so its
    // view stays.
    m_entries = {};
    // The surplus of the longer list is dropped: three attacks with two settings give two entries.
    for (std::size_t index = 0; index < std::min(attacks.size(), settings.size()); ++index)
        AddData(attacks[index], settings[index]);
}

void MonsterFinalAttackPanel::ShowNextOf(Kx2::MonsterStandings& contest, const std::wstring& playerNickname)
{
    Entry entry;
    if (!contest.GetMonsterFinalAttack(entry.attack, entry.setting))
        return;

    // The last hit is the player's own when its account matches the one on the player's attack
    // points.
    entry.isOther = entry.attack.accountId != contest.GetMonsterPlayerAttackPoint().points.accountId;
    if (entry.isOther)
    {
        // When someone else struck last, the record is rewritten to speak of the player: own name,
        // own score for that monster, and no final-attack bonus, so that UpdateData works out the
        // award without it.
        entry.attack.nickname = playerNickname;
        // The score is signed and the field is not: without the lower bound, -1 would turn into
        // 4294967295 points.
        entry.attack.points =
            static_cast<std::uint32_t>(std::max(contest.GetMonsterPlayerScore(entry.attack.monsterId), 0));
        entry.setting.bonusKind = Kx2::FinalAttackBonus::NONE;
        entry.setting.bonusValue = 0;
    }
    AddData(std::move(entry));
    // Has no effect while another entry is on show; the new one then waits until
    // HideActionFinished comes to it.
    ShowObject();
}

void MonsterFinalAttackPanel::ShowObject()
{
    if (m_background || m_entries.empty())
        return;
    // CreateView has to come first, because UpdateData hangs its labels on m_background.
    CreateView();
    UpdateData();
    ShowActionFinished();
    // Pops open from 0.8 to full size in a tenth of a second.
    m_background->setScale(POP_SCALE);
    m_background->runAction(ScaleTo::create(POP_SECONDS, 1));
}

void MonsterFinalAttackPanel::HideObject()
{
    // With no view to shrink, the base class is told at once that hiding is over. The qualified
    // call passes by the override below, so no waiting entry is opened.
    if (!m_background)
        return CommonUIObject::HideActionFinished();
    // Ends an opening that still runs, which would pull the scale the other way. A second tap
    // while closing also replaces the first sequence, so its callback does not run twice.
    m_background->stopAllActions();
    m_background->runAction(Sequence::create({ScaleTo::create(POP_SECONDS, POP_SCALE), Engine::Hide::create(),
                                              CallFunc::create([this] { HideActionFinished(); })}));
}

void MonsterFinalAttackPanel::HideActionFinished()
{
    CommonUIObject::HideActionFinished();
    // Must come before the next opening, since ShowObject returns early while m_background is set.
    ClearView();
    if (m_entries.empty())
        return;
    // A managed panel opens its next entry through Show, as its taps close it through Hide; a
    // standalone one calls its own methods directly.
    if (m_type == Type::MANAGED)
        Show();
    else
        ShowObject();
}

void MonsterFinalAttackPanel::CreateView()
{
    setVisible(true);
    add(MaskLayer::CreateMaskLayer())->SetTouchPriority(MASK_PRIORITY);
    m_background =
        AddAt(this, BatchSpriteCreater::GetMirrorSprite("Monster_FinalAttack_Bg.png", 0), DisplayFix::Center());

    PutPicture(m_background, "Monster_FinalAttack_Light.png", LIGHT_POINT);
    PutPicture(m_background, LocalizedPicture("Monster_FinalAttack_Get.png"), GET_POINT);
    PutPicture(m_background, "Monster_FinalAttack_Circle.png", CIRCLE_POINT);
    Sprite* ribbon = PutMirrored(m_background, "SpecialContest_Ribbon.png", RIBBON_POINT);
    PutPicture(m_background, m_monsterImage, PORTRAIT_POINT);
    PutPicture(ribbon, LocalizedPicture("Monster_FinalAttack_Title.png"), TITLE_POINT);
    PutPicture(m_background, PIC_STAR, LEFT_STAR_POINT);
    PutPicture(m_background, PIC_STAR, RIGHT_STAR_POINT)->setFlipX(true);
    PutPicture(m_background, BUTTON_ACTIVITY_PANEL_CLOSE_BTN.normal, CLOSE_POINT)->setScale(CLOSE_SCALE);

    // The tap area is as large as the background, so a tap anywhere on the panel closes it. The
    // close button is only a picture.
    const auto tapArea = MenuItem::create([this](MenuItem*) { m_type == Type::MANAGED ? Hide() : HideObject(); });
    tapArea->setContentSize(m_background->getContentSize());
    Menu* menu = m_background->add(MenuWithPriority::menuWithItems(TAP_PRIORITY));
    menu->setPosition({});
    AddAt(menu, tapArea, DisplayFix::Center(m_background));
}

void MonsterFinalAttackPanel::UpdateData()
{
    // Taken off the queue before it is shown, so an empty queue in HideActionFinished means that
    // nothing more waits.
    const Entry entry = std::move(m_entries.front());
    m_entries.pop();

    const std::string award = WithThousandsSeparators(FinalAttackAward(entry.setting, entry.attack.points));
    Put(m_background, BitmapLabel::create(Vaskor::FillTemplate(LocalizedText(COINS_FORMAT), award), FONT_BIGGER_NUMBER),
        AWARD_POINT, AWARD_ANCHOR);

    const auto addLine = [this](const std::string& text, Point point) {
        Put(m_background, CreateOutlinedLabel(text, FONT_SIZE, WHITE, TEXT_BORDER), point);
    };
    addLine(Vaskor::NarrowString(entry.attack.nickname), NAME_POINT);
    addLine(LocalizedText(entry.isOther ? MSG_LASTATTACK_OTHER : MSG_LASTATTACK_SELF), MESSAGE_POINT);
}

void MonsterFinalAttackPanel::ClearView()
{
    setVisible(false);
    // The view goes with the children, so the bare pointer must not outlive them; null also lets
    // ShowObject open again.
    m_background = nullptr;
    removeAllChildren();
}

} // namespace KxMobile
