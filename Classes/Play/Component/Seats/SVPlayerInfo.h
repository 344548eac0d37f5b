#pragma once

#include "Classes/Play/Component/Seats.h"
#include "Engine/Labels/Label.h"
#include "Kobaltrix2/Common/Table/ResultRecords.h"
#include "Kobaltrix2/Common/Table/SeatRecords.h"

namespace KxMobile
{
class WebSprite;
}

/// The seven seat panels: avatar, chips, and a top line with the nickname or the last action.
class SVPlayerInfo : public Engine::Node
{
public:
    SVPlayerInfo();
    ~SVPlayerInfo() override;

    /// Forgets who folded and whose hand lies open. What the panels show stays until they are updated.
    void InitData();
    /// Shows these players and hides the other seats.
    void UpdatePlayerInfos(const std::vector<GamePlayerInfo>& players, bool hideOthersMoney);
    void UpdatePlayerInfo(const GamePlayerInfo& player);
    void Clear(int seat) { m_seats.at(seat).panel->setVisible(false); }

    void SetPlayerMoney(int seat, std::uint32_t chips);
    /// The text of a seat's chips.
    [[nodiscard]] const std::string& GetPlayerMoney(int seat) const { return m_seats.at(seat).money->getString(); }
    void SetPlayerAction(int seat, PlayerAction action);
    /// A seat that has folded keeps saying so.
    void SetPlayerNickName(int seat);
    void ResetNickName();
    void FoldCard(int seat);
    void SetOpenAllCard(const std::vector<HandCardInfo>& hands);

    void SetKxAvatar(int seat, std::uint8_t avatarKind, std::uint32_t accountId);
    void UpdataAvatar(int seat, const Engine::Ref<Engine::Texture>& texture);

    /// Fills every seat, for checking the layout.
    void ShowAll();

private:
    /// What decides a seat's picture.
    struct Likeness
    {
        std::uint32_t accountId = 0;
        std::uint8_t kind = 0;
        std::string link;

        bool operator==(const Likeness&) const = default;
    };

    struct Seat
    {
        SeatState state = SeatState::NO_PLAYER;
        Engine::Node* panel = nullptr;
        Engine::Sprite* background = nullptr;
        Engine::Label* topLine = nullptr;
        Engine::Label* money = nullptr;
        Engine::Sprite* highlight = nullptr;
        Engine::Sprite* newPlayer = nullptr;
        Engine::Ref<KxMobile::WebSprite> avatar;
        Likeness likeness;
        std::string nickname;
        bool folded = false;
    };

    void CreateSeat(int index);
    void ShowLikeness(int seat, const Likeness& likeness, const std::string& nickname);

    PerSeat<Seat> m_seats;
    std::vector<GamePlayerInfo> m_players;
    bool m_hideOthersMoney = false;
};
