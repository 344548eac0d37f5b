#pragma once

#include "Vaskor/FixedString.h"
#include "Vaskor/MemoryReader.h"
#include "Vaskor/MemoryWriter.h"

// The message service's commands and records. Texts are in the form that MailTextConvert gives.

namespace KxMobile
{

/// The service command in which a mail command is nested.
enum class MailEnvelope : std::uint8_t
{
    TO_SERVICE = 0,
    FROM_SERVICE = 64
};

/// The content is a tagINT_DATA unless another is named.
enum class MailCommand : std::uint8_t
{
    LIST_REQ = 221, ///< MAIL_FIRST_PAGE, or the id of the mail after which the page begins.
    CONTENT_REQ = 222,
    BASE_REQ = 223,
    MARK_READ_REQ = 224,
    DELETE_REQ = 225,
    SEND_REQ = 226,    ///< MailSendRecord
    LIST = 228,        ///< MailListRecord
    CONTENT = 229,     ///< tagMAIL_DATA_EXT
    BASE = 230,        ///< The number of mails, or a MailNotice.
    NEW_MAIL = 231,    ///< tagMAIL_DATA
    SEND_RESULT = 232, ///< A MailResult, as is the next.
    DELETE_RESULT = 233
};

enum class MailNotice : std::int32_t
{
    NEW_MAIL = -3,
    NEW_GIFT = -4,
    NEW_MAIL_AND_GIFT = -5
};

enum class MailResult : std::int32_t
{
    SENT = 1,
    DELETED = 3,
    CLOSE_WAITING = -87,
    BOX_FULL = -88,
    TOO_FAST = -89,
    BUSY = -92,
    READ_FAILED = -93,
    DELETE_FAILED = -96,
    SEND_FAILED = -97
};

inline constexpr std::int32_t MAIL_FIRST_PAGE = -1;
inline constexpr std::size_t MAIL_MAX_NAME_BYTES = 14;
inline constexpr std::size_t MAIL_MAX_TITLE_BYTES = 20;
inline constexpr std::size_t MAIL_MAX_CONTENT_BYTES = 200;

struct tagUserName
{
    Vaskor::FixedString<16> name; ///< May fill the field, with no terminator.
    std::int32_t accountId = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(name, accountId);
    }
};

struct tagINT_DATA
{
    tagUserName user{};
    std::int32_t value = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(user, value);
    }
};

/// A mail's head.
struct tagMAIL_DATA
{
    static constexpr std::int32_t SIZE = 76;

    tagUserName user;
    std::int32_t mailId = 0;
    std::int32_t totalSize = SIZE;
    Vaskor::FixedString<15> peerName; ///< The sender; in a mail to be sent, the receiver.
    std::uint8_t type = 0;
    std::uint8_t readFlag = 0;      ///< Only 1 counts as set.
    std::uint8_t protectedFlag = 0; ///< Likewise.
    Vaskor::FixedString<22> title;
    std::int32_t time = 0; ///< Seconds since 1970, UTC.

    /// What comes before the place of the content.
    template <class Archive>
    void LeadingFields(Archive& archive)
    {
        archive(user, mailId, totalSize, peerName, type, readFlag, protectedFlag, title, time);
    }

    template <class Archive>
    void Fields(Archive& archive)
    {
        std::uint32_t noContent = 0;
        LeadingFields(archive);
        archive(noContent);
    }
};

/// A head with the content put in before its last four bytes.
struct MailSendRecord : tagMAIL_DATA
{
    std::string content;

    void ReadFromStream(Vaskor::MemoryReader& reader);
    void WriteToStream(Vaskor::MemoryWriter& writer) const;
};

struct MailListRecord
{
    std::vector<tagMAIL_DATA> heads;

    void ReadFromStream(Vaskor::MemoryReader& reader);
    void WriteToStream(Vaskor::MemoryWriter& writer) const;
};

using MailAttributes = std::array<std::uint8_t, 10>;

/// A mail's body.
struct tagMAIL_DATA_EXT
{
    /// With an empty text.
    static constexpr std::int32_t SIZE = 40;

    tagUserName user;
    std::int32_t mailId = 0;
    std::int32_t totalSize = SIZE;
    MailAttributes attributes{};
    std::string text; ///< Read up to a zero, to where the total size ends it, or to the end of the bytes.

    void ReadFromStream(Vaskor::MemoryReader& reader);
    void WriteToStream(Vaskor::MemoryWriter& writer) const;
};

} // namespace KxMobile
