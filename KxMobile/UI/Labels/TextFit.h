#pragma once

#include "Engine/Labels/Label.h"

namespace KxMobile
{

/// The scale, at most 1, at which something of that size fits into the room.
[[nodiscard]] float ScaleToFit(Engine::Size size, Engine::Size room);
/// Scales the node down as far as it takes to be no wider than that many points.
void ShrinkToWidth(Engine::Node* node, float width);
/// Sets the text, and shrinks the label if it is larger than the room, which is in design pixels.
void SetTextWithin(Engine::Label& label, const std::string& text, Engine::Size room);

} // namespace KxMobile
