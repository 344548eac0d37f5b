/*
 * Copies mail between the wire's records and the game's own structures, field by field. Peer
 * names, titles and bodies turn from Big5 into UTF-8 on reading, but account names pass
 * unconverted in both directions, so that a name taken from a record can go back into one.
 */
#include "KxMobile/Lobby/Mail/MailData.h"

#include "Kobaltrix2/Common/Mail/MailTextConvert.h"

namespace KxMobile
{

void MAIL_USER_NAME::Read(const tagUserName& record)
{
    accountId = record.accountId;
    accountName = record.name.ToString();
}

tagUserName MAIL_USER_NAME::Write() const
{
    tagUserName record;
    auto& field = record.name.GetBytes();
    // Copies at most the field's size, so a longer name is cut, and no ending null is added.
    accountName.copy(field.data(), field.size());
    record.accountId = accountId;
    return record;
}

void MAIL_INT_DATA::Read(const tagINT_DATA& record)
{
    value = record.value;
    user.Read(record.user);
}

void MAIL_DESC_DATA::Read(const tagMAIL_DATA& record)
{
    // Only 1 counts as set; any other value of either flag reads as false.
    isRead = record.readFlag == 1;
    isProtected = record.protectedFlag == 1;
    type = record.type;
    mailId = record.mailId;
    time = record.time;
    peerName = MailTextConvert::ConvertBig5ToUTF8(record.peerName.ToString());
    title = MailTextConvert::ConvertBig5ToUTF8(record.title.ToString());
    user.Read(record.user);
    totalSize = record.totalSize;
}

void MAIL_DESC_DATA::Write(MailSendRecord& record)
{
    // Counted in bytes, so the content must already be in its wire encoding: 10 bytes of it give
    // SIZE + 10.
    totalSize = tagMAIL_DATA::SIZE + static_cast<std::int32_t>(content.size());
    record.user = user.Write();
    record.mailId = mailId;
    record.totalSize = totalSize;
    record.type = type;
    record.readFlag = isRead ? 1 : 0;
    record.protectedFlag = isProtected ? 1 : 0;
    record.title = title;
    record.time = time;
    record.content = content;
}

void MAIL_CONTENT_DATA::Read(const tagMAIL_DATA_EXT& record)
{
    mailId = record.mailId;
    attributes = record.attributes;
    text = MailTextConvert::ConvertBig5ToUTF8(record.text);
    user.Read(record.user);
    totalSize = record.totalSize;
}

tagMAIL_DATA_EXT MAIL_CONTENT_DATA::Write() const
{
    return {user.Write(), mailId, static_cast<std::int32_t>(text.size()), attributes, text};
}

} // namespace KxMobile
