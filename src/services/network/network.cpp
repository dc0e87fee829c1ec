// The only file that sees Beast, which is slow to compile.
#include "services/network/network.h"

#include "engine/log/log.h"

#include <algorithm>
#include <array>
#include <deque>
#include <fcntl.h>
#include <map>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace scrimo {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using Patience = std::chrono::milliseconds;
using RawRequest = http::request<http::string_body>;
using RawResponse = http::response<http::string_body>;

constexpr int httpVersion = 11;
constexpr int maxStepsPerPoll = 64;
constexpr std::size_t maxUnsentMessages = 64;
constexpr std::chrono::milliseconds pauseAfterFailedAccept{100};

/// One type for every completion, so that Beast's operations are compiled once each.
using Completion = std::function<void(error_code, std::size_t)>;
using Continuation = std::function<void(error_code)>;

/// Operations in flight share an object with its user. The user's share is a Lease, whose end calls `Release`.
template <class Interface, class Shared> class Lease : public Interface {
public:
    explicit Lease(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    ~Lease() override { shared_->Release(); }

protected:
    std::shared_ptr<Shared> shared_;
};

/// The address of a peer as the servers count it: an IPv4 peer of a server that listens on IPv6 as itself.
std::string AddressText(asio::ip::address address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address.to_string();
}

/// Of the bytes of an IPv6 address, those that name the network: a /64.
constexpr std::size_t networkBytes = 8;
/// 64:ff9b::/96, whose addresses stand for IPv4 hosts that reach an IPv6 server through a translator.
constexpr std::array<unsigned char, 12> translatedPrefix{0, 0x64, 0xff, 0x9b};
/// 2002::/16, whose addresses stand for the IPv4 host of the 32 bits after it (6to4).
constexpr std::array<unsigned char, 2> sixToFourPrefix{0x20, 0x02};
/// 2001::/32, whose addresses stand for the IPv4 host of their last 32 bits, each inverted (Teredo).
constexpr std::array<unsigned char, 4> teredoPrefix{0x20, 0x01, 0, 0};

std::string PeerOf(const tcp::socket& socket) {
    error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    return error ? std::string() : AddressText(peer.address());
}

/// Finds a host and connects a stream to it.
class Dialler {
public:
    explicit Dialler(beast::tcp_stream& stream) : stream_(stream), resolver_(stream.get_executor()) {}

    /// `done` keeps the owner of the dialler alive. An empty `localAddress` leaves the choice to the system.
    void Dial(const Url& url, const std::string& localAddress, const Continuation& done) {
        localAddress_ = localAddress;
        error_code notNumeric;
        const auto address = asio::ip::make_address(url.host, notNumeric);
        if (!notNumeric) {
            return Connect({{address, static_cast<unsigned short>(url.port)}}, done);
        }
        resolver_.async_resolve(url.host, std::to_string(url.port),
                                [this, done](error_code error, const tcp::resolver::results_type& found) {
                                    if (error || isCancelled_) {
                                        return done(error ? error : asio::error::operation_aborted);
                                    }
                                    Connect({found.begin(), found.end()}, done);
                                });
    }

    void HangUp() {
        isCancelled_ = true;
        resolver_.cancel();
        stream_.close();
    }

private:
    void Connect(const std::vector<tcp::endpoint>& endpoints, const Continuation& done) {
        const auto connected = [this, done](error_code error) {
            if (!error) {
                stream_.socket().set_option(tcp::no_delay(true), error);
            }
            done(error);
        };
        if (localAddress_.empty()) {
            return stream_.async_connect(endpoints,
                                         [connected](error_code error, const tcp::endpoint&) { connected(error); });
        }
        // A socket that is bound first is tried at one endpoint only.
        error_code error;
        const tcp::endpoint local(asio::ip::make_address(localAddress_, error), 0);
        if (!error && !endpoints.empty()) {
            stream_.socket().open(endpoints.front().protocol(), error);
        }
        if (!error && !endpoints.empty()) {
            stream_.socket().bind(local, error);
        }
        if (error || endpoints.empty()) {
            return asio::post(stream_.get_executor(),
                              [connected, error] { connected(error ? error : asio::error::host_not_found); });
        }
        stream_.async_connect(endpoints.front(), connected);
    }

    beast::tcp_stream& stream_;
    tcp::resolver resolver_;
    std::string localAddress_;
    bool isCancelled_ = false;
};

/// Counts a connection against its peer's host for as long as it is held.
class Seat {
public:
    struct Held {
        std::size_t open = 0;
        bool isRefused = false; ///< and this was logged; until the host has nothing open, it is not logged again
    };
    using Counts = std::map<std::string, Held>;

    Seat(std::shared_ptr<Counts> counts, std::string host) : counts_(std::move(counts)), host_(std::move(host)) {
        ++(*counts_)[host_].open;
    }
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() {
        if (const auto held = counts_->find(host_); --held->second.open == 0) {
            counts_->erase(held);
        }
    }

private:
    std::shared_ptr<Counts> counts_; ///< shared with the listener, which may end first
    std::string host_;
};

/// One request and its answer, as the client sees them.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(asio::io_context& context, RawRequest request) : stream_(context), request_(std::move(request)) {
        parser_.body_limit(maxNetworkMessageSize);
    }

    void Start(const Url& url, Patience patience, const std::string& localAddress) {
        request_.set(http::field::host, url.Authority());
        request_.keep_alive(false);
        request_.prepare_payload();
        stream_.expires_after(patience);
        dialler_.Dial(url, localAddress,
                      [self = shared_from_this()](error_code error) { error ? self->Finish(error) : self->Write(); });
    }

    void Release() { dialler_.HangUp(); }

    bool isDone = false;
    HttpResponse response;

