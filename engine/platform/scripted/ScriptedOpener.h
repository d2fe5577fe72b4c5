/*
 * Records each address that `Launch` is given, then returns the preset answer, even when that is
 * an error.
 */
#pragma once

#include "engine/platform/AddressOpener.h"

#include <vector>

namespace engine {

class ScriptedOpener final : public AddressOpener {
public:
    Outcome answer;

    std::vector<std::string> opened;

private:
    Outcome Launch(const std::string& address) override {
        opened.push_back(address);
        return answer;
    }
};

} // namespace engine
