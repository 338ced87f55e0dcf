/*
 * Gives download tests a real HTTP peer whose replies can be whole, broken or absent. An accept
 * thread hands each connection to a worker, which reads the request head, looks up the path and
 * lets the matching route write to the raw socket. One stopping flag is shared by the accept loop
 * and the routes; the destructor sets it and then waits for every thread.
 */
#pragma once
// A tiny HTTP server for download tests: listens on 127.0.0.1 at a port the system picks,
// serves a bounded number of connections, each on its own thread, and stops when destroyed.
// Routes map a request path to what the server does with that connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform::test {

// A route only borrows its socket: Serve closes it once the route returns. A route that waits must
// watch the stopping flag, because the destructor joins its thread.
class LoopbackServer {
  public:
    using Route = std::function<void(int socket, const std::atomic<bool>& stopping)>;

    // The limit is a total over the server's life, not a number of simultaneous connections.
    explicit LoopbackServer(std::map<std::string, Route> routes, int maxConnections = 32)
        : routes(std::move(routes)), budget(maxConnections) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (listener < 0 ||
            bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 16) != 0) {
            throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
        }
        // The bind was to port 0, so the port actually chosen has to be read back from the socket.
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, when the listener and port are already set.
        acceptor = std::thread([this] { Accept(); });
    }

    ~LoopbackServer() {
        stopping = true;
        // The acceptor goes first because it is the thread that appends to workers; after this
        // join the list can no longer change.
        acceptor.join();
        for (auto& t : workers) t.join();
        close(listener);
    }

    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    [[nodiscard]] int Served() const { return served; }

    // ---- Routes ----
    static Route Respond(int status, std::string body, std::string type = "text/plain") {
        // Captures by copy, as the route runs long after Respond has returned.
        return [=](int s, const std::atomic<bool>&) {
            std::string head = "HTTP/1.1 " + std::to_string(status) +
                               " X\r\nContent-Type: " + type +
                               "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n";
            SendAll(s, head + body);
        };
    }
    // Reads the request, then hangs up without a word.
    static Route HangUp() {
        return [](int, const std::atomic<bool>&) {};
    }
    // Promises a body, sends part of it, then hangs up.
    static Route CutShort() {
        // The header promises 1000 bytes but only 11 follow.
        return [](int s, const std::atomic<bool>&) {
            SendAll(
                s,
                "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nonly a part");
        };
    }
    // Says nothing until the server stops (at most 10 s).
    static Route Stall() {
        return [](int, const std::atomic<bool>& stopping) {
            for (int i = 0; i < 1000 && !stopping; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
    }

  private:
    static void SendAll(int s, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up into an error return instead of a signal that would end the test
            // process.
            ssize_t n = send(s, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    // Stops at the blank line that ends the headers, or after 2 s of silence, and returns what has
    // arrived by then.
    static std::string ReadRequest(int s) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{s, POLLIN, 0};
            if (poll(&p, 1, 2000) <= 0) break;
            ssize_t n = recv(s, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        return request;
    }

    void Accept() {
        while (!stopping && budget > 0) {
            pollfd p{listener, POLLIN, 0};
            // The 20 ms wait bounds how long the loop takes to notice stopping.
            if (poll(&p, 1, 20) <= 0) continue;
            int s = accept(listener, nullptr, nullptr);
            if (s < 0) continue;
            --budget;
            workers.emplace_back([this, s] { Serve(s); });
        }
    }

    void Serve(int s) {
        std::string request = ReadRequest(s);
        // Takes the text between the first two spaces: in "GET /a HTTP/1.1" start is 4 and the
        // path "/a". With an empty request, npos + 1 wraps to 0 and the path is empty.
        size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        auto route = routes.find(path);
        if (route == routes.end()) {
            Respond(404, "no route")(s, stopping);
        } else {
            route->second(s, stopping);
        }
        // Replies without a route count as well.
        ++served;
        close(s);
    }

    std::map<std::string, Route> routes;
    int budget;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> served{0};
    std::thread acceptor;
    std::vector<std::thread> workers;
};

}  // namespace platform::test