private:
    void Write() {
        http::async_write(stream_, request_, Completion([self = shared_from_this()](error_code error, std::size_t) {
                              error ? self->Finish(error) : self->ReadHeader();
                          }));
    }

    // The header is read by itself: Beast overlooks the body limit when the body arrives in the same read.
    void ReadHeader() {
        http::async_read_header(stream_, buffer_, parser_,
                                Completion([self = shared_from_this()](error_code error, std::size_t) {
                                    error ? self->Finish(error) : self->ReadBody();
                                }));
    }

    void ReadBody() {
        http::async_read(
            stream_, buffer_, parser_,
            Completion([self = shared_from_this()](error_code error, std::size_t) { self->Finish(error); }));
    }

    void Finish(error_code error) {
        isDone = true;
        stream_.close();
        if (error) {
            response = {.status = 0, .body = {}, .error = error.message()};
            return;
        }
        response.status = static_cast<int>(parser_.get().result_int());
        response.body = std::move(parser_.get().body());
        if (http::to_status_class(parser_.get().result_int()) != http::status_class::successful) {
            response.error = "HTTP status " + std::to_string(response.status);
        }
    }

    beast::tcp_stream stream_;
    Dialler dialler_{stream_};
    RawRequest request_;
    beast::flat_buffer buffer_{maxNetworkMessageSize};
    http::response_parser<http::string_body> parser_;
};

class RequestLease final : public Lease<WebRequest, Exchange> {
public:
    using Lease::Lease;

    bool IsDone() const override { return shared_->isDone; }
    const HttpResponse& Response() const override { return shared_->response; }
};

/// A WebSocket, from either side.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    /// A server's end holds the `seat` of its connection.
    Channel(tcp::socket socket, Patience patience, std::shared_ptr<const Seat> seat = {})
        : stream_(std::move(socket)), seat_(std::move(seat)), peer_(PeerOf(stream_.next_layer().socket())),
          patience_(patience) {
        stream_.read_message_max(maxNetworkMessageSize);
        stream_.auto_fragment(false);
        stream_.set_option(websocket::stream_base::timeout{
            .handshake_timeout = patience, .idle_timeout = websocket::stream_base::none(), .keep_alive_pings = false});
    }

    void Connect(const Url& url, const std::string& localAddress) {
        stream_.next_layer().expires_after(patience_);
        dialler_.Dial(url, localAddress, [self = shared_from_this(), url](error_code error) {
            if (error) {
                return self->End(error);
            }
            self->peer_ = PeerOf(self->stream_.next_layer().socket());
            self->stream_.next_layer().expires_never();
            self->stream_.async_handshake(url.Authority(), url.target, self->OpenWhenDone());
        });
    }

    void Accept(const RawRequest& upgrade) { stream_.async_accept(upgrade, OpenWhenDone()); }

    void Send(std::string text) {
        if (unsent_.size() == maxUnsentMessages) {
            End(asio::error::no_buffer_space);
        }
        if (state_ != State::Closed) {
            unsent_.push_back(std::move(text));
            WriteNext();
        }
    }

    std::optional<std::string> Receive() {
        if (received_ && state_ == State::Open) {
            ReadNext();
        }
        return std::exchange(received_, std::nullopt);
    }

    void Release() {
        isReleased_ = true;
        if (state_ == State::Open) {
            // A peer that has stopped reading must not hold the connection for ever.
            farewellDeadline_.expires_after(patience_);
            farewellDeadline_.async_wait([self = shared_from_this()](error_code) { self->End({}); });
            WriteNext();
        } else {
            End({});
        }
    }

    bool IsClosed() const { return state_ == State::Closed && !received_; }
    const std::string& Error() const { return error_; }
    const std::string& PeerAddress() const { return peer_; }

