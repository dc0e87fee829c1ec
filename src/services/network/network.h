#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/network/url.h"

namespace scrimo {

/// The largest body or message that is taken from a peer.
constexpr std::size_t maxNetworkMessageSize = 64 * 1024;

/// A server takes no connection while fewer file descriptors than this are left to its process, so that the process
/// can still read a file, save, or open a connection of its own however many peers crowd in.
constexpr int descriptorsKeptFree = 64;

struct HttpRequest {
    std::string method;
    std::string target; ///< path and query
    std::string body;
    std::string peer{}; ///< the address of the visitor, as `WebSocket::PeerAddress` gives it
};

struct HttpResponse {
    int status = 200; ///< 0 when no answer came
    std::string body;
    std::string error; ///< empty on success; set for a network failure and for a status other than 2xx
};

/// A request on its way. Letting go of it abandons the request.
class WebRequest {
public:
    virtual ~WebRequest() = default;

    virtual bool IsDone() const = 0;
    virtual const HttpResponse& Response() const = 0;
};

/// One end of a WebSocket. Letting go of it closes the connection in good order, after what was sent.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    /// Queues a text message, also while the socket is still opening.
    virtual void Send(std::string text) = 0;

    /// The next message, if one has come. No more is read from the peer until it is taken.
    virtual std::optional<std::string> Receive() = 0;

    /// The connection is over and every message has been taken.
    virtual bool IsClosed() const = 0;

    /// Why it is over; empty when the peer closed it in good order.
    virtual const std::string& Error() const = 0;

    /// The address of the other end, such as "127.0.0.2"; empty before it is known.
    virtual const std::string& PeerAddress() const = 0;
};

/// The host that a peer's address stands for, as servers count their peers: an IPv4 address is a host of its own
/// (also in its IPv6 forms: "::ffff:10.0.0.1"; through a translator, "64:ff9b::10.0.0.1"; through 6to4,
/// "2002:a00:1::/48"; and through Teredo, "2001:0:...:f5ff:fffe", whose last 32 bits are the host's inverted), and any
/// other IPv6 address is of the /64 network that one host is given, written as "2001:db8:1:2::/64". Text that is no
/// address stands for itself.
std::string HostOfAddress(const std::string& address);

/// What a server does with its visitors. All are called from Network::Poll.
struct WebHandlers {
    std::function<HttpResponse(const HttpRequest&)> answer;
    std::string socketPath;                                 ///< the one path at which WebSockets are accepted
    std::function<void(std::unique_ptr<WebSocket>)> accept; ///< takes each of them
    /// While it says so for a visitor's address, that visitor's WebSocket is turned away with 503 Service Unavailable.
    std::function<bool(const std::string& peer)> isFull;
    /// Connections of one host (see `HostOfAddress`) that may be open at a time, whatever they are for; 0 for no
    /// limit. Any more are closed as soon as they are accepted.
    std::size_t connectionsPerAddress = 0;
};

/// A listening port. Letting go of it stops the serving.
class WebServer {
public:
    virtual ~WebServer() = default;

    virtual int Port() const = 0;
};

/// HTTP and WebSockets without threads or waiting: nothing moves except inside Poll. It must outlive what it makes.
class Network {
public:
    /// `patience` is the real time that a peer has to connect, to answer a request or to finish a handshake.
    /// Connections to servers go out from `localAddress`, or from the one that the system picks when it is empty.
    explicit Network(std::chrono::milliseconds patience = std::chrono::seconds(15), std::string localAddress = {});
    ~Network();

    /// Does a bounded amount of the work that is ready.
    void Poll();

    /// For a program without frames: sleeps until there is work or the time is up, then polls.
    void Wait(std::chrono::milliseconds longest);

    std::unique_ptr<WebRequest> Get(const Url& url);
    std::unique_ptr<WebRequest> Post(const Url& url, const WebForm& form = {});
    std::unique_ptr<WebSocket> OpenSocket(const Url& url);

    /// Port 0 takes any free one. Throws std::runtime_error when the address cannot be listened on.
    std::unique_ptr<WebServer> Listen(const std::string& address, int port, WebHandlers handlers);

private:
    struct Loop;

    Loop& StartedLoop();

    std::chrono::milliseconds patience_;
    std::string localAddress_;
    std::unique_ptr<Loop> loop_; ///< made on first use, so a world that stays offline pays nothing
};

} // namespace scrimo
