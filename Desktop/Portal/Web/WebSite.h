#pragma once

#include "Desktop/Portal/Service.h"
#include "Desktop/Portal/Web/WebListener.h"

#include <vector>

namespace Portal
{

/// The portal's web side: one port stands for all its hosts. A service adds its pages in its constructor:
///
///     context.Get<WebSite>().Route("/News/*", [this](const WebRequest& request) { return WebReply::Xml(...); });
///
/// A pattern is a path, or the start of one followed by "*". Case does not matter, and the longest pattern wins.
class WebSite : public Service
{
public:
    /// If it throws, the answer is a 500.
    using Handler = std::function<WebReply(const WebRequest&)>;

    explicit WebSite(Context& context);

    /// "http://host:port/", on which all addresses are built.
    [[nodiscard]] std::string GetAddress() const;

    void Route(const std::string& pattern, Handler handler);
    /// What the routes make of a request: 404 without one.
    [[nodiscard]] WebReply Answer(const WebRequest& request) const;

    /// Gives this reply, such as a body, an error or silence, ahead of every route, until it is restored.
    void Override(const std::string& pattern, WebReply reply);
    void Restore(const std::string& pattern);
    /// The requests that match, oldest first. Needs Settings::recordFrames.
    [[nodiscard]] std::vector<WebRequest> Received(const std::string& pattern = "*") const;
    [[nodiscard]] WebListener& GetListener() { return m_listener; }

private:
    WebReply Serve(const WebRequest& request);

    Context& m_context;
    std::map<std::string, Handler> m_routes;
    std::map<std::string, WebReply> m_overrides;
    std::vector<WebRequest> m_received;
    WebListener m_listener;
};

/// Adds the site and the pages that belong to no feature. Services with routes of their own come after it.
void AddWebServices(Context& context);

} // namespace Portal
