#pragma once

#include "engine/Puppeteer.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

/// A test that works an engine. Files written to `files` lie over the shipped resources.
/// It fails when an error was logged that the test did not take.
template <class Hands>
class PlayedTest : public testing::Test, public Hands {
protected:
    PlayedTest() { this->options.resourceFolders = {files.Path(), FENNOW_BUILD_DIR "/resources"}; }
    ~PlayedTest() override { this->SwitchOff(); }

    void TearDown() override { EXPECT_THAT(this->errors, testing::IsEmpty()); }
    std::vector<std::string> TakeErrors() { return std::exchange(this->errors, {}); }

    TemporaryFolder files;
};

/// The engine alone, on a screen of 1280 by 720 at 60 frames a second.
class EngineTest : public PlayedTest<engine::Puppeteer> {
protected:
    EngineTest() { SwitchOn(); }

    /// Loads a scene of these objects; no frame has run yet.
    bool Load(const std::string& objects) {
        files.Write("Scenes/Test.xml", "<scene>" + objects + "</scene>");
        return Running().Start("Test");
    }

    /// The same, on a canvas whose units are pixels, after its first frame.
    void Show(const std::string& objects) {
        ASSERT_TRUE(Load(R"(<object name="Canvas"><Canvas/>)" + objects + "</object>"));
        Step();
    }
};