private:
    enum class State { Opening, Open, Closed };

    Continuation OpenWhenDone() {
        return [self = shared_from_this()](error_code error) {
            if (error || self->state_ == State::Closed) {
                return self->End(error);
            }
            self->state_ = State::Open;
            self->ReadNext();
            self->WriteNext();
        };
    }

    void ReadNext() {
        stream_.async_read(buffer_, Completion([self = shared_from_this()](error_code error, std::size_t) {
                               if (error) {
                                   return self->End(error);
                               }
                               self->received_ = beast::buffers_to_string(self->buffer_.data());
                               self->buffer_.clear();
                           }));
    }

    void WriteNext() {
        if (state_ != State::Open || isWriting_) {
            return;
        }
        if (!unsent_.empty()) {
            isWriting_ = true;
            stream_.async_write(asio::buffer(unsent_.front()),
                                Completion([self = shared_from_this()](error_code error, std::size_t) {
                                    self->isWriting_ = false;
                                    self->unsent_.pop_front();
                                    error ? self->End(error) : self->WriteNext();
                                }));
        } else if (isReleased_) {
            stream_.async_close(websocket::close_code::normal,
                                Continuation([self = shared_from_this()](error_code error) { self->End(error); }));
        }
    }

    void End(error_code error) {
        if (std::exchange(state_, State::Closed) == State::Closed) {
            return;
        }
        if (error && error != websocket::error::closed) {
            error_ = error.message();
        }
        farewellDeadline_.cancel();
        dialler_.HangUp();
    }

    websocket::stream<beast::tcp_stream, false> stream_;
    Dialler dialler_{stream_.next_layer()};
    std::shared_ptr<const Seat> seat_;
    std::string peer_;
    asio::steady_timer farewellDeadline_{stream_.get_executor()};
    Patience patience_;
    State state_ = State::Opening;
    bool isWriting_ = false;
    bool isReleased_ = false;
    beast::flat_buffer buffer_;
    std::optional<std::string> received_;
    std::deque<std::string> unsent_;
    std::string error_;
};

class SocketLease final : public Lease<WebSocket, Channel> {
public:
    using Lease::Lease;

    void Send(std::string text) override { shared_->Send(std::move(text)); }
    std::optional<std::string> Receive() override { return shared_->Receive(); }
    bool IsClosed() const override { return shared_->IsClosed(); }
    const std::string& Error() const override { return shared_->Error(); }
    const std::string& PeerAddress() const override { return shared_->PeerAddress(); }
};

/// One request to a server: it is answered and closed, or becomes a WebSocket.
class Visit : public std::enable_shared_from_this<Visit> {
public:
    Visit(tcp::socket socket, std::shared_ptr<const Seat> seat, std::weak_ptr<const WebHandlers> handlers,
          Patience patience)
        : stream_(std::move(socket)), seat_(std::move(seat)), handlers_(std::move(handlers)), patience_(patience) {
        parser_.body_limit(maxNetworkMessageSize);
    }

    void Start() {
        error_code ignored;
        stream_.socket().set_option(tcp::no_delay(true), ignored);
        stream_.expires_after(patience_);
        http::async_read_header(stream_, buffer_, parser_, Then(&Visit::ReadBody));
    }

private:
    /// After a failure nothing holds the visit any more, which closes it.
    Completion Then(void (Visit::*step)()) {
        return [self = shared_from_this(), step](error_code error, std::size_t) {
            if (!error) {
                (*self.*step)();
            }
        };
    }

    void ReadBody() { http::async_read(stream_, buffer_, parser_, Then(&Visit::Serve)); }

