/*
 * Builds three cards in a row within one menu, each a picture button with a text hanging in its
 * lower part. The first text is fixed, while the labels of the other two are kept so that the
 * owner can refresh them later. Every text goes through SetTextWithin with the same room.
 */
#include "Classes/Lobby/Pages/MainPage.h"

#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Placement.h"

using namespace Engine;
using namespace KxMobile;

namespace
{

constexpr Point MIDDLE_CARD_POINT{0.5, 0.52};
// Columns count from the middle card, so -1, 0 and 1 give offsets of -312, 0 and 312 before
// rescaling.
constexpr float CARD_PITCH = 312;
constexpr Point TEXT_POINT{0.5, 0.35};
constexpr float TEXT_FONT_SIZE = 23;
constexpr Size TEXT_ROOM{240, 116};

} // namespace

// The menu is made in the initializer because AddCard puts its cards into it.
MainPage::MainPage(Handlers handlers) : m_menu(AddAt(this, Menu::create(), {}))
{
    SetTextWithin(*AddCard("LobbyButton1", -1, std::move(handlers.onChooseRoom)),
                  LocalizedText("STRING_CHOOSE_BLIND_SELF_Desc"), TEXT_ROOM);
    m_autoJoinLabel = AddCard("LobbyButton2", 0, std::move(handlers.onAutoJoin));
    m_contestLabel = AddCard("LobbyButton3", 1, std::move(handlers.onContests));
    // A list of prizes may be long, and reads better wrapped than shrunk.
    m_contestLabel->setDimensions(RescaleSize({TEXT_ROOM.width, 0}));
    SetContestSummary(LocalizedText("STRING_COMING_SOON"));
}

Label* MainPage::AddCard(const std::string& pictureStem, int column, std::function<void()> handler)
{
    const auto card = MenuItemImage::create(LocalizedPicture(pictureStem + "Normal.png"),
                                            LocalizedPicture(pictureStem + "Selected.png"),
                                            [handler = std::move(handler)](MenuItem*) { handler(); });
    AddAt(m_menu, card,
          DisplayFix::Percent(MIDDLE_CARD_POINT) + RescalePoint({static_cast<float>(column) * CARD_PITCH, 0}));
    // The anchor is the top centre, so a longer text grows downwards from its point.
    return AddAt(card, Label::create("", ResourceNames::FONT_COURIER, RescaleValue(TEXT_FONT_SIZE)),
                 DisplayFix::Percent(card, TEXT_POINT), {0.5, 1}, 1);
}

void MainPage::ShowAutoJoinTheme(const ThemeList& themes)
{
    // BuildThemeList puts enterable rooms first, so a closed first room means that none is open.
    // The text then stays empty and wipes what the card said before.
    std::string text;
    if (!themes.empty() && themes.front().IsEnterable())
    {
        text = LocalizedText("STRING_BLIND") + "\n" + GetBlindString(themes.front().smallBlind, BlindText::AMOUNTS) +
               "\n" + GetRateUnits() + "=1:100";
    }
    SetTextWithin(*m_autoJoinLabel, text, TEXT_ROOM);
}

void MainPage::SetContestSummary(const std::string& text)
{
    SetTextWithin(*m_contestLabel, text, TEXT_ROOM);
}
