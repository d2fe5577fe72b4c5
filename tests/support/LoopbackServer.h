#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

/// A real HTTP server on a free local port. Add handlers to `server`, then call `Start`.
class LoopbackServer final {
public:
    ~LoopbackServer() { Stop(); }

    void Start() {
        // A proxy set for the machine could not reach this server.
        setenv("no_proxy", "127.0.0.1", 1);
        port = server.bind_to_any_port("127.0.0.1");
        if (port < 0) throw std::runtime_error("no free local port");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void Stop() {
        server.stop();
        if (thread.joinable()) thread.join();
    }

    std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;

private:
    int port = 0;
    std::thread thread;
};
