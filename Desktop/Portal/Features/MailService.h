#pragma once

#include "Desktop/Portal/Service.h"
#include "Kobaltrix2/Common/Mail/MailProtocol.h"

namespace Portal
{

/// Every account's mail box. Each starts with a welcome mail, since the game cannot write from an empty box.
class MailService : public Service
{
public:
    static constexpr std::size_t PAGE_SIZE = 20;
    static constexpr std::size_t BOX_CAPACITY = 100;

    /// Texts are UTF-8.
    struct Letter
    {
        std::string sender;
        std::string title;
        std::string text;
        std::uint8_t type = 0;
        bool isProtected = false;
    };

    explicit MailService(Context& context);

    /// Puts a mail in the box, tells its owner if signed in, and gives its id.
    std::int32_t Deliver(AccountId receiver, const Letter& letter);
    [[nodiscard]] std::size_t CountMails(AccountId account) { return BoxOf(account).size(); }

private:
    /// In the wire's encoding.
    struct Mail
    {
        KxMobile::tagMAIL_DATA head;
        std::string text;
    };
    /// By id, newest first.
    using Box = std::map<std::int32_t, Mail, std::greater<>>;

    [[nodiscard]] static Mail Encode(const Letter& letter);
    Box& BoxOf(AccountId account);
    const Mail& File(Box& box, Mail mail);
    std::int32_t Post(AccountId receiver, Mail mail);

    void OnRequest(Session& session, const Kx2::Command& request);
    void SendPage(Session& session, std::int32_t after);
    void SendBody(Session& session, std::int32_t mailId);
    void MarkRead(AccountId account, std::int32_t mailId);
    [[nodiscard]] KxMobile::MailResult Delete(AccountId account, std::int32_t mailId);
    [[nodiscard]] KxMobile::MailResult Forward(const Account& sender, const KxMobile::MailSendRecord& sent);

    Context& m_context;
    std::map<AccountId, Box> m_boxes;
    std::int32_t m_lastMailId = 0;
};

} // namespace Portal
