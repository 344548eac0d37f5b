#include "Desktop/Portal/Net/Listen.h"

#include <stdexcept>

namespace Portal
{

boost::asio::ip::tcp::acceptor Listen(boost::asio::io_context& io, const char* host, std::uint16_t& port)
{
    using boost::asio::ip::tcp;
    try
    {
        tcp::acceptor acceptor(io, tcp::endpoint(boost::asio::ip::make_address(host), port));
        port = acceptor.local_endpoint().port();
        return acceptor;
    }
    catch (const boost::system::system_error& error)
    {
        const std::string where = "port " + std::to_string(port) + " of " + host;
        if (error.code() == boost::asio::error::address_in_use)
        {
            throw std::runtime_error("The portal cannot start, because " + where + " is already in use.");
        }
        throw std::runtime_error("The portal cannot listen on " + where + " (" + error.code().message() + ").");
    }
}

boost::asio::ip::tcp::acceptor Hold(boost::asio::io_context& io, const char* host, std::uint16_t port)
{
    using boost::asio::ip::tcp;
    const tcp::endpoint endpoint(boost::asio::ip::make_address(host), port);
    tcp::acceptor holder(io);
    boost::system::error_code error;
    // Links that came in by the closed listener may still use the port, which only address reuse lets us bind beside.
    holder.open(endpoint.protocol(), error);
    if (!error)
    {
        holder.set_option(tcp::acceptor::reuse_address(true), error);
    }
    if (!error)
    {
        holder.bind(endpoint, error);
    }
    if (error)
    {
        holder.close(error);
    }
    return holder;
}

std::string PeerName(const boost::asio::ip::tcp::socket& socket)
{
    boost::system::error_code error;
    const auto peer = socket.remote_endpoint(error);
    return error ? "-" : peer.address().to_string() + ":" + std::to_string(peer.port());
}

} // namespace Portal
