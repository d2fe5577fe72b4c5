#pragma once

#include "core/GameSettings.h"
#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"

namespace fennow {

/// A scene slot: a place in the level picture into which a key from the inventory bar is put.
class PlaceKeysController final : public Component, public PointerListener {
public:
    /// The slot that the pointer last entered, tapped or left.
    static inline Ref<PlaceKeysController> Instance;

    static void Describe(Schema<PlaceKeysController>& schema);

    void ClickSlot();
    bool IsActiveSlot() const { return type == GameSettings::ItemType::active; }
    bool WaitsFor(const std::string& repoID) const;
    bool Accepts(const std::string& repoID) const;

    bool Takes(PointerAction action) const override;
    void OnPointer(const PointerEvent& event) override;

    GameSettings::ItemType type = GameSettings::ItemType::passive;
    Ref<Object> keyAtThePlace;
    /// The keys that complete the slot.
    std::vector<std::string> waitID;
    /// The keys that it takes at all; those that it waits for unless the scene says otherwise.
    std::vector<std::string> acceptID;

private:
    void OnCreate() override;

    void TakeOverPointer();
    void Enter();
    Routine Leave();
    void CheckItem() const;

    Ref<ScrollView> MainScroll;
};

} // namespace fennow
