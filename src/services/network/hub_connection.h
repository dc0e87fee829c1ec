#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/network/hub_link.h"
#include "services/network/network.h"

namespace scrimo {

/// A client of a SignalR hub whose methods take one string. It is used once: started, connected, closed.
class HubConnection {
public:
    enum class State { Initial, Connecting, Connected, Closed };
    using TextHandler = std::function<void(const std::string&)>;

    HubConnection(Network& network, Url url, HubTiming timing = {});

    /// Handlers are called from Poll and Close. They may send and close, but not destroy the connection.
    std::function<void()> onConnected;
    std::function<void()> onClosed; ///< however it ends; after onError when it fails
    TextHandler onError;

    /// Sets the handler of a method that the hub calls.
    void On(const std::string& method, TextHandler handler);

    void Start();

    /// Calls a method of the hub and awaits no result. Does nothing unless connected.
    void Send(const std::string& method, const std::string& argument);
    void Close();

    /// Takes one step, once a frame after the network's own poll; a hub that floods cannot stall the game.
    void Poll();

    State CurrentState() const { return state_; }

private:
    void FinishNegotiation(const HttpResponse& response);
    void Handle(const HubMessage& message);
    void End(const std::string& error);

    Network& network_;
    Url url_;
    HubTiming timing_;
    State state_ = State::Initial;
    std::unique_ptr<WebRequest> negotiation_;
    std::optional<HubLink> link_;
    std::map<std::string, TextHandler> methods_; ///< by lower-case name, as the protocol ignores case
};

} // namespace scrimo
