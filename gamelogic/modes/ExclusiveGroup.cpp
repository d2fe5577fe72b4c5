/*
 * Answers which exclusive groups an item belongs to, and draws the members a group can spare. The
 * GameLogicFind queries build on GetGroup, which scans exclusiveGroups in order, except the search
 * by name.
 */
#include "gamelogic/modes/ExclusiveGroup.h"

#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/scene/Schema.h"
#include "gamelogic/modes/GameLogicFind.h"

namespace fennow {

void ExclusiveGroup::Describe(Schema<ExclusiveGroup>& schema) {
    schema.Field("Group", &ExclusiveGroup::Group);
    schema.Field("GroupItems", &ExclusiveGroup::GroupItems);
    schema.Field("SaveInactive", &ExclusiveGroup::SaveInactive);
}

void LookAlikes::Describe(Schema<LookAlikes>& schema) {
    schema.Field("Items", &LookAlikes::Items);
}

std::string ExclusiveGroup::ToString() const {
    return Group + ":" + BoolText(SaveInactive);
}

// Picks one member at random to keep and returns the others: {a, b, c} with b picked gives {a, c}.
// SaveInactive or an empty group spares nobody.
ItemList ExclusiveGroup::DrawSpareMembers() const {
    if (SaveInactive || GroupItems.empty()) return {};
    ItemList spare = GroupItems;
    RemoveItem(spare, Dice().Pick(GroupItems));
    return spare;
}

bool GameLogicFind::IsInGroup(const Ref<Object>& item) const {
    return !GetGroup(item).empty();
}

// An item may be in several groups. The pointers lead into exclusiveGroups, so they must not be
// kept across a change to that list.
std::vector<const ExclusiveGroup*> GameLogicFind::GetGroup(const Ref<Object>& item) const {
    std::vector<const ExclusiveGroup*> groups;
    for (const ExclusiveGroup& group : exclusiveGroups)
        if (Holds(group.GroupItems, item)) groups.push_back(&group);
    return groups;
}

// The item itself counts as well, if the list already holds it.
bool GameLogicFind::ListContainsAnotherGroupItem(const ItemList& list, const Ref<Object>& item) const {
    return std::ranges::any_of(GetGroup(item), [&list](const ExclusiveGroup* group) {
        return std::ranges::find_first_of(list, group->GroupItems) != list.end();
    });
}

bool GameLogicFind::SaveInactiveInGroup(const Ref<Object>& item) const {
    const auto groups = GetGroup(item);
    // With several groups, the first in list order decides.
    return !groups.empty() && groups.front()->SaveInactive;
}

const ExclusiveGroup* GameLogicFind::GetExclusiveGroupByName(const std::string& name) const {
    const auto group = std::ranges::find(exclusiveGroups, name, &ExclusiveGroup::Group);
    // Null for an unknown name; among equal names the first wins.
    return group == exclusiveGroups.end() ? nullptr : &*group;
}

} // namespace fennow
