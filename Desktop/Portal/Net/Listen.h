#pragma once

// Brings in Asio: include this from source files only.
#include <string>
#include <utility>

#include <boost/asio/ip/tcp.hpp>

namespace Portal
{

/// Listens on a loopback address and writes the port it got back to `port`.
/// Throws std::runtime_error with a sentence for the user when the port cannot be had.
[[nodiscard]] boost::asio::ip::tcp::acceptor Listen(boost::asio::io_context& io, const char* host, std::uint16_t& port);

/// Holds a port without listening on it: a connection there is refused, but no other listener and no outgoing
/// connection on this machine is given the port meanwhile. Returns a closed acceptor when the port cannot be held.
[[nodiscard]] boost::asio::ip::tcp::acceptor Hold(boost::asio::io_context& io, const char* host, std::uint16_t port);

/// "address:port" of the socket's far end, for the log; "-" when it cannot tell.
[[nodiscard]] std::string PeerName(const boost::asio::ip::tcp::socket& socket);

} // namespace Portal
