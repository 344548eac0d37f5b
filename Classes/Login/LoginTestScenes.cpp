#include "Classes/Login/LoginStage.h"
#include "Classes/Play/Component/Cards/PokerController.h"
#include "Classes/Play/Component/Components.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "KxMobile/UI/DisplayFix.h"

#include <algorithm>
#include <utility>

using namespace Engine;

// Scenes in which a developer looks at one of the table's components without sitting at a table. Each lies over the
// table's picture, above everything that the login screen shows, and is filled with sample values.

namespace
{

/// Over the help view and the nickname dialog.
constexpr int TEST_SCENE_Z = 5000;

constexpr std::uint32_t EXCHANGE_RATE = 100;
constexpr std::uint32_t BRING_IN_MINIMUM = 200;
constexpr std::uint32_t BRING_IN_MAXIMUM = 2000;
constexpr std::uint32_t USER_MONEY = 1500;
constexpr std::uint32_t SMALL_BLIND = 500;
constexpr std::uint32_t BIG_BLIND = 2 * SMALL_BLIND;

constexpr std::uint32_t SEAT_CHIPS = 40000;
/// What every seat has bet, before the chips of the scene.
constexpr std::uint32_t SEAT_BETS = 10000;

constexpr std::uint32_t OWN_BET = SMALL_BLIND;
constexpr TurnLimits TURN{
    .allowed = static_cast<std::uint8_t>(PlayerAction::CALL) | static_cast<std::uint8_t>(PlayerAction::RAISE) |
               static_cast<std::uint8_t>(PlayerAction::FOLD),
    .standard = BIG_BLIND,
    .raiseStandard = 2 * BIG_BLIND,
    .allInBound = SEAT_CHIPS - OWN_BET,
};

/// A hand for each seat, from the top right clockwise; the local player's wins.
constexpr PerSeat<HandKind> SHOWN_HANDS{HandKind::ONE_PAIR,      HandKind::TWO_PAIRS, HandKind::THREE_OF_A_KIND,
                                        HandKind::FULL_HOUSE,    HandKind::STRAIGHT,  HandKind::FLUSH,
                                        HandKind::FOUR_OF_A_KIND};

/// What a component's stage would be to it. It answers nothing, and owns the component and the cards that it reads.
class TestSceneHolder final : public Node, public StarvelliumCallbacks, public ExchangeCallbacks
{
public:
    TestSceneHolder()
    {
        Sprite* table = AddSprite(*this, ResourceNames::PIC_TABLE, DisplayFix::Center());
        if (const Size picture = table->getContentSize(); picture != Size())
        {
            const Size screen = GetVisibleSize();
            table->setScale(std::max(screen.width / picture.width, screen.height / picture.height));
        }
    }

    // The components keep references to this and to the cards, so they go first.
    ~TestSceneHolder() override { removeAllChildren(); }

    TestSceneHolder(const TestSceneHolder&) = delete;
    TestSceneHolder& operator=(const TestSceneHolder&) = delete;

    void OnExchangeConfirmed(std::uint32_t /*money*/) override {}
    void OnExchangeCancelled(std::uint32_t /*money*/) override {}

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        return *add(makeRef<T>(std::forward<Arguments>(arguments)...));
    }

    void Show(LoginTestScene scene);

private:
    void ShowExchangeWindow();
    void ShowChips();
    void ShowResults();
    void ShowRaiseBar();

    PokerController m_cards;
};

void TestSceneHolder::Show(LoginTestScene scene)
{
    switch (scene)
    {
    case LoginTestScene::PLAYER_INFO:
        Add<SVPlayerInfo>().ShowAll();
        break;
    case LoginTestScene::EXCHANGE_WINDOW:
        ShowExchangeWindow();
        break;
    case LoginTestScene::BLINDS: {
        // The buttons lie on the seats' panels, as at the table.
        auto& seats = Add<SVPlayerInfo>();
        seats.ShowAll();
        Add<BlindMgr>(static_cast<StarvelliumCallbacks&>(*this), seats).TestBlind();
        break;
    }
    case LoginTestScene::CHIPS:
        ShowChips();
        break;
    case LoginTestScene::RESULTS:
        ShowResults();
        break;
    case LoginTestScene::RAISE_BAR:
        ShowRaiseBar();
        break;
    }
}

void TestSceneHolder::ShowExchangeWindow()
{
    auto& window = Add<ExchangeInterface>(static_cast<ExchangeCallbacks&>(*this));
    window.SetExchangeRate(EXCHANGE_RATE, BRING_IN_MINIMUM, BRING_IN_MAXIMUM, USER_MONEY, SMALL_BLIND);
    window.OpenExchangeWnd();
}

void TestSceneHolder::ShowChips()
{
    auto& chips = Add<ChipController>(static_cast<StarvelliumCallbacks&>(*this));
    SeatChips stacks;
    stacks.fill(SEAT_CHIPS);
    chips.InitData(stacks, SMALL_BLIND, 0);
    chips.TestChip();
    chips.UpdatePot(SEAT_COUNT * SEAT_BETS);
}

void TestSceneHolder::ShowResults()
{
    auto& result = Add<ResultMgr>(m_cards);
    // The winner's mark puts out every light, so it comes first.
    result.PlayWinnerEffect(LOCAL_SEAT, false);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        result.PlayResultEffect(seat, SHOWN_HANDS.at(seat));
}

void TestSceneHolder::ShowRaiseBar()
{
    auto& bar = Add<RaiseBar>(static_cast<StarvelliumCallbacks&>(*this));
    bar.InitData(LOCAL_SEAT);
    bar.SetStandard(TURN, OWN_BET, BIG_BLIND);
    bar.SetCallOnceMoney(TURN.standard - OWN_BET);
    bar.PlayBtnSwitcher(RaiseBar::Panel::BETTING);
}

} // namespace

void LoginStage::ShowTestScene(LoginTestScene scene)
{
    if (m_testScene)
        std::exchange(m_testScene, nullptr)->removeFromParent();
    // Hidden, the login screen's buttons and boxes take no touches either.
    SetAccountAndPasswordVisible(false);
    for (const Ref<Node>& child : m_layer->getChildren())
        child->setVisible(false);

    // In the running scene before it fills, so that what the components start runs at once.
    TestSceneHolder* holder = m_layer->add(makeRef<TestSceneHolder>(), TEST_SCENE_Z);
    holder->Show(scene);
    m_testScene = holder;
}
