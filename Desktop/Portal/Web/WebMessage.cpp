#include "Desktop/Portal/Web/WebMessage.h"

#include "Vaskor/Text/Escape.h"

#include <algorithm>

namespace Portal
{
namespace
{

using Vaskor::PercentDecode;

void ReadFields(std::string_view text, std::map<std::string, std::string>& fields)
{
    while (!text.empty())
    {
        std::string pair(text.substr(0, text.find('&')));
        text.remove_prefix(std::min(text.size(), pair.size() + 1));
        std::replace(pair.begin(), pair.end(), '+', ' ');
        const auto equals = pair.find('=');
        fields[PercentDecode(pair.substr(0, equals))] =
            equals == std::string::npos ? "" : PercentDecode(pair.substr(equals + 1));
    }
}

WebReply Content(std::string type, std::string body)
{
    WebReply reply;
    reply.contentType = std::move(type);
    reply.body = std::move(body);
    return reply;
}

} // namespace

std::string WebRequest::Field(const std::string& name) const
{
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

void WebRequest::Decode()
{
    const auto query = target.find('?');
    path = PercentDecode(target.substr(0, query));
    if (query != std::string::npos)
        ReadFields(target.substr(query + 1), fields);

    const auto type = headers.find("content-type");
    if (type != headers.end() && type->second.starts_with("application/x-www-form-urlencoded"))
        ReadFields(body, fields);
}

WebReply WebReply::Text(std::string text)
{
    return Content("text/plain; charset=utf-8", std::move(text));
}

WebReply WebReply::Xml(std::string document)
{
    return Content("text/xml; charset=utf-8", std::move(document));
}

WebReply WebReply::Html(std::string document)
{
    return Content("text/html; charset=utf-8", std::move(document));
}

WebReply WebReply::Png(std::string bytes)
{
    return Content("image/png", std::move(bytes));
}

WebReply WebReply::Redirect(std::string address)
{
    WebReply reply;
    reply.status = FOUND;
    reply.location = std::move(address);
    return reply;
}

WebReply WebReply::Error(unsigned code)
{
    WebReply reply = Text("Error " + std::to_string(code));
    reply.status = code;
    return reply;
}

WebReply WebReply::Silence()
{
    WebReply reply;
    reply.silent = true;
    return reply;
}

std::string EscapeMarkup(std::string_view text)
{
    std::string escaped;
    for (const char character : text)
    {
        switch (character)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

} // namespace Portal
