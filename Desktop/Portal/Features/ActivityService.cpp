/*
 * Counts finished hands towards a fixed set of goals and has a coin prize held for a player who
 * reaches one. The constructor builds the group once, pairing each theme with each goal. Finished
 * hands then go through OnHandFinished to Advance, which raises the player's count, tells the
 * player and passes an earned prize to the finance service. Requests from the game read the same
 * group and counts, and m_isOpen decides whether hands count and details are sent.
 */
#include "Desktop/Portal/Features/ActivityService.h"

#include "Desktop/Portal/Features/FinanceService.h"
#include "Desktop/Portal/Web/PictureFiles.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "Vaskor/Text/TextEncoding.h"

#include <algorithm>

namespace Portal
{

namespace
{

using Kx2::Command;
using Kx2::PrizeActivityCommand;

struct Goal
{
    const char* text;
    const char* iconName;
    Feat feat;
    std::uint32_t target;
    std::uint32_t prizeInBringIns; ///< In least bring-ins of the theme.
};

// The texts end in a space because the constructor appends the blinds: a small blind of 5 gives
// "Play 20 hands at 5/10". The number in the text and the target are written separately, so they
// must be changed together.
constexpr Goal GOALS[] = {{"Play 20 hands at ", "Play", Feat::PLAY, 20, 1},
                          {"Win 10 hands at ", "Win", Feat::WIN, 10, 2}};
constexpr int ICON_WIDTH = 132;
constexpr int ICON_HEIGHT = 100;
constexpr std::uint8_t PRIZE_KIND_COINS = 1;
constexpr auto DURATION = Vaskor::TimeSpan::FromDays(30);

std::wstring DateText(Vaskor::DateTime date)
{
    return Vaskor::WidenString(date.Format("%Y/%m/%d"));
}

} // namespace

ActivityService::ActivityService(Context& context) : PokerFeature(context, Kx2::PokerServiceType::PRIZE_ACTIVITY)
{
    context.Get<PictureFiles>().Offer(ICONS, ICON_WIDTH, ICON_HEIGHT);
    m_group.groupId = GROUP_ID;
    m_group.title = L"Table tour";
    m_group.startText = DateText(Vaskor::DateTime::Now());
    m_group.endText = DateText(Vaskor::DateTime::Now() + DURATION);
    for (const Theme& theme : context.GetThemes())
    {
        // The lobby lists its rooms by their blinds.
        const std::string blinds = std::to_string(theme.smallBlind) + "/" + std::to_string(2 * theme.smallBlind);
        for (const Goal& goal : GOALS)
        {
            // Taken from the size before the push, so ids run on across themes: 1 and 2 for the
            // first theme, 3 and 4 for the second. OnHandFinished looks up the feat by this same
            // id.
            const auto activityId = static_cast<std::uint32_t>(m_group.activities.size() + 1);
            m_feats[activityId] = goal.feat;
            m_group.activities.push_back({.themeId = theme.id,
                                          .iconName = goal.iconName,
                                          .activityId = activityId,
                                          .text = Vaskor::WidenString(goal.text + blinds),
                                          .target = goal.target,
                                          .prizeKind = PRIZE_KIND_COINS,
                                          .prizeName = L"Lumcoins",
                                          .prizeCount = goal.prizeInBringIns * theme.minimumBringIn});
        }
    }
}

void ActivityService::OnHandFinished(const HandReport& report)
{
    // The check stands here and not in Advance, so a direct call to Advance counts even while the
    // group is closed.
    if (!m_isOpen)
        return;
    for (const auto& player : report.players)
    {
        for (const auto& activity : m_group.activities)
        {
            if (!player.isBot && activity.themeId == report.theme.id && HasDone(player, m_feats[activity.activityId]))
                Advance(player.account, activity.activityId);
        }
    }
}

void ActivityService::SetOpen(bool isOpen)
{
    m_isOpen = isOpen;
    for (Session* session : GetContext().GetSessions())
        Send(*session, Command(PrizeActivityCommand::NOTIFY, Kx2::PrizeActivityNotify{GROUP_ID, isOpen}));
}

void ActivityService::Advance(AccountId account, std::uint32_t activityId, std::uint32_t steps)
{
    const auto activity = std::ranges::find(m_group.activities, activityId, &Kx2::PrizeActivityData::activityId);
    auto& value = m_values[{account, activityId}];
    // The unknown id is ruled out first, since the end iterator must not be read for a target. A
    // count already at its target stops here, so its prize is held once.
    if (activity == m_group.activities.end() || value >= activity->target)
        return;
    // Extra steps are cut off at the target: 18 of 20 with 5 more steps becomes 20, not 23, which
    // lets the test for equality below notice the finish.
    value = std::min(value + steps, activity->target);
    Send(account,
         Command(PrizeActivityCommand::UPDATE_PLAYER_DATA, Kx2::PlayerUpdateAchievements{GROUP_ID, activityId, value}));
    if (value == activity->target)
        GetContext().Get<FinanceService>().Hold(account, Kx2::PrizeCode::LUMCOIN, activity->prizeCount, activity->text);
}

void ActivityService::Handle(Session& session, const Command& command)
{
    const auto type = command.GetTypeAs<PrizeActivityCommand>();
    // Answered even when the group is closed, since the answer is that very state; the other two
    // requests then get no reply.
    if (type == PrizeActivityCommand::CHECK_ALL)
        Send(session, Command(type, m_isOpen));
    else if (type == PrizeActivityCommand::ALL_SETTINGS && m_isOpen)
        Send(session, m_sequences.Split(type, m_group.activities, Kx2::PrizeActivityGroupData(m_group)));
    else if (type == PrizeActivityCommand::ALL_ACHIEVEMENTS && m_isOpen)
        SendAchievements(session);
}

void ActivityService::SendAchievements(Session& session)
{
    std::vector<Kx2::PlayerAchievements> achievements;
    // Walks the group and not m_values, so an activity the player has never advanced is sent too,
    // with the 0 that operator[] puts in.
    for (const auto& activity : m_group.activities)
        achievements.push_back({activity.activityId, m_values[{session.GetAccount().id, activity.activityId}]});
    Send(session, m_sequences.Split(PrizeActivityCommand::ALL_ACHIEVEMENTS, achievements, GROUP_ID));
}

} // namespace Portal
