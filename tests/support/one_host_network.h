#pragma once

#include <fmt/format.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <linux/ipv6.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace scrimo {

/// "fd5c:0:0:64::N", all of the same /64.
inline std::string OneHostAddress(int number) { return fmt::format("fd5c:0:0:64::{:x}", number); }

/// Puts the calling thread, and the processes that it starts, in a network of its own, whose loopback carries `count`
/// addresses of one IPv6 /64, as one host has them: `OneHostAddress(1)` and up. Tells why not, or nothing. Only root
/// may do this, or a user allowed a namespace of users of its own.
inline std::string WhyNoAddressesOfOneHost(int count) {
    if (unshare(CLONE_NEWNET) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
        return fmt::format("A network of its own is not allowed here: {}", std::strerror(errno));
    }
    const int ipv4 = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int ipv6 = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    std::string why;
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    if (ipv4 < 0 || ipv6 < 0 || ioctl(ipv4, SIOCGIFFLAGS, &loopback) != 0) {
        why = fmt::format("The loopback of its own network cannot be seen: {}", std::strerror(errno));
    }
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    if (why.empty() && ioctl(ipv4, SIOCSIFFLAGS, &loopback) != 0) {
        why = fmt::format("The loopback of its own network cannot be started: {}", std::strerror(errno));
    }
    for (int number = 1; why.empty() && number <= count; ++number) {
        in6_ifreq address{.ifr6_prefixlen = 64, .ifr6_ifindex = static_cast<int>(if_nametoindex("lo"))};
        inet_pton(AF_INET6, OneHostAddress(number).c_str(), &address.ifr6_addr);
        if (ioctl(ipv6, SIOCSIFADDR, &address) != 0) {
            why = fmt::format("IPv6 addresses cannot be given to the loopback: {}", std::strerror(errno));
        }
    }
    // An address is taken at once but can be bound only once the system has made it ready, a moment later.
    for (int number = 1, look = 0; why.empty() && number <= count; ++look) {
        sockaddr_in6 address{.sin6_family = AF_INET6};
        inet_pton(AF_INET6, OneHostAddress(number).c_str(), &address.sin6_addr);
        const int probe = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const bool isReady = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        number += isReady ? 1 : 0;
        if (!isReady && look == 5000) {
            why = "The IPv6 addresses of the loopback do not become ready";
        }
        if (!isReady) {
            usleep(1000);
        }
    }
    for (const int socket : {ipv4, ipv6}) {
        if (socket >= 0) {
            close(socket);
        }
    }
    return why;
}

} // namespace scrimo
