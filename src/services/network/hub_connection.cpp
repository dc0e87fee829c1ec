#include "services/network/hub_connection.h"

#include <algorithm>
#include <cctype>

#include "services/network/json_members.h"

namespace scrimo {
namespace {

bool OffersWebSockets(const nlohmann::json& negotiation) {
    const auto transports = negotiation.find("availableTransports");
    return transports != negotiation.end() &&
           std::any_of(transports->begin(), transports->end(),
                       [](const auto& offer) { return TextMember(offer, "transport") == "WebSockets"; });
}

std::string FoldMethodName(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

HubConnection::HubConnection(Network& network, Url url, HubTiming timing)
    : network_(network), url_(std::move(url)), timing_(timing) {}

void HubConnection::On(const std::string& method, TextHandler handler) {
    methods_[FoldMethodName(method)] = std::move(handler);
}

void HubConnection::Start() {
    if (state_ == State::Initial) {
        state_ = State::Connecting;
        negotiation_ = network_.Post({url_.host, url_.port, url_.target + "/negotiate?negotiateVersion=1"});
    }
}

void HubConnection::Send(const std::string& method, const std::string& argument) {
    if (state_ == State::Connected) {
        link_->Send({.target = method, .arguments = {argument}});
    }
}

void HubConnection::Close() { End({}); }

void HubConnection::Poll() {
    if (negotiation_ && negotiation_->IsDone()) {
        FinishNegotiation(std::exchange(negotiation_, nullptr)->Response());
    } else if (link_) {
        if (const std::optional<HubMessage> message = link_->Receive()) {
            Handle(*message);
        } else if (link_->IsOver()) {
            End(std::string(link_->Error()));
        }
    }
}

void HubConnection::FinishNegotiation(const HttpResponse& response) {
    const auto answer = nlohmann::json::parse(response.body, nullptr, false);
    const std::string refusal = response.error.empty() ? TextMember(answer, "error") : response.error;
    if (!refusal.empty()) {
        return End("Negotiation failed: " + refusal);
    }
    const bool hasToken = IntegerMember(answer, "negotiateVersion") >= 1;
    const std::string id = TextMember(answer, hasToken ? "connectionToken" : "connectionId");
    if (id.empty() || !OffersWebSockets(answer)) {
        return End("Negotiation failed: the hub offers no WebSocket connection");
    }
    link_.emplace(network_.OpenSocket({url_.host, url_.port, url_.target + "?id=" + PercentEncode(id)}), timing_);
    link_->Send(
        {.type = HubMessage::Type::Handshake, .protocol = HubLink::protocol, .version = HubLink::protocolVersion});
}

void HubConnection::Handle(const HubMessage& message) {
    if (state_ == State::Connecting) {
        if (!message.error.empty()) {
            return End("Handshake failed: " + message.error);
        }
        state_ = State::Connected;
        if (onConnected) {
            onConnected();
        }
    } else if (message.type == HubMessage::Type::Invocation && message.arguments.size() == 1) {
        if (const auto method = methods_.find(FoldMethodName(message.target)); method != methods_.end()) {
            method->second(message.arguments.front());
        }
    } else if (!message.error.empty() && onError) {
        onError(message.error);
    }
}

void HubConnection::End(const std::string& error) {
    if (std::exchange(state_, State::Closed) == State::Closed) {
        return;
    }
    negotiation_.reset();
    link_.reset();
    if (!error.empty() && onError) {
        onError(error);
    }
    if (onClosed) {
        onClosed();
    }
}

} // namespace scrimo
