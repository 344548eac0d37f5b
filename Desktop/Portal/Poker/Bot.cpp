#include "Desktop/Portal/Poker/Bot.h"

#include <algorithm>
#include <cmath>

namespace Portal
{
namespace
{

constexpr int TRIALS = 60;
constexpr std::size_t FULL_BOARD = 5;

// Chances of beating one unknown hand.
constexpr double BETTING_CHANCE = 0.68;
constexpr double RAISING_CHANCE = 0.85;
constexpr double LIMPING_CHANCE = 0.42;
/// A call needs this much, and more as its price nears the pot or the bot's stack.
constexpr double CALLING_CHANCE = 0.36;
constexpr double POT_ODDS_WEIGHT = 0.45;
constexpr double STACK_WEIGHT = 0.2;

constexpr double BLUFF_RATE = 0.1;
constexpr double SLOW_PLAY_RATE = 0.3;
constexpr double SMALLEST_BET_OF_POT = 0.4;
constexpr double LARGEST_BET_OF_POT = 0.8;

bool Sometimes(double rate, std::mt19937& random)
{
    return std::bernoulli_distribution(rate)(random);
}

/// Plays the hand out a few times against random cards. The roughness of the estimate gives bots their moods.
double EstimateChance(const HoleCards& own, const std::vector<CardData>& board, std::mt19937& random)
{
    std::vector<CardData> unseen = FullDeck();
    std::erase_if(unseen, [&](CardData card) {
        return card == own[0] || card == own[1] || std::find(board.begin(), board.end(), card) != board.end();
    });

    double wins = 0;
    for (int trial = 0; trial < TRIALS; ++trial)
    {
        // The board, then two hole cards: first the opponent's, then the bot's.
        std::vector<CardData> cards = board;
        for (std::size_t drawn = 0; cards.size() < FULL_BOARD + own.size(); ++drawn)
        {
            std::swap(unseen[drawn], unseen[drawn + random() % (unseen.size() - drawn)]);
            cards.push_back(unseen[drawn]);
        }
        const std::uint32_t theirs = Rank(cards).strength;
        std::copy(own.begin(), own.end(), cards.begin() + FULL_BOARD);
        const std::uint32_t ours = Rank(cards).strength;
        wins += ours == theirs ? 0.5 : static_cast<double>(ours > theirs);
    }
    return wins / TRIALS;
}

Move PlayNaturally(const Hand& hand, const Turn& turn, std::mt19937& random)
{
    const double chance = EstimateChance(hand.GetHoleCards(turn.seat), hand.GetBoard(), random);
    const double pot = hand.GetPotTotal();
    const bool isUnraised = hand.GetStreet() == Street::PRE_FLOP
                                ? hand.GetPlayer(turn.seat).bet + turn.toCall <= hand.GetBigBlind()
                                : turn.toCall == 0;

    const bool isStrong = chance >= (isUnraised ? BETTING_CHANCE : RAISING_CHANCE);
    if (isStrong ? !Sometimes(SLOW_PLAY_RATE, random) : turn.toCall == 0 && Sometimes(BLUFF_RATE, random))
    {
        const double share = std::uniform_real_distribution(SMALLEST_BET_OF_POT, LARGEST_BET_OF_POT)(random);
        const auto blinds = static_cast<std::uint32_t>(std::lround(pot * share / hand.GetBigBlind()));
        return turn.RaiseBy(turn.toCall + blinds * hand.GetBigBlind());
    }

    const double price = std::min(turn.toCall, turn.chips);
    const double needed =
        isUnraised ? LIMPING_CHANCE
                   : CALLING_CHANCE + POT_ODDS_WEIGHT * price / (pot + price) + STACK_WEIGHT * price / turn.chips;
    return turn.toCall == 0 || chance >= needed ? turn.Stay() : Move{PlayerAction::FOLD, 0};
}

Move PlayAtRandom(const Turn& turn, std::mt19937& random)
{
    enum Choice
    {
        FOLD,
        STAY,
        RAISE,
        ALL_IN
    };
    switch (std::discrete_distribution<int>({4, 12, 3, 1})(random))
    {
    case FOLD:
        return {PlayerAction::FOLD, 0};
    case RAISE:
        return turn.RaiseBy(turn.smallestRaise + static_cast<std::uint32_t>(random() % turn.smallestRaise));
    case ALL_IN:
        return turn.RaiseBy(turn.chips);
    default:
        return turn.Stay();
    }
}

} // namespace

Move ChooseMove(BotStyle style, const Hand& hand, const Turn& turn, std::mt19937& random)
{
    switch (style)
    {
    case BotStyle::NATURAL:
        return PlayNaturally(hand, turn, random);
    case BotStyle::RANDOM:
        return PlayAtRandom(turn, random);
    case BotStyle::FOLDING:
        return {PlayerAction::FOLD, 0};
    case BotStyle::CALLING:
        break;
    }
    return turn.Stay();
}

} // namespace Portal
