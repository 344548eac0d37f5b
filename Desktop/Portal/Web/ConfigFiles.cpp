/*
 * Answers three fixed paths with small XML documents, built from the current state at each
 * request. Other services fill the game's entries through Set, and SetStatus changes the status
 * that the next query reports.
 */
#include "Desktop/Portal/Web/ConfigFiles.h"

#include "Desktop/Portal/Web/WebSite.h"

namespace Portal
{
namespace
{

// Takes finished markup, so plain text must be escaped by the caller. The name goes in as it is
// and must be a valid tag name.
std::string Element(const std::string& name, const std::string& markup)
{
    return "<" + name + ">" + markup + "</" + name + ">\n";
}

WebReply Document(const std::string& markup)
{
    return WebReply::Xml("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + Element("Config", markup));
}

WebReply ProductionSection(const std::map<std::string, std::string>& entries)
{
    std::string markup;
    for (const auto& [key, value] : entries)
        markup += Element(key, EscapeMarkup(value));
    return Document(Element("External", markup));
}

std::string Endpoint(const char* host, std::uint16_t port)
{
    return std::string(host) + ":" + std::to_string(port);
}

} // namespace

ConfigFiles::ConfigFiles(Context& context)
{
    auto& site = context.Get<WebSite>();
    site.Route(COMMON_PATH, [&context](const WebRequest&) {
        // Read at each request, as a port set to 0 is known only once the portal runs.
        const Ports& ports = context.GetPorts();
        return ProductionSection({{"VerifyIPAddress", Endpoint(HOST, ports.verify)},
                                  {"VerifyIPAddress2", Endpoint(SECOND_VERIFY_HOST, ports.verify2)}});
    });
    // The handler reads the member itself, so entries set after this constructor appear too.
    site.Route(GAME_PATH, [this](const WebRequest&) { return ProductionSection(m_gameEntries); });
    site.Route(STATUS_PATH, [this](const WebRequest&) { return Document(WriteStatus()); });
}

void ConfigFiles::Set(const std::string& key, std::string value)
{
    m_gameEntries[key] = std::move(value);
}

void ConfigFiles::SetStatus(Status status, std::string message)
{
    m_status = status;
    m_message = std::move(message);
}

std::string ConfigFiles::WriteStatus() const
{
    // A lone line break is how this service says that it has no message.
    return Element("PlatformStatus", std::to_string(static_cast<int>(m_status))) +
           Element("PlatformStatusMessage", m_message.empty() ? "\n" : EscapeMarkup(m_message));
}

} // namespace Portal
