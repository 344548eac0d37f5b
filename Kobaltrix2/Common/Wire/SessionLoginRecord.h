#pragma once

#include "Kobaltrix2/Common/Wire/FixedRecord.h"

#include <cstdint>

namespace KxMobile
{

/// The record that opens every link. The client sends it as LinkControl::LOGIN and gets it back with the verdict.
struct SessionLoginRecord
{
    static constexpr std::size_t SIZE = 48;
    static constexpr std::size_t MIN_SIZE = 46;
    static constexpr std::uint16_t TAG = 16;
    static constexpr std::size_t LOGIN_TEXT_SIZE = 33;

    /// The name fields start out full of the character "0"; servers expect that of a link without a user.
    SessionLoginRecord();

    /// Both cut the text to its field and trace that they did.
    void SetUserName(std::string_view text);
    void SetPassword(std::string_view text);

    /// A social login lays one credential of LOGIN_TEXT_SIZE bytes, NULs included, over both name fields and the
    /// byte after them.
    void SetLoginText(std::string_view text);
    [[nodiscard]] std::string GetLoginText() const;

    std::uint16_t tag = TAG;
    Vaskor::FixedString<17> userName;
    Vaskor::FixedString<15> password;
    std::array<char, 6> reserved{};
    std::uint32_t checkKey = 0; ///< In the answer: the key that the next server will ask for.
    std::uint8_t loginType = 0;
    std::uint8_t permission = 0; ///< A PERMISSION_TYPE; in the request, the protocol version.
    std::uint16_t padding = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(tag, userName, password, reserved, checkKey, loginType, permission, padding);
    }
};

} // namespace KxMobile
