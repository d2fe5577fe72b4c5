/*
 * Reads a rule's condition and answers it from the inventory bar or the flags. The constructor
 * gathers the numbered parameters into one list, Check deals with a missing bar and with
 * inversion, and Holds asks the plain question in between. Parameters are checked for presence
 * when the question is asked, not when the file is read.
 */
#include "gamelogic/rules/GPCondition.h"

#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/RuleWords.h"

#include <fmt/format.h>

namespace fennow {

namespace {

constexpr int maxParameters = 100;

// The message counts from 1, as the attributes in the file do.
const std::string& Parameter(const GPCondition& condition, std::size_t index) {
    if (index >= condition.param.size())
        throw std::runtime_error(fmt::format("{} lacks parameter {}", condition.Description(), index + 1));
    return condition.param[index];
}

bool Holds(const GPCondition& condition) {
    switch (condition.type) {
    case GPCondition::CN_InSlot:
        // The first parameter names the object, the second the slot.
        return RepositoryCatcher::Instance->GetObjectInSlotName(Parameter(condition, 1)) == Parameter(condition, 0);
    case GPCondition::CN_InRepo: return RepositoryCatcher::Instance->IsObjectInRepo(Parameter(condition, 0));
    case GPCondition::CN_IsFlag:
        // Every named flag must be set. Blank parameters are skipped, so a condition without any
        // flag name holds.
        return std::all_of(condition.param.begin(), condition.param.end(), [](const std::string& tag) {
            return tag.empty() || GamePlayManager::Instance->isFlag(tag);
        });
    default: return true;
    }
}

} // namespace

const std::array<std::string_view, GPCondition::CN_IsFlag + 1> GPCondition::conditionTextCodes = {
    "none", "objInSlot", "objInRepo", "collected", "isFlag"};

GPCondition::GPCondition(const XmlElement& element)
    : type(FromWordInAnyCase<ConditionType>(conditionTextCodes, element.AttributeOr("type"))),
      invers(SaysYesInAnyCase(element, "inverse")) {
    // For each number the long spelling wins over the short one. Gaps close up: param1 and param3
    // alone become entries 0 and 1.
    for (int number = 1; number <= maxParameters; ++number) {
        std::optional<std::string> value = element.Attribute(fmt::format("param{}", number));
        if (!value) value = element.Attribute(fmt::format("p{}", number));
        if (value) param.push_back(*value);
    }
}

bool GPCondition::Check() const {
    const bool asksTheBar = type == CN_InSlot || type == CN_InRepo || type == CN_Collected;
    // Without a bar the answer is false even for an inverted condition, so this test must stay
    // ahead of the inversion.
    if (asksTheBar && !RepositoryCatcher::Instance) return false;
    // Differs from invers exactly when the condition is met: a true answer with invers set gives
    // false.
    return Holds(*this) != invers;
}

std::string GPCondition::Description() const {
    std::string text = fmt::format("GPCondition {}\"{}\"", invers ? "NOT " : "", conditionTextCodes.at(type));
    for (const std::string& value : param)
        if (!value.empty()) text += fmt::format(", param: \"{}\"", value);
    return text;
}

} // namespace fennow
