/*
 * Runs a mail box for each account and answers the game's mail requests. Requests arrive as a mail
 * command wrapped in an envelope command, and OnRequest picks the handler by the inner type. Boxes
 * are reached through BoxOf, which creates them on first use, and new mails are stored by File,
 * which gives them an id and a time. Deliver takes UTF-8 letters from other services, Forward
 * takes mails from players, and both end in Post, which stores the mail and notifies a receiver
 * who is signed in.
 */
#include "Desktop/Portal/Features/MailService.h"

#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/Mail/MailTextConvert.h"

#include <ctime>

namespace Portal
{

using namespace KxMobile;

namespace
{

MailService::Letter WelcomeLetter()
{
    return {.sender = "Starvellium",
            .title = "Welcome 歡迎光臨",
            .text = "Welcome to Starvellium! To write to another player, all you need is the nickname.\n"
                    "歡迎光臨！只要輸入暱稱，就能寫信給其他玩家。"};
}

/// As many whole characters as fit.
std::string ToWire(std::string text, std::size_t maxBytes)
{
    // The limit counts converted bytes, so the text is shortened in UTF-8 and measured again after
    // each cut. Take four characters of 3 bytes in UTF-8 and 2 in Big5 with a limit of 5: the
    // converted size goes 8, 6, 4, and two characters remain.
    while (MailTextConvert::ConvertUTF8ToBig5(text).size() > maxBytes)
        text = Vaskor::Utf8::Truncate(text, text.size() - 1);
    return MailTextConvert::ConvertUTF8ToBig5(text);
}

template <class Record>
void Reply(Session& session, MailCommand type, const Record& record)
{
    session.SendFromService(Kx2::ServiceType::MESSAGE,
                            Kx2::Command(MailEnvelope::FROM_SERVICE, Kx2::Command(type, record)));
}

void ReplyValue(Session& session, MailCommand type, auto value)
{
    Reply(session, type, tagINT_DATA{.value = static_cast<std::int32_t>(value)});
}

} // namespace

MailService::MailService(Context& context) : m_context(context)
{
    // The content of the outer command is itself a command; envelopes of another type are ignored.
    context.HandleService(Kx2::ServiceType::MESSAGE, [this](Session& session, Kx2::Command& command) {
        if (command.GetTypeAs<MailEnvelope>() == MailEnvelope::TO_SERVICE)
            OnRequest(session, command.ReadContent<Kx2::Command>());
    });
}

std::int32_t MailService::Deliver(AccountId receiver, const Letter& letter)
{
    return Post(receiver, Encode(letter));
}

MailService::Mail MailService::Encode(const Letter& letter)
{
    Mail mail;
    mail.head.peerName = ToWire(letter.sender, MAIL_MAX_NAME_BYTES);
    mail.head.title = ToWire(letter.title, MAIL_MAX_TITLE_BYTES);
    mail.head.type = letter.type;
    mail.head.protectedFlag = letter.isProtected ? 1 : 0;
    mail.text = ToWire(letter.text, MAIL_MAX_CONTENT_BYTES);
    return mail;
}

MailService::Box& MailService::BoxOf(AccountId account)
{
    const auto [entry, isNew] = m_boxes.try_emplace(account);
    // The welcome mail goes through File and not Post, so it raises no notice, and Post calling
    // BoxOf does not loop. A box that its owner has emptied still exists, so it gets no second
    // welcome.
    if (isNew)
        File(entry->second, Encode(WelcomeLetter()));
    return entry->second;
}

const MailService::Mail& MailService::File(Box& box, Mail mail)
{
    // One counter serves all boxes, so an id is unique across accounts and a later mail has a
    // higher id, which the order of the box relies on.
    mail.head.mailId = ++m_lastMailId;
    mail.head.time = static_cast<std::int32_t>(std::time(nullptr));
    return box[m_lastMailId] = std::move(mail);
}

std::int32_t MailService::Post(AccountId receiver, Mail mail)
{
    // The box is created before the mail is filed, so the first mail ever delivered gets id 2,
    // after the welcome mail with id 1. The reference stays valid because map entries do not move.
    const tagMAIL_DATA& head = File(BoxOf(receiver), std::move(mail)).head;
    if (Session* session = m_context.FindSession(receiver))
        Reply(*session, MailCommand::NEW_MAIL, head);
    return head.mailId;
}

void MailService::OnRequest(Session& session, const Kx2::Command& request)
{
    // The session says who asks; the name in the request is only the client's word.
    const Account& account = session.GetAccount();
    // Read only when a case calls it, because SEND_REQ carries a different record.
    const auto value = [&request] { return request.ReadContent<tagINT_DATA>().value; };
    switch (request.GetTypeAs<MailCommand>())
    {
    case MailCommand::BASE_REQ:
        return ReplyValue(session, MailCommand::BASE, CountMails(account.id));
    case MailCommand::LIST_REQ:
        return SendPage(session, value());
    case MailCommand::CONTENT_REQ:
        return SendBody(session, value());
    case MailCommand::MARK_READ_REQ:
        return MarkRead(account.id, value());
    case MailCommand::DELETE_REQ:
        return ReplyValue(session, MailCommand::DELETE_RESULT, Delete(account.id, value()));
    case MailCommand::SEND_REQ:
        return ReplyValue(session, MailCommand::SEND_RESULT, Forward(account, request.ReadContent<MailSendRecord>()));
    default:
        return;
    }
}

void MailService::SendPage(Session& session, std::int32_t after)
{
    const Box& box = BoxOf(session.GetAccount().id);
    MailListRecord page;
    // The box sorts ids downwards, so upper_bound gives the first id below the given one. With
    // mails 9, 7, 5 and 3, a page after 5 starts at 3, and this holds even if mail 5 has been
    // deleted meanwhile.
    auto entry = after == MAIL_FIRST_PAGE ? box.begin() : box.upper_bound(after);
    for (; entry != box.end() && page.heads.size() < PAGE_SIZE; ++entry)
        page.heads.push_back(entry->second.head);
    Reply(session, MailCommand::LIST, page);
}

void MailService::SendBody(Session& session, std::int32_t mailId)
{
    const Box& box = BoxOf(session.GetAccount().id);
    const auto entry = box.find(mailId);
    // A failed read is reported as a SEND_RESULT that carries READ_FAILED, not as an empty
    // CONTENT.
    if (entry == box.end())
        return ReplyValue(session, MailCommand::SEND_RESULT, MailResult::READ_FAILED);

    tagMAIL_DATA_EXT body;
    body.mailId = mailId;
    body.text = entry->second.text;
    // Added to the value that the record starts with, not assigned over it.
    body.totalSize += static_cast<std::int32_t>(body.text.size());
    Reply(session, MailCommand::CONTENT, body);
}

void MailService::MarkRead(AccountId account, std::int32_t mailId)
{
    Box& box = BoxOf(account);
    // No answer is sent, and an unknown id is ignored.
    if (const auto entry = box.find(mailId); entry != box.end())
        entry->second.head.readFlag = 1;
}

MailResult MailService::Delete(AccountId account, std::int32_t mailId)
{
    Box& box = BoxOf(account);
    const auto entry = box.find(mailId);
    // A protected mail cannot be deleted by its owner and gives the same result as an unknown id.
    if (entry == box.end() || entry->second.head.protectedFlag != 0)
        return MailResult::DELETE_FAILED;
    box.erase(entry);
    return MailResult::DELETED;
}

MailResult MailService::Forward(const Account& sender, const MailSendRecord& sent)
{
    // Nicknames are compared as they travel, since those bytes may be Big5 or UTF-8.
    const std::string nickname = sent.peerName.ToString();
    const auto& accounts = m_context.GetAccounts().All();
    const auto receiver = std::find_if(accounts.begin(), accounts.end(), [&nickname](const Account& account) {
        return MailTextConvert::ConvertUTF8ToBig5(account.nickname) == nickname;
    });
    // The receiver must be checked here, before it is dereferenced for the capacity test below.
    if (nickname.empty() || receiver == accounts.end() || sent.content.size() > MAIL_MAX_CONTENT_BYTES)
        return MailResult::SEND_FAILED;
    // The welcome mail counts too. Deliver has no such limit, so a full box still takes mails from
    // other services.
    if (CountMails(receiver->id) >= BOX_CAPACITY)
        return MailResult::BOX_FULL;

    Mail mail;
    mail.head.peerName = ToWire(sender.nickname, MAIL_MAX_NAME_BYTES);
    // Title and content came from the game already in the wire's encoding, so unlike the sender's
    // nickname they are stored without conversion.
    mail.head.title = sent.title;
    mail.text = sent.content;
    Post(receiver->id, std::move(mail));
    return MailResult::SENT;
}

} // namespace Portal
