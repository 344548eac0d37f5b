#include "Desktop/Portal/Web/WebSite.h"

#include "Desktop/Portal/Web/AvatarPages.h"
#include "Desktop/Portal/Web/ConfigFiles.h"
#include "Desktop/Portal/Web/GameList.h"
#include "Desktop/Portal/Web/MemberPages.h"
#include "Desktop/Portal/Web/NewsPages.h"
#include "Desktop/Portal/Web/PaymentPages.h"
#include "Desktop/Portal/Web/PhoneStore.h"
#include "Desktop/Portal/Web/PictureFiles.h"
#include "Desktop/Portal/Web/ProductPages.h"

#include <algorithm>
#include <cctype>

namespace Portal
{
namespace
{

bool Matches(std::string_view pattern, std::string_view path)
{
    if (pattern.ends_with('*'))
    {
        pattern.remove_suffix(1);
        path = path.substr(0, pattern.size());
    }
    return std::equal(pattern.begin(), pattern.end(), path.begin(), path.end(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

template <class Value>
const Value* FindLongestMatch(const std::map<std::string, Value>& table, const std::string& path)
{
    const Value* best = nullptr;
    std::size_t longest = 0;
    for (const auto& [pattern, value] : table)
    {
        if (pattern.size() > longest && Matches(pattern, path))
        {
            best = &value;
            longest = pattern.size();
        }
    }
    return best;
}

} // namespace

WebSite::WebSite(Context& context)
    : m_context(context),
      m_listener(context, context.GetPorts().web, [this](const WebRequest& request) { return Serve(request); })
{
}

std::string WebSite::GetAddress() const
{
    return std::string("http://") + HOST + ":" + std::to_string(m_context.GetPorts().web) + "/";
}

void WebSite::Route(const std::string& pattern, Handler handler)
{
    m_routes[pattern] = std::move(handler);
}

WebReply WebSite::Answer(const WebRequest& request) const
{
    const Handler* handler = FindLongestMatch(m_routes, request.path);
    if (!handler)
        return WebReply::Error(WebReply::NOT_FOUND);
    try
    {
        return (*handler)(request);
    }
    catch (const std::exception& error)
    {
        WebReply reply = WebReply::Error();
        reply.body = error.what();
        return reply;
    }
}

void WebSite::Override(const std::string& pattern, WebReply reply)
{
    m_overrides[pattern] = std::move(reply);
}

void WebSite::Restore(const std::string& pattern)
{
    m_overrides.erase(pattern);
}

std::vector<WebRequest> WebSite::Received(const std::string& pattern) const
{
    std::vector<WebRequest> matching;
    std::copy_if(m_received.begin(), m_received.end(), std::back_inserter(matching),
                 [&](const WebRequest& request) { return Matches(pattern, request.path); });
    return matching;
}

WebReply WebSite::Serve(const WebRequest& request)
{
    if (m_context.GetSettings().recordFrames)
        m_received.push_back(request);
    const WebReply* reply = FindLongestMatch(m_overrides, request.path);
    return reply ? *reply : Answer(request);
}

void AddWebServices(Context& context)
{
    context.Add<WebSite>();
    context.Add<ConfigFiles>();
    context.Add<PictureFiles>();
    context.Add<NewsPages>();
    context.Add<GameList>();
    context.Add<MemberPages>();
    context.Add<PaymentPages>();
    context.Add<ProductPages>();
    context.Add<PhoneStore>();
    context.Add<AvatarPages>();
}

} // namespace Portal
