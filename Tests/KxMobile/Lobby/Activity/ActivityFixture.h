/*
 * Drives the activity panel from both ends: a test changes the portal's mission and activity
 * services, or sends Alice records as the portal would, then taps the game and reads back what it
 * draws. SetOpen, Push, PushFrom and Hit end in Rest, so the screen can be checked right after
 * them; EditMission and AdvanceActivity return at once. OpenPanel waits for the icon, which
 * ClosePanel and the finders do not.
 */
#pragma once

#include "Desktop/Portal/Features/ActivityService.h"
#include "Desktop/Portal/Features/MissionService.h"
#include "Desktop/Portal/Session.h"
#include "Engine/Labels/TextHolder.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "Tests/Support/Table/TableFixture.h"

#include <gmock/gmock.h>

namespace Testing
{

/// The whole game, with short ways to the activity panel and to the portal's two services behind it.
class ActivityFixture : public TableFixture
{
protected:
    static constexpr const char* ALICE = Portal::TestPortal::ALICE;

    Portal::AccountId Alice() { return GetPortal().GetAccount(ALICE).id; }
    std::uint32_t Money() { return GetPortal().GetAccount(ALICE).money; }

    /// Changes Alice's state in the mission, without telling her.
    void EditMission(const std::function<void(Kx2::BoxMissionAchievementsData&)>& change)
    {
        GetPortal().With<Portal::MissionService>(
            [&, id = Alice()](auto& service) { change(service.GetAchievements(id)); });
    }
    // Task ids count from 1 and the list from 0, so task 1 is read from tasks[0].
    Kx2::BoxMissionTaskState PortalsState(std::size_t taskId)
    {
        Kx2::BoxMissionTaskState state{};
        EditMission([&](auto& mission) { state = mission.tasks.at(taskId - 1).state; });
        return state;
    }
    void AdvanceActivity(std::uint32_t activityId, std::uint32_t steps)
    {
        GetPortal().With<Portal::ActivityService>(
            [&, id = Alice()](auto& service) { service.Advance(id, activityId, steps); });
    }
    // The service cannot be deduced from the argument, so callers name it, as in
    // SetOpen<Portal::MissionService>(true).
    template <class Service>
    void SetOpen(bool isOpen)
    {
        GetPortal().With<Service>([&](Service& service) { service.SetOpen(isOpen); });
        Rest();
    }

    /// Sends Alice a command as if from the mission service.
    template <class Record>
    void Push(Kx2::BoxMissionCommand type, const Record& record)
    {
        // Mission commands travel under the outer type 51; the prize activity's go through
        // PushFrom with 52.
        PushFrom(51, Kx2::Command(type, record));
    }
    void PushFrom(std::uint8_t outerType, const Kx2::Command& command)
    {
        GetPortal().WithSession(ALICE, [&](Portal::Session& session) { session.SendFromPoker(outerType, command); });
        Rest();
    }

    /// Lets answers arrive and short animations end.
    void Rest()
    {
        // Answers come first, because an animation that an answer starts needs the half second
        // after it.
        Settle();
        StepSeconds(0.5);
    }
    [[nodiscard]] Engine::Node* Icon() const
    {
        // Lobby and table draw the icon with different pictures, so the one to look for depends on
        // whether there is a table.
        return FindPicture(Table() ? ResourceNames::PIC_ACTIVITY_ICON_PLAY : ResourceNames::PIC_ACTIVITY_ICON_LOBBY);
    }
    [[nodiscard]] bool IsOpen() const { return FindPicture(ResourceNames::PIC_ACTIVITY_SPLITTER) != nullptr; }
    [[nodiscard]] Engine::Node* PrizeTab() const
    {
        return FindText(KxMobile::LocalizedText(ResourceNames::TEXT_ACTIVITY_PRIZE_TAB));
    }
    void OpenPanel()
    {
        // A failed ASSERT leaves only this method; a caller that must stop too wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(StepUntil([&] { return Icon(); }));
        Rest();
        Hit(Icon());
        ASSERT_TRUE(IsOpen());
    }
    void ClosePanel() { Hit(FindPicture(ResourceNames::BUTTON_ACTIVITY_PANEL_CLOSE_BTN.normal)); }
    void Hit(const Engine::Node* node)
    {
        Tap(node);
        Rest();
    }
    /// The texts of the row, or the marquee, that has this one.
    [[nodiscard]] std::vector<std::string> Row(const std::string& text) const
    {
        std::vector<std::string> texts;
        const Engine::Node* label = FindText(text);
        for (Engine::Node* node : FindAll([](Engine::Node& any) { return dynamic_cast<Engine::TextHolder*>(&any); }))
        {
            // A text belongs to the row if it hangs on the label's parent, or one level deeper on
            // a child of that parent. The label itself qualifies, so the result includes the text
            // asked for; if that text is not shown, the result is empty.
            if (label &&
                (node->getParent() == label->getParent() || node->getParent()->getParent() == label->getParent()))
                texts.push_back(dynamic_cast<Engine::TextHolder&>(*node).getString());
        }
        return texts;
    }
    [[nodiscard]] bool IsAbove(const std::string& upper, const std::string& lower) const
    {
        const auto *a = FindText(upper), *b = FindText(lower);
        // The y axis points up, so the greater middle is the higher one. A text that is not shown
        // makes this false, whichever of the two it is.
        return a && b && a->getWorldBoundingBox().getMidY() > b->getWorldBoundingBox().getMidY();
    }
};

} // namespace Testing
