/*
 * Registers the engine's own component classes in the table it is given, each under the name of
 * its class. The component headers are gathered here, while Toolkit.h only forward-declares the
 * table, so callers do not depend on the components.
 */
#include "engine/Toolkit.h"

#include "engine/assets/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/IdleMotion.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/NumberField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualCursor.h"

namespace engine {

// The strings are the names that scene files use. Changing one breaks the scenes that contain it,
// so a class may be renamed in the code while its string stays.
void AddToolkitComponents(ComponentTypes& types) {
    types.Add<Animator>("Animator");
    types.Add<AudioSource>("AudioSource");
    types.Add<Button>("Button");
    types.Add<Camera>("Camera");
    types.Add<Canvas>("Canvas");
    // ColumnLayout, RowLayout and LayoutIgnore have no header of their own name above; they come
    // in through the other layout headers.
    types.Add<ColumnLayout>("ColumnLayout");
    types.Add<GridLayout>("GridLayout");
    types.Add<Group>("Group");
    types.Add<IdleMotion>("IdleMotion");
    types.Add<Image>("Image");
    types.Add<InputModule>("InputModule");
    types.Add<LayoutIgnore>("LayoutIgnore");
    types.Add<Mask>("Mask");
    types.Add<NumberField>("NumberField");
    types.Add<Outline>("Outline");
    types.Add<ParticleEmitter>("ParticleEmitter");
    types.Add<PointerTrigger>("PointerTrigger");
    types.Add<RowLayout>("RowLayout");
    types.Add<ScrollView>("ScrollView");
    types.Add<Shadow>("Shadow");
    types.Add<Slider>("Slider");
    types.Add<Text>("Text");
    types.Add<Toggle>("Toggle");
    types.Add<VirtualCursor>("VirtualCursor");
}

} // namespace engine
