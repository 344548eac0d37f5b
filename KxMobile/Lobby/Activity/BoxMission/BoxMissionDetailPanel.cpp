/*
 * Builds the popup once, with a row of boxes and a column of rules, and afterwards changes only
 * their contents. Update() fills the boxes from a mission's awards and writes the accept limit
 * into its rule; ShowEffect() fades the whole tree. ActivityPanel calls Update() just before it
 * fades the popup in, so the values are set by the time it appears.
 */
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionDetailPanel.h"

#include "Engine/Actions/Actions.h"
#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Text/FillTemplate.h"

using namespace Engine;
using namespace ResourceNames;
using namespace KxMobile;
using namespace KxMobile::ActivityLook;

namespace
{

struct BoxLook
{
    const char* picture;
    float scale;
};
// The index is also the award's index in Update(). The first three boxes share a picture and
// differ in scale.
constexpr BoxLook BOXES[] = {{PIC_BOX_MISSION_BOX_SMALL, 0.8F},
                             {PIC_BOX_MISSION_BOX_SMALL, 0.9F},
                             {PIC_BOX_MISSION_BOX_SMALL, 1},
                             {PIC_BOX_MISSION_BOX_MEDIUM, 1},
                             {PIC_BOX_MISSION_BOX_BIG, 1}};
constexpr Point FIRST_BOX_POINT{0.1, 0.744};
// Puts the five boxes at 0.1, 0.3, 0.5, 0.7 and 0.9 across.
constexpr float BOX_STEP = 0.2F;

/// The rule that names how many tasks may be accepted at once.
constexpr std::size_t LIMIT_RULE = 2;
// Shown in the rule until Update() brings the mission's own limit.
constexpr std::uint32_t USUAL_LIMIT = 3;
constexpr TextSpot FIRST_RULE{{0.05, 0.395}, {0, 0.5}, 34, Colors::WHITE, 830};
constexpr float RULE_STEP = 0.1F;
constexpr float FADE_SECONDS = 0.4F;

/// Opacity is not inherited, so each node fades for itself.
void RunOnTree(Node& node, const Ref<Action>& action)
{
    // Ends a fade still in progress, whose Hide would otherwise make the node vanish after the new
    // fade-in.
    node.stopAllActions();
    node.runAction(action->copy());
    for (const auto& child : node.getChildren())
        RunOnTree(*child, action);
}

} // namespace

Ref<BoxMissionDetailPanel> BoxMissionDetailPanel::create()
{
    return adoptRef(new BoxMissionDetailPanel);
}

BoxMissionDetailPanel::BoxMissionDetailPanel()
{
    Sprite* background = add(Picture(PIC_BOX_MISSION_HELP_BACKGROUND));
    for (Point at = FIRST_BOX_POINT; const BoxLook& box : BOXES)
    {
        m_boxes.push_back(Put(background, BoxDetail::create(box.picture, box.scale), at));
        at.x += BOX_STEP;
    }

    TextSpot spot = FIRST_RULE;
    for (std::size_t rule = 0; rule < std::size(TEXT_MISSION_RULES); ++rule, spot.at.y -= RULE_STEP)
    {
        Label* label =
            PutLabel(background, spot, Vaskor::FillTemplate(LocalizedText(TEXT_MISSION_RULES[rule]), USUAL_LIMIT));
        if (rule == LIMIT_RULE)
            m_limitRule = label;
    }
}

void BoxMissionDetailPanel::Update(const Kx2::BoxMissionSetting& setting)
{
    SetText(m_limitRule, FIRST_RULE,
            Vaskor::FillTemplate(LocalizedText(TEXT_MISSION_RULES[LIMIT_RULE]), setting.maxAccepted));
    for (std::size_t box = 0; box < m_boxes.size() && box < setting.awards.size(); ++box)
        m_boxes[box]->Update(setting.awards[box]);
}

void BoxMissionDetailPanel::ShowEffect(bool show)
{
    // Show runs before the fade-in because each node was hidden by itself; Hide waits for the
    // fade-out, so the popup still counts as visible until then.
    RunOnTree(*this, show ? Sequence::create({Show::create(), FadeIn::create(FADE_SECONDS)})
                          : Sequence::create({FadeOut::create(FADE_SECONDS), Hide::create()}));
}
