// Feeds generated lobby commands to the lobby, half of the time while a room is being joined, and the table commands
// that may come before the table takes over. A lobby that the commands made the game leave is left for a new visit.

#include "Classes/GameApp.h"
#include "Classes/Lobby/LobbyStage.h"
#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "StageFuzzing.h"

#include <string>

namespace
{

/// Lobby commands, the first table commands and beyond.
constexpr std::uint8_t LOBBY_COMMAND_TYPES = 16;
constexpr std::uint8_t LEAVING_INPUTS = 32;

class LobbyStage : public Testing::StageFuzzing
{
protected:
    [[nodiscard]] static ::LobbyStage* Lobby() { return dynamic_cast<::LobbyStage*>(theApp().GetStage()); }
};

TEST_F(LobbyStage, TakesAnyCommand)
{
    EnterLobby();
    bool choosing = false;
    RunFuzzer([&](std::span<const std::uint8_t> input) {
        if (!Lobby() || theApp().GetRequestedStageKind() != KxMobile::STAGE_LOBBY)
        {
            SignInAgain("the game left the lobby for stage " + std::to_string(theApp().GetRequestedStageKind()) +
                        (choosing ? ", from a room" : ""));
            if (HasFatalFailure())
                return;
            // Every other visit, a room is chosen and its commands are awaited.
            if ((choosing = !choosing))
                ChooseRoom(SMALL_BLIND);
            if (HasFatalFailure() || !Lobby())
                return;
        }
        // The commands that hand over to the table end the visit, so only one input in so many may carry them.
        const bool mayLeave = !input.empty() && input[0] % LEAVING_INPUTS == 0;
        for (const Kx2::Command& command : SplitCommands(input, LOBBY_COMMAND_TYPES))
        {
            const auto type = command.GetType();
            if (mayLeave || (type != LobbyToClient::ENTER_PLAY_STAGE && type != LobbyToClient::MIDWAY_ENTER))
                Lobby()->OnCommand(KxMobile::UserApplication::GAME_SLOT, command);
        }
    });
}

} // namespace
