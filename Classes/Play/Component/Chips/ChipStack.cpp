/*
 * Turns an amount into whole small blinds and shares these out among the four colours, largest
 * first.
 */
#include "Classes/Play/Component/Chips/ChipStack.h"

#include <algorithm>

ChipStack ChipStack::Of(std::uint32_t amount, std::uint32_t smallBlind, std::uint32_t cap)
{
    constexpr std::uint32_t GREEN = 2;
    constexpr std::uint32_t RED = 5;
    constexpr std::uint32_t BLACK = 10;

    if (amount == 0)
        return {};
    if (smallBlind == 0 || amount < smallBlind)
        return {.blue = 1};

    ChipStack stack;
    std::uint32_t blinds = amount / smallBlind;
    if (blinds >= BLACK)
    {
        // One black's worth is broken up, so that a big bet looks like a heap.
        stack = {.blue = 3, .green = 1, .red = 1};
        blinds -= BLACK;
    }
    // Of 38 blinds 28 are left here: two blacks, then one more red, green and blue, which makes 4
    // blue, 2 green, 2 red and 2 black.
    stack.black = std::min(blinds / BLACK, cap);
    stack.red += blinds % BLACK / RED;
    stack.green += blinds % RED / GREEN;
    stack.blue = std::min(stack.blue + blinds % RED % GREEN, cap);
    return stack;
}