    void Serve() {
        const auto handlers = handlers_.lock();
        if (!handlers) {
            return;
        }
        const RawRequest& request = parser_.get();
        const std::string target(request.target());
        const std::string peer = PeerOf(stream_.socket());
        HttpResponse answer;
        if (websocket::is_upgrade(request) && target.substr(0, target.find('?')) == handlers->socketPath) {
            if (handlers->isFull && handlers->isFull(peer)) {
                answer = {.status = static_cast<int>(http::status::service_unavailable), .body = "The server is full"};
            } else {
                const auto channel = std::make_shared<Channel>(stream_.release_socket(), patience_, seat_);
                channel->Accept(request);
                return handlers->accept(std::make_unique<SocketLease>(channel));
            }
        } else {
            try {
                answer = handlers->answer({.method = std::string(request.method_string()),
                                           .target = target,
                                           .body = request.body(),
                                           .peer = peer});
            } catch (const std::exception& error) { // one visitor's failure is no reason to stop serving the others
                LogError("{} {}: {}", std::string(request.method_string()), target, error.what());
                answer = {.status = static_cast<int>(http::status::internal_server_error),
                          .body = "The request cannot be answered now"};
            }
        }
        response_.result(static_cast<unsigned>(answer.status));
        response_.set(http::field::content_type, answer.body.starts_with('{') ? "application/json" : "text/plain");
        response_.keep_alive(false);
        response_.body() = std::move(answer.body);
        response_.prepare_payload();
        http::async_write(stream_, response_, Then(&Visit::HangUp));
    }

    void HangUp() { stream_.close(); }

    beast::tcp_stream stream_;
    std::shared_ptr<const Seat> seat_;
    std::weak_ptr<const WebHandlers> handlers_;
    Patience patience_;
    beast::flat_buffer buffer_{maxNetworkMessageSize};
    http::request_parser<http::string_body> parser_;
    RawResponse response_;
};

/// Whether the process has room for one more connection. Descriptors are handed out lowest first, so while the
/// lowest free one is below the line, so is every connection that a server took, and the descriptors above the line
/// stay free for the process's own work.
bool HasRoomForAConnection(int someDescriptor) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return true;
    }
    const int lowestFree = fcntl(someDescriptor, F_DUPFD_CLOEXEC, 0);
    if (lowestFree < 0) {
        return false;
    }
    close(lowestFree);
    return static_cast<rlim_t>(lowestFree) + descriptorsKeptFree < limit.rlim_cur;
}

class Listener : public std::enable_shared_from_this<Listener> {
public:
    Listener(asio::io_context& context, const tcp::endpoint& endpoint, WebHandlers handlers, Patience patience)
        : acceptor_(context, endpoint), pause_(context),
          handlers_(std::make_shared<const WebHandlers>(std::move(handlers))), patience_(patience) {
        acceptor_.non_blocking(true);
    }

    /// A connection is taken only when there is room for it; until then it waits in the system's queue.
    void AcceptNext() {
        if (!handlers_) {
            return;
        }
        acceptor_.async_wait(tcp::acceptor::wait_read, [self = shared_from_this()](error_code error) {
            if (error == asio::error::operation_aborted || !self->handlers_) {
                return;
            }
            error ? self->PauseAccepting() : self->TakeOne();
        });
    }

    void Release() {
        handlers_.reset();
        error_code ignored;
        acceptor_.close(ignored);
    }

    int Port() const { return acceptor_.local_endpoint().port(); }

private:
    void TakeOne() {
        if (!HasRoomForAConnection(acceptor_.native_handle())) {
            if (!std::exchange(isWaitingForRoom_, true)) {
                LogInfo("Connections wait while fewer than {} more files may be opened", descriptorsKeptFree);
            }
            return PauseAccepting();
        }
        isWaitingForRoom_ = false;
        error_code error;
        tcp::socket socket = acceptor_.accept(error);
        if (error == asio::error::would_block || error == asio::error::try_again) {
            return AcceptNext();
        }
        if (error) { // out of descriptors after all, most likely
            return PauseAccepting();
        }
        std::string host = HostOfAddress(PeerOf(socket));
        const std::size_t limit = handlers_->connectionsPerAddress;
        if (const auto held = seats_->find(host); limit > 0 && held != seats_->end() && held->second.open >= limit) {
            if (!std::exchange(held->second.isRefused, true)) {
                LogInfo("Further connections of {} are closed at once while it has {} open", host, limit);
            }
            socket.close(error);
            return AcceptNext();
        }
        const auto seat = std::make_shared<const Seat>(seats_, std::move(host));
        std::make_shared<Visit>(std::move(socket), seat, handlers_, patience_)->Start();
        AcceptNext();
    }

    /// Gives some visits time to end.
    void PauseAccepting() {
        pause_.expires_after(pauseAfterFailedAccept);
        pause_.async_wait([self = shared_from_this()](error_code) { self->AcceptNext(); });
    }

