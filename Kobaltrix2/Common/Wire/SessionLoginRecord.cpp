/*
 * Fills the two name fields of a login record either with separate texts, which are traced when
 * too long, or with one credential that runs across both fields into the first reserved byte.
 */
#include "Kobaltrix2/Common/Wire/SessionLoginRecord.h"

#include "Vaskor/Trace.h"

namespace KxMobile
{
namespace
{

template <std::size_t N>
void Fill(Vaskor::FixedString<N>& field, std::string_view text)
{
    if (text.size() > N - 1)
    {
        Vaskor::Trace::Warn("Fill", "String length overrun the buffer size",
                            {Vaskor::Sprintf("  length: %u, maxLength: %u", static_cast<unsigned>(text.size()),
                                             static_cast<unsigned>(N - 1))});
    }
    field = text;
}

} // namespace

SessionLoginRecord::SessionLoginRecord()
{
    userName.GetBytes().fill('0');
    password.GetBytes().fill('0');
}

void SessionLoginRecord::SetUserName(std::string_view text)
{
    Fill(userName, text);
}

void SessionLoginRecord::SetPassword(std::string_view text)
{
    Fill(password, text);
}

void SessionLoginRecord::SetLoginText(std::string_view text)
{
    std::string padded(text);
    // Short text gains NULs and long text loses its end, so back() below is byte 32 in either
    // case, the one after the 17 and 15 bytes of the fields.
    padded.resize(LOGIN_TEXT_SIZE);
    padded.copy(userName.GetBytes().data(), userName.GetBytes().size());
    padded.copy(password.GetBytes().data(), password.GetBytes().size(), userName.GetBytes().size());
    reserved.front() = padded.back();
}

std::string SessionLoginRecord::GetLoginText() const
{
    std::string text(userName.GetBytes().begin(), userName.GetBytes().end());
    text.append(password.GetBytes().begin(), password.GetBytes().end());
    return text + reserved.front();
}

} // namespace KxMobile
