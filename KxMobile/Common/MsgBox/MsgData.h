#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "Engine/Labels/TextHolder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace KxMobile
{

enum class MsgBoxKind : std::int32_t
{
    /// Closed only by code.
    NO_BUTTON = 0,
    CONFIRM = 1,
    CONFIRM_CANCEL = 2,
    /// One button that looks like cancel, and runs the confirm handler.
    CANCEL = 3,
    /// As CANCEL, with a second text that MsgBoxMgr::UpdateMsgBoxText replaces.
    CANCEL_WITH_UPDATE = 4
};

/// Runs on the engine thread, after the box has closed.
using MsgBoxHandler = std::function<void()>;

/// One request for a box.
struct sMsgData
{
    MsgBoxKind kind = MsgBoxKind::CONFIRM;
    std::string text;
    MsgBoxHandler confirm;
    MsgBoxHandler cancel;
    std::uint32_t stageId = 0;
};

/// The layout that all boxes share. Points are fractions of the background; sizes are in design pixels.
struct MsgObjData
{
    Engine::Point singleButtonPoint;
    Engine::Point confirmPoint;
    Engine::Point cancelPoint;
    /// For a box without buttons.
    Engine::Point plainTextPoint;
    Engine::Point textPoint;
    /// Free for the game's own use.
    std::vector<Engine::Point> extraPoints;
    Engine::Point updateTextPoint;

    Engine::Size textSize;
    int plainFontSize = 0;
    int fontSize = 0;
    Engine::TextAlignment alignment = Engine::TextAlignment::LEFT;
    Engine::Color3 color;
    std::string fontName = "STHeitiTC-Medium";

    float frameDelay = 0;
    Engine::Point animationPoint;
    /// In play order: 0 is the empty frame, n the sheet's nth animation frame.
    std::vector<std::uint8_t> frames;
};

} // namespace KxMobile
