#pragma once

#include "Desktop/Portal/Service.h"
#include "Desktop/Portal/Web/WebMessage.h"

namespace Portal
{

/// The registration page, the nickname service, the social login's receiver, and the gate through which the game opens
/// a page as a signed-in player.
class MemberPages : public Service
{
public:
    static constexpr const char* REGISTER_PATH = "/games/mobile/member/MobileRegister.aspx";
    static constexpr const char* NICKNAME_PATH = "/Games/client/Apply/index.aspx";
    static constexpr const char* SOCIAL_LOGIN_PATH = "/Webs/Facebook2/Member/receive_login.aspx";

    explicit MemberPages(Context& context);

private:
    [[nodiscard]] WebReply Register(const WebRequest& request);
    [[nodiscard]] WebReply ChooseNickname(const WebRequest& request);
    [[nodiscard]] WebReply LogInSocially(const WebRequest& request);
    [[nodiscard]] WebReply Forward(const WebRequest& request);

    Context& m_context;
};

} // namespace Portal
