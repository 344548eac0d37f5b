/*
 * Lets players register, choose a nickname and obtain a login code for a social identity, with the
 * account rules left to Accounts. Register answers with pages for people, while ChooseNickname and
 * LogInSocially answer with plain text when they accept the caller. Forward leads to another page
 * of the same site: it builds an inner request, adds the login code as "lc", the field
 * ChooseNickname reads, and lets WebSite answer it.
 */
#include "Desktop/Portal/Web/MemberPages.h"

#include "Desktop/Portal/Web/Page.h"
#include "Desktop/Portal/Web/WebSite.h"
#include "Vaskor/Text/Lexical.h"

namespace Portal
{
namespace
{

// The shell acts on these links itself.
constexpr const char* CANCEL_LINK = "starvellium://register-cancel";
constexpr const char* SUCCESS_LINK = "starvellium://register-success?account=";

WebReply RegistrationForm(const std::string& account, const std::string& complaint)
{
    // Both texts are escaped, as the name comes back just as the player typed it. The password is
    // left blank for retyping.
    return Page("Create an account", "<p><font color=\"#ff9c8a\">" + EscapeMarkup(complaint) +
                                         "</font></p><form method=\"post\" action=\"" + MemberPages::REGISTER_PATH +
                                         "\"><table cellpadding=\"8\"><tr><td align=\"right\">Account</td>"
                                         "<td><input type=\"text\" name=\"account\" size=\"20\" value=\"" +
                                         EscapeMarkup(account) +
                                         "\"></td></tr><tr><td align=\"right\">Password</td>"
                                         "<td><input type=\"password\" name=\"password\" size=\"20\"></td></tr></table>"
                                         "<p><input type=\"submit\" value=\"Register\"></p></form><p>" +
                                         Link(CANCEL_LINK, "Cancel") + "</p>");
}

/// The path and query of an address on any of the portal's hosts.
std::string TargetOf(std::string address)
{
    const auto scheme = address.find("://");
    if (scheme != std::string::npos && scheme < address.find('?'))
        address.erase(0, address.find('/', scheme + 3));
    address.erase(0, address.find_first_not_of('/'));
    return "/" + address;
}

} // namespace

MemberPages::MemberPages(Context& context) : m_context(context)
{
    auto& site = context.Get<WebSite>();
    site.Route(REGISTER_PATH, [this](const WebRequest& request) { return Register(request); });
    site.Route(NICKNAME_PATH, [this](const WebRequest& request) { return ChooseNickname(request); });
    site.Route(SOCIAL_LOGIN_PATH, [this](const WebRequest& request) { return LogInSocially(request); });
    site.Route("/common/ad.aspx", [this](const WebRequest& request) { return Forward(request); });
    site.Route("/common/al.aspx", [this](const WebRequest& request) { return Forward(request); });
}

WebReply MemberPages::Register(const WebRequest& request)
{
    // The form posts back to this same path, so any other method just shows it empty.
    if (request.method != "POST")
        return RegistrationForm("", "");

    const std::string name = request.Field("account");
    const Accounts::Refusal refusal = m_context.GetAccounts().Register(name, request.Field("password"));
    if (refusal == Accounts::Refusal::TAKEN)
        return RegistrationForm(name, "That account name is taken.");
    if (refusal == Accounts::Refusal::INVALID)
        return RegistrationForm(
            name, "An account has 1 to 16 letters, digits or underscores; a password 1 to 14 characters.");
    // The name joins the link unencoded, which relies on Register accepting only names of the kind
    // described above.
    return Page("Welcome, " + name,
                "<p>Your account is ready.</p><p>" + Link(SUCCESS_LINK + name, "Continue") + "</p>");
}

WebReply MemberPages::ChooseNickname(const WebRequest& request)
{
    Accounts& accounts = m_context.GetAccounts();
    Account* account = accounts.FindByCode(Accounts::Purpose::NICKNAME, request.Field("lc"));
    if (!account)
        return WebReply::Error(WebReply::FORBIDDEN);

    const std::string nickname = request.Field("nickname");
    const auto zodiac = Vaskor::Lexical::ParseInteger<std::uint8_t>(request.Field("zodiac"));
    // A zodiac that does not parse as an 8-bit number is refused here, before the account is
    // touched.
    const auto refusal = zodiac ? accounts.SetNickname(*account, nickname, *zodiac) : Accounts::Refusal::INVALID;
    if (refusal == Accounts::Refusal::TAKEN)
        return WebReply::Text("TAKEN " + accounts.SuggestNickname(nickname));
    return WebReply::Text(refusal == Accounts::Refusal::NONE ? "OK" : "INVALID");
}

/// There is no social network to ask about the token, so any token will do.
WebReply MemberPages::LogInSocially(const WebRequest& request)
{
    if (request.Field("uid").empty() || request.Field("access_token").empty())
        return WebReply::Error(WebReply::FORBIDDEN);
    return WebReply::Text(m_context.GetAccounts().SocialLoginCode(request.Field("uid")));
}

/// Shows the page named by "re" at once, handing it the login code; that page checks the code.
WebReply MemberPages::Forward(const WebRequest& request)
{
    // Starts blank, so the outer method and the other fields do not reach the page; even a posted
    // request arrives as GET.
    WebRequest inner;
    inner.method = "GET";
    inner.target = TargetOf(request.Field("re"));
    inner.Decode();
    // A target with its own "re" could name this gate again, each address holding the next, so
    // such nesting stops at the first.
    if (inner.fields.contains("re"))
        return WebReply::Error(WebReply::BAD_REQUEST);
    // Set after decoding, so it replaces any "lc" that the target's query carried.
    inner.fields["lc"] = request.Field("lc");
    return m_context.Get<WebSite>().Answer(inner);
}

} // namespace Portal
