#include "engine/Toolkit.h"

#include "engine/assets/AudioSource.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shadow.h"

namespace engine {

void AddToolkitComponents(ComponentTypes& types) {
    types.Add<AudioSource>("AudioSource");
    types.Add<Button>("Button");
    types.Add<Camera>("Camera");
    types.Add<Canvas>("Canvas");
    types.Add<Group>("Group");
    types.Add<Image>("Image");
    types.Add<InputModule>("InputModule");
    types.Add<Mask>("Mask");
    types.Add<Outline>("Outline");
    types.Add<PointerTrigger>("PointerTrigger");
    types.Add<ScrollView>("ScrollView");
    types.Add<Shadow>("Shadow");
}

} // namespace engine
