#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Portal
{

/// An HTTP request as a route sees it.
struct WebRequest
{
    std::string method;
    /// The target exactly as it was sent, with its query.
    std::string target;
    /// Decoded, with its leading slash and without the query.
    std::string path;
    /// The decoded fields of the query and, for a posted form, of the body.
    std::map<std::string, std::string> fields;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;

    /// Empty when the field is absent.
    [[nodiscard]] std::string Field(const std::string& name) const;

    /// Fills `path` and `fields` from `target`, `headers` and `body`.
    void Decode();
};

struct WebReply
{
    enum Status : unsigned
    {
        OK = 200,
        FOUND = 302,
        BAD_REQUEST = 400,
        FORBIDDEN = 403,
        NOT_FOUND = 404,
        FAILED = 500
    };

    unsigned status = OK;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    /// Where a redirection leads.
    std::string location;
    /// Nothing is sent, and the connection stays open until the peer gives up.
    bool silent = false;

    static WebReply Text(std::string text);
    static WebReply Xml(std::string document);
    static WebReply Html(std::string document);
    static WebReply Png(std::string bytes);
    static WebReply Redirect(std::string address);
    static WebReply Error(unsigned code = FAILED);
    static WebReply Silence();
};

/// Makes text safe inside an HTML or XML element or quoted attribute.
[[nodiscard]] std::string EscapeMarkup(std::string_view text);

} // namespace Portal
