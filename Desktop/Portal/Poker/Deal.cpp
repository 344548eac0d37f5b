#include "Desktop/Portal/Poker/Deal.h"

#include <algorithm>
#include <span>
#include <sstream>
#include <stdexcept>

namespace Portal
{
namespace
{

constexpr std::string_view NUMBER_LETTERS = "23456789TJQKA";
/// In the order of the suit numbers.
constexpr std::string_view SUIT_LETTERS = "cdhs";

void Place(const std::string& text, std::span<CardData> places, std::vector<CardData>& deck)
{
    const std::vector<CardData> cards = ParseCards(text);
    if (cards.size() > places.size())
    {
        throw std::invalid_argument("Too many cards: " + text);
    }
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        if (std::erase(deck, cards[i]) == 0)
        {
            throw std::invalid_argument("A card is stacked twice: " + text);
        }
        places[i] = cards[i];
    }
}

void Fill(std::span<CardData> places, std::vector<CardData>& deck)
{
    for (CardData& place : places)
    {
        if (!place.IsValid())
        {
            place = deck.back();
            deck.pop_back();
        }
    }
}

} // namespace

std::vector<CardData> ParseCards(const std::string& text)
{
    std::vector<CardData> cards;
    std::istringstream words(text);
    for (std::string word; words >> word;)
    {
        const std::size_t number = NUMBER_LETTERS.find(word.front());
        const std::size_t suit = SUIT_LETTERS.find(word.back());
        if (word.size() != 2 || number == std::string_view::npos || suit == std::string_view::npos)
        {
            throw std::invalid_argument("Not a card: " + word);
        }
        cards.push_back({static_cast<std::uint8_t>(suit + 1), static_cast<std::uint8_t>(number + CardData::TWO)});
    }
    return cards;
}

std::vector<CardData> FullDeck()
{
    std::vector<CardData> deck;
    for (std::uint8_t suit = 1; suit <= CardData::SUIT_COUNT; ++suit)
    {
        for (std::uint8_t number = CardData::TWO; number <= CardData::ACE; ++number)
        {
            deck.push_back({suit, number});
        }
    }
    return deck;
}

Deal Shuffle(std::mt19937& random, const StackedDeck& stacked)
{
    std::vector<CardData> deck = FullDeck();
    std::shuffle(deck.begin(), deck.end(), random);

    Deal deal;
    for (const auto& [seat, text] : stacked.holeCards)
    {
        Place(text, deal.holeCards.at(seat), deck);
    }
    Place(stacked.board, deal.board, deck);

    for (HoleCards& cards : deal.holeCards)
    {
        Fill(cards, deck);
    }
    Fill(deal.board, deck);
    return deal;
}

} // namespace Portal
