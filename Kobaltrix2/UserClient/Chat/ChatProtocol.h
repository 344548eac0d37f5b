#pragma once

#include "Kobaltrix2/Common/Records/ThemeChat.h"

namespace Kx2
{

/// Chat commands to the message service.
namespace ChatRequest
{
enum : std::uint8_t
{
    MESSAGE = 6, ///< ThemeChat
    WHISPER = 7, ///< wide string receiver, then ThemeChat
};
} // namespace ChatRequest

/// Chat commands from the message service.
namespace ChatNotice
{
enum : std::uint8_t
{
    UNMUTED = 0x00,
    MUTED = 0x01, ///< uint32 seconds
    PAGER = 0x40,
    MESSAGE = 0x81,            ///< ThemeChat
    WHISPER = 0x82,            ///< ThemeChat
    MUTED_FOR_FLOODING = 0x83, ///< FloodMute
    FORBIDDEN = 0x84,          ///< ChatForbidden
};
} // namespace ChatNotice

/// Chat commands from the admin service.
namespace AdminNotice
{
enum : std::uint8_t
{
    MUTED = 0x00, ///< wide string administrator's name
    UNMUTED = 0x01,
    FIRST_PAGER = 0x41, ///< All from here to LAST_PAGER that have no other name.
    LOUD = 0x44,
    WHISPER_REJECTED = 0x49, ///< uint8 reason
    LAST_PAGER = 0x4a,
};
} // namespace AdminNotice

struct FloodMute
{
    std::uint32_t themeId = 0;
    std::uint32_t milliseconds = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(themeId, milliseconds);
    }
};

struct ChatForbidden
{
    enum class Reason : std::uint32_t
    {
        OFFLINE = 1,
        OTHER_THEME = 2,
        SAME_TABLE = 3,
        BAD_WORDS = 5,
        PLAYING = 6,
    };

    std::uint32_t themeId = 0;
    Reason reason{};
    std::wstring userName;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(themeId, reason, userName);
    }
};

} // namespace Kx2
