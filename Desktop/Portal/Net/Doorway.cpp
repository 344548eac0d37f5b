#include "Desktop/Portal/Net/Doorway.h"

namespace Portal
{
namespace
{

using boost::asio::ip::tcp;

} // namespace

Doorway::Doorway(Context& context, const char* host, std::uint16_t& port, PeerFactory makePeer)
    : m_context(context), m_host(host), m_makePeer(std::move(makePeer)),
      m_acceptor(Listen(context.GetIo(), host, port)), m_holder(context.GetIo()), m_port(port), m_retry(context, m_port)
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
            m_retry.Cancel();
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
            m_retry.Fail(error, m_acceptor, [this] {
                // The door may have been closed, and opened again with an accept of its own, meanwhile.
                if (m_acceptor.is_open() && !m_isAccepting)
                {
                    Accept();
                }
            });
            return;
        }

        m_retry.Succeed();
        const auto link = std::make_shared<SocketLink>(m_context, m_controls, std::move(socket));
        m_links = GetLinks();
        m_links.push_back(link);
        link->Start(m_makePeer(*link));
        Accept();
    });
}

} // namespace Portal
