#include "Desktop/Portal/Web/WebListener.h"

#include "Desktop/Portal/Net/AcceptRetry.h"
#include "Desktop/Portal/Net/Listen.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <cctype>
#include <list>

namespace Portal
{
namespace
{

namespace http = boost::beast::http;
using boost::asio::ip::tcp;
using boost::system::error_code;

/// Room for an uploaded avatar, which travels as hexadecimal text.
constexpr std::uint64_t BODY_LIMIT = 4U << 20U;
constexpr unsigned HTTP_1_1 = 11;

WebRequest ToWebRequest(const http::request<http::string_body>& message)
{
    WebRequest request;
    request.method = message.method_string();
    request.target = message.target();
    request.body = message.body();
    for (const auto& field : message)
    {
        std::string name = field.name_string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers[name] = field.value();
    }
    request.Decode();
    return request;
}

/// A request that the parser turned down; a peer that leaves before or while it asks has refused nothing.
bool IsRefused(const error_code& error)
{
    return error.category() == make_error_code(http::error::end_of_stream).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

} // namespace

/// Lives as long as an operation on its socket is pending.
class WebListener::Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(Context& context, tcp::socket socket, Responder responder)
        : m_context(context), m_peerName(PeerName(socket)), m_stream(std::move(socket)),
          m_responder(std::move(responder))
    {
        m_parser.body_limit(BODY_LIMIT);
    }

    void Start()
    {
        m_stream.expires_after(m_context.GetSettings().webLimit);
        http::async_read(m_stream, m_buffer, m_parser, [self = shared_from_this()](error_code error, std::size_t) {
            if (!error && self->m_stream.socket().is_open())
            {
                const WebRequest request = ToWebRequest(self->m_parser.get());
                self->Send(request, self->m_responder(request));
            }
            else if (error == boost::beast::error::timeout)
                self->Log("is closed: it has not sent a whole request within " +
                          EventLog::Duration(self->m_context.GetSettings().webLimit));
            else if (IsRefused(error))
                self->Log("is refused: " + error.message());
        });
    }

    void Close()
    {
        error_code ignored;
        m_stream.socket().close(ignored);
    }

    [[nodiscard]] bool IsSilenced() const { return m_isSilenced; }

private:
    void Send(const WebRequest& request, WebReply reply)
    {
        if (reply.silent)
        {
            m_isSilenced = true;
            // On the bare socket, which no limit of the stream's bounds: it stays open until the peer leaves.
            m_stream.socket().async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code) {});
            return;
        }
        if (reply.status >= WebReply::BAD_REQUEST)
        {
            // The path without its query, which may carry a credential.
            Log("is refused: " + EventLog::Quote(request.method) + " " + EventLog::Quote(request.path) +
                " is answered with " + std::to_string(reply.status));
        }
        m_response.version(HTTP_1_1);
        m_response.result(reply.status);
        m_response.keep_alive(false);
        m_response.set(http::field::content_type, reply.contentType);
        if (!reply.location.empty())
            m_response.set(http::field::location, reply.location);
        m_response.body() = std::move(reply.body);
        m_response.prepare_payload();
        m_stream.expires_after(m_context.GetSettings().webLimit);
        http::async_write(m_stream, m_response, [self = shared_from_this()](error_code error, std::size_t) {
            if (error == boost::beast::error::timeout)
                self->Log("is closed: it has not taken its answer within " +
                          EventLog::Duration(self->m_context.GetSettings().webLimit));
        });
    }

    void Log(const std::string& what) const
    {
        m_context.GetLog().Write(m_peerName,
                                 "a web connection at port " + std::to_string(m_context.GetPorts().web) + " " + what);
    }

    Context& m_context;
    std::string m_peerName;
    boost::beast::tcp_stream m_stream;
    Responder m_responder;
    boost::beast::flat_buffer m_buffer;
    http::request_parser<http::string_body> m_parser;
    http::response<http::string_body> m_response;
    bool m_isSilenced = false;
};

class WebListener::Acceptor : public std::enable_shared_from_this<Acceptor>
{
public:
    Acceptor(Context& context, tcp::acceptor acceptor, Responder responder)
        : m_context(context), m_acceptor(std::move(acceptor)), m_responder(std::move(responder)),
          m_retry(context, m_acceptor.local_endpoint().port())
    {
    }

    void AcceptNext()
    {
        m_acceptor.async_accept([self = shared_from_this()](error_code error, tcp::socket socket) {
            if (!self->m_acceptor.is_open())
                return;
            if (error)
            {
                self->m_retry.Fail(error, self->m_acceptor, [self] {
                    if (self->m_acceptor.is_open())
                        self->AcceptNext();
                });
                return;
            }
            self->m_retry.Succeed();
            self->Serve(std::move(socket));
            self->AcceptNext();
        });
    }

    void Close()
    {
        m_retry.Cancel();
        error_code ignored;
        m_acceptor.close(ignored);
    }

    std::vector<std::shared_ptr<Connection>> GetConnections() const
    {
        std::vector<std::shared_ptr<Connection>> open;
        for (const auto& weak : m_connections)
        {
            if (auto connection = weak.lock())
                open.push_back(std::move(connection));
        }
        return open;
    }

private:
    void Serve(tcp::socket socket)
    {
        const auto connection = std::make_shared<Connection>(m_context, std::move(socket), m_responder);
        m_connections.remove_if([](const auto& weak) { return weak.expired(); });
        m_connections.push_back(connection);
        connection->Start();
    }

    Context& m_context;
    tcp::acceptor m_acceptor;
    Responder m_responder;
    AcceptRetry m_retry;
    std::list<std::weak_ptr<Connection>> m_connections;
};

WebListener::WebListener(Context& context, std::uint16_t& port, Responder responder)
    : m_acceptor(std::make_shared<Acceptor>(context, Listen(context.GetIo(), HOST, port), std::move(responder)))
{
    m_acceptor->AcceptNext();
}

WebListener::~WebListener()
{
    m_acceptor->Close();
    CloseConnections();
}

std::size_t WebListener::CountBusy() const
{
    return m_acceptor->GetConnections().size() - CountSilenced();
}

std::size_t WebListener::CountSilenced() const
{
    const auto connections = m_acceptor->GetConnections();
    return static_cast<std::size_t>(
        std::count_if(connections.begin(), connections.end(), [](const auto& each) { return each->IsSilenced(); }));
}

void WebListener::CloseConnections()
{
    for (const auto& connection : m_acceptor->GetConnections())
        connection->Close();
}

} // namespace Portal
