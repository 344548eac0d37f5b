#include "Desktop/Portal/Net/Doorway.h"

#include "Vaskor/Trace.h"

namespace Portal
{
namespace
{

using boost::asio::ip::tcp;

/// Descriptors are freed in real time, so this is a wall-clock pause: a held test clock must not lock clients out.
constexpr std::chrono::milliseconds RETRY_PAUSE{100};

} // namespace

Doorway::Doorway(Context& context, const char* host, std::uint16_t& port, PeerFactory makePeer)
    : m_context(context), m_host(host), m_makePeer(std::move(makePeer)),
      m_acceptor(Listen(context.GetIo(), host, port)), m_holder(context.GetIo()), m_port(port), m_retry(context.GetIo())
{
    Accept();
}

Doorway::~Doorway()
{
    for (const auto& link : m_links)
    {
        link->Release();
    }
}

void Doorway::SetOpen(bool isOpen)
{
    if (!isOpen)
    {
        if (m_acceptor.is_open())
        {
            m_retry.cancel();
            m_acceptor.close();
            // A closed door keeps its number, so that a game knocking there is refused instead of reaching whatever
            // else on the machine might be given the port.
            m_holder = Hold(m_context.GetIo(), m_host, m_port);
        }
    }
    else if (!m_acceptor.is_open())
    {
        m_holder.close();
        m_acceptor = Listen(m_context.GetIo(), m_host, m_port);
        Accept();
    }
}

std::vector<std::shared_ptr<SocketLink>> Doorway::GetLinks()
{
    std::erase_if(m_links, [](const auto& link) { return link->IsFinished(); });
    return m_links;
}

void Doorway::Accept()
{
    m_isAccepting = true;
    m_acceptor.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
        if (error == boost::asio::error::operation_aborted || !m_acceptor.is_open())
        {
            return;
        }
        m_isAccepting = false;
        if (error)
        {
            if (!std::exchange(m_hasFailed, true))
            {
                Vaskor::Trace::WriteWarning("The portal cannot accept at port %u (%s); it tries again until it can",
                                            unsigned{m_port}, error.message());
            }
            AcceptLater();
            return;
        }

        m_hasFailed = false;
        const auto link = std::make_shared<SocketLink>(m_context, m_controls, std::move(socket));
        m_links = GetLinks();
        m_links.push_back(link);
        link->Start(m_makePeer(*link));
        Accept();
    });
}

void Doorway::AcceptLater()
{
    m_retry.expires_after(RETRY_PAUSE);
    m_retry.async_wait([this](const boost::system::error_code& error) {
        // The door may have been closed, and opened again with an accept of its own, meanwhile.
        if (!error && m_acceptor.is_open() && !m_isAccepting)
        {
            Accept();
        }
    });
}

} // namespace Portal
