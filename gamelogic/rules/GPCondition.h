#pragma once

#include "core/Prelude.h"
#include "engine/assets/Xml.h"

namespace fennow {

/// One condition of a rule: a question to the inventory bar or to the flags.
struct GPCondition final {
    enum ConditionType { CN_None, CN_InSlot, CN_InRepo, CN_Collected, CN_IsFlag };

    static const std::array<std::string_view, CN_IsFlag + 1> conditionTextCodes;

    explicit GPCondition(const XmlElement& element);

    /// Throws when a parameter that it needs is missing.
    bool Check() const;
    std::string Description() const;

    ConditionType type;
    std::vector<std::string> param;
    bool invers;
};

} // namespace fennow
