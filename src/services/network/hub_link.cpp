#include "services/network/hub_link.h"

#include "services/network/json_members.h"

namespace scrimo {
namespace {

constexpr char recordSeparator = '\x1e';

std::optional<HubMessage> ReadRecord(const std::string& text) {
    const auto record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object()) {
        return std::nullopt;
    }
    HubMessage message{.type = static_cast<HubMessage::Type>(IntegerMember(record, "type")),
                       .target = TextMember(record, "target"),
                       .invocationId = TextMember(record, "invocationId"),
                       .result = TextMember(record, "result"),
                       .protocol = TextMember(record, "protocol"),
                       .version = IntegerMember(record, "version"),
                       .error = TextMember(record, "error")};
    if (const auto arguments = record.find("arguments"); arguments != record.end() && arguments->is_array()) {
        for (const auto& argument : *arguments) {
            message.arguments.push_back(argument.is_string() ? argument.get<std::string>() : std::string());
        }
    }
    return message;
}

std::string WriteRecord(const HubMessage& message) {
    auto record = nlohmann::json::object();
    if (message.type != HubMessage::Type::Handshake) {
        record["type"] = static_cast<int>(message.type);
    }
    if (message.type == HubMessage::Type::Invocation) {
        record["target"] = message.target;
        record["arguments"] = message.arguments;
    }
    if (!message.protocol.empty()) {
        record["protocol"] = message.protocol;
        record["version"] = message.version;
    }
    if (!message.invocationId.empty()) {
        record["invocationId"] = message.invocationId;
    }
    if (!message.error.empty()) {
        record["error"] = message.error;
    }
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + recordSeparator;
}

} // namespace

HubLink::HubLink(std::unique_ptr<WebSocket> socket, HubTiming timing) : socket_(std::move(socket)), timing_(timing) {}

void HubLink::Send(const HubMessage& message) {
    socket_->Send(WriteRecord(message));
    lastSent_ = Clock::now();
}

std::optional<HubMessage> HubLink::Receive() {
    const std::optional<std::string> record = isOver_ ? std::nullopt : NextRecord();
    if (record) {
        lastHeard_ = Clock::now();
    }
    KeepAlive();
    if (!record) {
        return std::nullopt;
    }
    std::optional<HubMessage> message = ReadRecord(*record);
    if (!message) {
        End("The peer sent an unreadable record");
    } else if (!std::exchange(hasShakenHands_, true) && message->type != HubMessage::Type::Handshake) {
        End("The peer sent no handshake");
    } else if (message->type == HubMessage::Type::Close) {
        End(message->error);
    }
    return isOver_ ? std::nullopt : message;
}

std::optional<std::string> HubLink::NextRecord() {
    std::size_t end = pending_.find(recordSeparator);
    if (end == std::string::npos) {
        pending_ += socket_->Receive().value_or("");
        end = pending_.find(recordSeparator);
    }
    if (std::min(end, pending_.size()) > maxNetworkMessageSize) {
        End("The peer sent an oversized record");
    } else if (end != std::string::npos) {
        std::string record = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return record;
    } else if (socket_->IsClosed()) {
        End(socket_->Error());
    }
    return std::nullopt;
}

void HubLink::KeepAlive() {
    if (isOver_) {
        return;
    }
    const Clock::time_point now = Clock::now();
    if (now - lastHeard_ > timing_.silenceLimit) {
        End("The peer has gone silent");
    } else if (hasShakenHands_ && now - lastSent_ > timing_.pingInterval) {
        Send({.type = HubMessage::Type::Ping});
    }
}

void HubLink::End(std::string error) {
    isOver_ = true;
    error_ = std::move(error);
}

} // namespace scrimo
