#pragma once

#include "Kobaltrix2/Common/Mail/MailProtocol.h"

// Mail as the game keeps it. Reading a wire record converts its texts to UTF-8; writing one converts nothing.

namespace KxMobile
{

struct MAIL_USER_NAME
{
    std::int32_t accountId = 0;
    std::string accountName; ///< Stays in the wire's encoding.

    void Read(const tagUserName& record);
    [[nodiscard]] tagUserName Write() const;
};

struct MAIL_INT_DATA
{
    std::int32_t value = 0;
    MAIL_USER_NAME user;

    void Read(const tagINT_DATA& record);
    [[nodiscard]] tagINT_DATA Write() const { return {user.Write(), value}; }
};

/// One mail as it is listed.
struct MAIL_DESC_DATA
{
    bool isRead = false;
    bool isProtected = false; ///< It cannot be deleted.
    std::uint8_t type = 0;
    std::int32_t mailId = 0;
    std::int32_t time = 0;
    std::string peerName;
    std::string title;
    std::string content; ///< Filled in when the mail is first read.
    MAIL_USER_NAME user;
    std::int32_t totalSize = 0;

    void Read(const tagMAIL_DATA& record);
    /// Leaves the record's peer name alone, and sets the total size here too.
    void Write(MailSendRecord& record);
};

/// One fetched body.
struct MAIL_CONTENT_DATA
{
    std::int32_t mailId = 0;
    MailAttributes attributes{};
    std::string text;
    MAIL_USER_NAME user;
    std::int32_t totalSize = 0;

    void Read(const tagMAIL_DATA_EXT& record);
    /// The record's size field gets the length of the text alone.
    [[nodiscard]] tagMAIL_DATA_EXT Write() const;
};

} // namespace KxMobile