    tcp::acceptor acceptor_;
    asio::steady_timer pause_;
    std::shared_ptr<const WebHandlers> handlers_;
    std::shared_ptr<Seat::Counts> seats_ = std::make_shared<Seat::Counts>(); ///< open connections by host
    Patience patience_;
    bool isWaitingForRoom_ = false; ///< since it last had room, so that the wait is logged once
};

class ServerLease final : public Lease<WebServer, Listener> {
public:
    using Lease::Lease;

    int Port() const override { return shared_->Port(); }
};

std::unique_ptr<WebRequest> StartRequest(asio::io_context& context, const Url& url, RawRequest request,
                                         Patience patience, const std::string& localAddress) {
    const auto exchange = std::make_shared<Exchange>(context, std::move(request));
    exchange->Start(url, patience, localAddress);
    return std::make_unique<RequestLease>(exchange);
}

} // namespace

std::string HostOfAddress(const std::string& address) {
    error_code notAnAddress;
    const asio::ip::address parsed = asio::ip::make_address(address, notAnAddress);
    if (notAnAddress) {
        return address;
    }
    if (parsed.is_v4() || parsed.to_v6().is_v4_mapped()) {
        return AddressText(parsed);
    }
    asio::ip::address_v6::bytes_type bytes = parsed.to_v6().to_bytes();
    const auto startsWith = [&bytes](const auto& prefix) {
        return std::equal(prefix.begin(), prefix.end(), bytes.begin());
    };
    // The IPv4 address in the four bytes from `first`, each of them XORed with `flipped`.
    const auto ipv4At = [&bytes](std::size_t first, unsigned char flipped = 0) {
        asio::ip::address_v4::bytes_type ipv4{};
        std::ranges::transform(bytes.begin() + first, bytes.begin() + first + ipv4.size(), ipv4.begin(),
                               [flipped](unsigned char byte) { return static_cast<unsigned char>(byte ^ flipped); });
        return asio::ip::address_v4(ipv4).to_string();
    };
    if (startsWith(translatedPrefix)) {
        return ipv4At(12);
    }
    if (startsWith(sixToFourPrefix)) {
        return ipv4At(2);
    }
    if (startsWith(teredoPrefix)) {
        return ipv4At(12, 0xff);
    }
    std::fill(bytes.begin() + networkBytes, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

struct Network::Loop {
    asio::io_context context{1};
};

Network::Network(std::chrono::milliseconds patience, std::string localAddress)
    : patience_(patience), localAddress_(std::move(localAddress)) {}

Network::~Network() = default;

Network::Loop& Network::StartedLoop() {
    if (!loop_) {
        loop_ = std::make_unique<Loop>();
    }
    return *loop_;
}

void Network::Poll() {
    if (!loop_) {
        return;
    }
    loop_->context.restart();
    for (int step = 0; step < maxStepsPerPoll && loop_->context.poll_one() > 0; ++step) {
    }
}

void Network::Wait(std::chrono::milliseconds longest) {
    asio::io_context& context = StartedLoop().context;
    context.restart();
    context.run_one_for(longest);
    Poll();
}

std::unique_ptr<WebRequest> Network::Get(const Url& url) {
    return StartRequest(StartedLoop().context, url, {http::verb::get, url.target, httpVersion}, patience_,
                        localAddress_);
}

std::unique_ptr<WebRequest> Network::Post(const Url& url, const WebForm& form) {
    RawRequest request(http::verb::post, url.target, httpVersion, form.Encode());
    request.set(http::field::content_type, "application/x-www-form-urlencoded");
    return StartRequest(StartedLoop().context, url, std::move(request), patience_, localAddress_);
}

std::unique_ptr<WebSocket> Network::OpenSocket(const Url& url) {
    const auto channel = std::make_shared<Channel>(tcp::socket(StartedLoop().context), patience_);
    channel->Connect(url, localAddress_);
    return std::make_unique<SocketLease>(channel);
}

std::unique_ptr<WebServer> Network::Listen(const std::string& address, int port, WebHandlers handlers) {
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<unsigned short>(port));
        const auto listener =
            std::make_shared<Listener>(StartedLoop().context, endpoint, std::move(handlers), patience_);
        listener->AcceptNext();
        return std::make_unique<ServerLease>(listener);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("Cannot listen on " + address + " port " + std::to_string(port) + ": " +
                                 error.code().message());
    }
}

} // namespace scrimo
