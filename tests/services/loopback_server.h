#pragma once

#include <map>
#include <thread>
#include <vector>

#include "services/network/network.h"

namespace scrimo {

/// Repeats a step until it answers true. The limit only ends a test that would otherwise hang.
inline bool Eventually(const std::function<bool()>& step) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!step()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

/// A server that gives canned answers, notes the requests, and leaves its WebSockets to the test.
class LoopbackServer {
public:
    explicit LoopbackServer(Network& network)
        : server_(network.Listen("127.0.0.1", 0,
                                 {.answer = [this](const HttpRequest& request) { return Answer(request); },
                                  .socketPath = "/teamhub",
                                  .accept = [this](auto socket) { sockets.push_back(std::move(socket)); }})) {}

    int Port() const { return server_->Port(); }
    Url At(std::string target) const { return {"127.0.0.1", Port(), std::move(target)}; }

    /// By path.
    std::map<std::string, HttpResponse> answers{
        {"/teamhub/negotiate", {.body = R"({"connectionId":"a","availableTransports":[{"transport":"WebSockets"}]})"}}};
    std::vector<HttpRequest> requests;
    std::vector<std::unique_ptr<WebSocket>> sockets;

private:
    HttpResponse Answer(const HttpRequest& request) {
        requests.push_back(request);
        const auto answer = answers.find(request.target.substr(0, request.target.find('?')));
        return answer == answers.end() ? HttpResponse{.status = 404} : answer->second;
    }

    std::unique_ptr<WebServer> server_;
};

} // namespace scrimo
