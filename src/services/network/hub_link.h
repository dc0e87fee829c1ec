#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/network/network.h"

namespace scrimo {

/// A record of the SignalR hub protocol, as far as hubs with string arguments need it.
struct HubMessage {
    enum class Type { Handshake = 0, Invocation = 1, Completion = 3, Ping = 6, Close = 7 };

    Type type = Type::Invocation;         ///< may also hold one of the protocol's other numbers
    std::string target{};                 ///< the method that an invocation calls
    std::vector<std::string> arguments{}; ///< one that is not a string reads as empty
    std::string invocationId{};           ///< set when the caller awaits a completion
    std::string result{};                 ///< of a completion, when it is a string
    std::string protocol{};               ///< what a client's handshake asks for
    int version = 0;                      ///< of that protocol
    std::string error{};
};

/// Real time, since the peer keeps real time whatever the game's clocks do.
struct HubTiming {
    std::chrono::milliseconds pingInterval = std::chrono::seconds(15);
    std::chrono::milliseconds silenceLimit = std::chrono::seconds(30);
};

/// What both ends of a hub connection do alike: records in JSON encoding over a WebSocket, kept alive by pings.
class HubLink {
public:
    static constexpr const char* protocol = "json";
    static constexpr int protocolVersion = 1;

    HubLink(std::unique_ptr<WebSocket> socket, HubTiming timing);

    void Send(const HubMessage& message);

    /// The next record, however the peer has packed or split them. Call it regularly: it also sends the pings.
    std::optional<HubMessage> Receive();

    /// The peer has hung up, gone silent or broken the protocol.
    bool IsOver() const { return isOver_; }

    /// Why it is over; empty after an orderly close.
    const std::string& Error() const { return error_; }

private:
    using Clock = std::chrono::steady_clock;

    std::optional<std::string> NextRecord();
    void KeepAlive();
    void End(std::string error);

    std::unique_ptr<WebSocket> socket_;
    HubTiming timing_;
    std::string pending_; ///< received text that has not been handed out as records
    Clock::time_point lastSent_ = Clock::now();
    Clock::time_point lastHeard_ = Clock::now();
    bool hasShakenHands_ = false;
    bool isOver_ = false;
    std::string error_;
};

} // namespace scrimo
