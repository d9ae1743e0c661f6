#include "platform/serverconnection.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>

namespace havrion {

namespace {

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// A name lookup that runs on glibc's own thread, so that a name server that does not answer
// costs no more than the wait. Its strings and hints must outlive the lookup.
struct Lookup {
    QByteArray host;
    QByteArray service;
    addrinfo hints{};
    gaicb request{};
};

// Resolves the lookup within the wait: its addresses (freed by the caller), or null with the
// verdict when there are none.
addrinfo *resolve(std::unique_ptr<Lookup> &lookup, Clock::time_point deadline, ServerConnection &verdict)
{
    lookup->hints.ai_family = AF_UNSPEC;
    lookup->hints.ai_socktype = SOCK_STREAM;
    lookup->hints.ai_flags = AI_ADDRCONFIG;
    lookup->request.ar_name = lookup->host.constData();
    lookup->request.ar_service = lookup->service.constData();
    lookup->request.ar_request = &lookup->hints;
    gaicb *list[] = {&lookup->request};
    verdict = ServerConnection::Unknown;
    if (getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0)
        return nullptr;
    int status = gai_error(&lookup->request);
    while (status == EAI_INPROGRESS) {
        const int left = millisecondsLeft(deadline);
        if (left == 0)
            break;
        const timespec wait{left / 1000, long(left % 1000) * 1000000L};
        gai_suspend(list, 1, &wait);
        status = gai_error(&lookup->request);
    }
    if (status == EAI_INPROGRESS) {
        // A lookup that cannot be called off any more writes into its request when it ends:
        // the request is left to it (a few bytes, once per run at most).
        const int cancelled = gai_cancel(&lookup->request);
        if (cancelled == EAI_NOTCANCELED)
            static_cast<void>(lookup.release());
        else if (cancelled == EAI_ALLDONE && gai_error(&lookup->request) == 0)
            freeaddrinfo(lookup->request.ar_result);
        return nullptr;
    }
    if (status == EAI_NONAME)
        verdict = ServerConnection::Refused;
    return status == 0 ? lookup->request.ar_result : nullptr;
}

// The outcome of a connection to one address within the wait.
ServerConnection connectTo(const addrinfo &address, Clock::time_point deadline)
{
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0)
        return ServerConnection::Unknown;
    int error = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0 ? 0 : errno;
    if (error == EINPROGRESS) {
        pollfd watched{fd, POLLOUT, 0};
        int ready = 0;
        do {
            ready = ::poll(&watched, 1, millisecondsLeft(deadline));
        } while (ready < 0 && errno == EINTR);
        socklen_t length = sizeof error;
        if (ready <= 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
            error = ETIMEDOUT;
    }
    ::close(fd);
    if (error == 0)
        return ServerConnection::Taken;
    if (error == ECONNREFUSED || error == ENETUNREACH || error == EHOSTUNREACH)
        return ServerConnection::Refused;
    return ServerConnection::Unknown;
}

}  // namespace

ServerConnection TryServerConnection(const QByteArray &host, int port, int waitMs)
{
    if (host.isEmpty() || port <= 0 || port > 65535)
        return ServerConnection::Unknown;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    auto lookup = std::make_unique<Lookup>();
    lookup->host = host;
    lookup->service = QByteArray::number(port);
    ServerConnection verdict = ServerConnection::Unknown;
    // A numeric address needs no name server: it is read here, and no lookup thread is made.
    addrinfo numeric{};
    numeric.ai_family = AF_UNSPEC;
    numeric.ai_socktype = SOCK_STREAM;
    numeric.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo *addresses = nullptr;
    if (getaddrinfo(lookup->host.constData(), lookup->service.constData(), &numeric, &addresses) != 0)
        addresses = resolve(lookup, deadline, verdict);
    if (!addresses)
        return verdict;
    // Refused only when every address refuses; the first that takes the connection or gives
    // no verdict ends the trial.
    verdict = ServerConnection::Refused;
    for (const addrinfo *a = addresses; a && verdict == ServerConnection::Refused; a = a->ai_next)
        verdict = connectTo(*a, deadline);
    freeaddrinfo(addresses);
    return verdict;
}

}  // namespace havrion
