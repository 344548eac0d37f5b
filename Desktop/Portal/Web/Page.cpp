#include "Desktop/Portal/Web/Page.h"

namespace Portal
{

WebReply Page(const std::string& title, const std::string& markup, unsigned status)
{
    const std::string heading = EscapeMarkup(title);
    WebReply reply = WebReply::Html("<html><head><title>" + heading +
                                    "</title></head><body bgcolor=\"#10402c\" text=\"#f8f2e0\" link=\"#f0c85a\" "
                                    "style=\"font-family: sans-serif; font-size: 18pt\"><center>"
                                    "<h1><font color=\"#f0c85a\" size=\"7\">" +
                                    heading + "</font></h1>" + markup + "</center></body></html>");
    reply.status = status;
    return reply;
}

std::string Link(const std::string& address, const std::string& text)
{
    return "<a href=\"" + EscapeMarkup(address) + "\"><font color=\"#f0c85a\">" + EscapeMarkup(text) + "</font></a>";
}

std::string HiddenField(const std::string& name, const std::string& value)
{
    return "<input type=\"hidden\" name=\"" + EscapeMarkup(name) + "\" value=\"" + EscapeMarkup(value) + "\">";
}

} // namespace Portal
