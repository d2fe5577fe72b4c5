#pragma once

#include "engine/platform/Request.h"

#include <chrono>
#include <thread>

/// Pumps a service or a platform until the request is done, and gives its result. Throws after half a minute.
template <class Pumped, class Value>
Value Await(Pumped& pumped, const engine::Pending<Value>& request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pumped.Pump();
    }
    return request->Result();
}
