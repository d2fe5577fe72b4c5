#pragma once

#include "core/AppController.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameTest.h"

namespace fennow {

/// The shipped application on a first scene that holds nothing but the test's own objects.
class StageTest : public GameTest {
protected:
    /// The objects lie on "DialogCanvas", whose units are pixels.
    void Stage(const std::string& objects = "") {
        files.Write("Scenes/PreMenu.xml", R"(<scene><use template="Templates/Application"/>)"
                                          R"(<object name="DialogCanvas"><Canvas/>)" +
                                              objects + "</object></scene>");
        Restart();
    }

    /// For the next start.
    void Configure(const std::string& key, const std::string& value) {
        As<ScriptedRemoteConfig>(platform.remoteConfig).served[key] = value;
    }

    ScriptedDevice& Machine() { return As<ScriptedDevice>(platform.device); }
    const std::vector<std::string>& OpenedAddresses() { return As<ScriptedOpener>(platform.opener).opened; }
    const std::deque<std::string>& Breadcrumbs() {
        return As<OfflineCrashReports>(platform.crashReports).Record().breadcrumbs;
    }

    static AppController& App() { return *AppController::Instance; }
    static Ref<Object> OnStage(const std::string& name) {
        return Named("DialogCanvas")->FindBelow(name, Hidden::Include);
    }
    static std::string TextOf(const std::string& name) { return Named(name)->GetBelow<Text>()->text; }
    /// Empty when none is open.
    static std::string CurrentDialog() {
        const Ref<Object> dialog = KeyInputManager::Instance->currentActiveDialog;
        return dialog ? dialog->Name() : "";
    }
};

} // namespace fennow
