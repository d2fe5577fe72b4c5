/*
 * Checks the services behind the platform interface against two kinds of platform. The scripted
 * platform and the offline consent hand over their answers when pumped, so a test can look at the
 * state before and after an answer arrives. The desktop platform keeps its state in a save folder;
 * the fixture gives the same folder to each platform it starts, so a second start in a test sees
 * what the first one left behind. The crash test goes further and ends a whole process before
 * reading the folder.
 */
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "tests/support/Await.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const ConsentParameters inEurope = {.debugGeography = DebugGeography::Eea};

TEST(Services, AnswersComeOnlyInAPumpAndCanBeHeld) {
    Platform platform = MakeScriptedPlatform();
    As<ScriptedRemoteConfig>(platform.remoteConfig).served = {{"hint", "12"}};
    // Holding applies to the remote configuration alone. After the first pump the review flow has
    // its result, though a failed one, while the fetch is still open and "hint" still reads as
    // empty.
    platform.remoteConfig->HoldAnswers(true);
    const auto fetch = platform.remoteConfig->Fetch({}, {});
    const auto review = platform.storeReview->RequestFlow();
    EXPECT_FALSE(review->IsDone());

    platform.Pump();
    EXPECT_FALSE(review->Result().Ok());
    EXPECT_FALSE(fetch->IsDone());
    EXPECT_EQ(platform.remoteConfig->GetString("hint"), "");

    platform.remoteConfig->HoldAnswers(false);
    platform.Pump();
    EXPECT_EQ(fetch->Result(), ConfigOrigin::Remote);
    EXPECT_EQ(platform.remoteConfig->GetString("hint"), "12");
}

TEST(Services, OnlyWebAndStoreAddressesAreOpened) {
    const CapturedLog log;
    ScriptedOpener opener;
    for (const char* address : {"HTTPS://games.example/?a=1&b=2", "market://details?id=a", "", "--help", "/bin/sh",
                                "file:///etc/passwd", "javascript:alert(1)//https://", "https://a.example/ --new\n"}) {
        opener.Open(address);
    }
    EXPECT_THAT(opener.opened, ElementsAre("HTTPS://games.example/?a=1&b=2", "market://details?id=a"));
}

TEST(Services, DatesHaveOneTextForm) {
    const DateTime leapDay = TryParseDate("2024-02-29T23:59:58Z").value();
    // 1'709'251'200 is midnight at the start of 1 March 2024, and the parsed time lies two seconds
    // before it.
    EXPECT_EQ(leapDay.seconds, 1'709'251'198);
    EXPECT_EQ(FormatDate(leapDay.AddDays(1)), "2024-03-01T23:59:58Z");
    // 2023 had no 29 February, so the day is checked against the calendar. The last text is a
    // valid date with one character too many, so the whole text has to match.
    for (const char* text : {"", "29/02/2024 23:59:58", "2023-02-29T00:00:00Z", "2024-02-29T23:59:58Z!"}) {
        EXPECT_FALSE(TryParseDate(text)) << text;
    }
}

TEST(Services, ConsentIsAskedOnceAndOnlyWhereNeeded) {
    std::function<void(bool)> answer;
    // The form stores the callback it is given instead of answering, so the test decides when the
    // player makes a choice. Until line by line calls to answer follow, the form stays open.
    OfflineConsent consent({}, [&answer](const auto& given) { answer = given; });
    EXPECT_FALSE(consent.CanRequestAds());
    Await(consent, consent.Update({}));
    EXPECT_TRUE(consent.CanRequestAds() && !consent.IsPrivacyOptionsRequired());

    // The same consent object now learns that it is in a region that needs a form. That takes back
    // the permission to request ads until the form is answered.
    Await(consent, consent.Update(inEurope));
    const auto form = consent.ShowFormIfRequired();
    consent.Pump();
    EXPECT_FALSE(form->IsDone() || consent.CanRequestAds());
    answer(false);
    EXPECT_TRUE(Await(consent, form).Ok());

    // A second update in the same region must keep the refusal. The form call then finishes
    // without showing anything, so formsShown stays at 1.
    Await(consent, consent.Update(inEurope));
    Await(consent, consent.ShowFormIfRequired());
    EXPECT_EQ(consent.formsShown, 1);
    EXPECT_TRUE(!consent.CanRequestAds() && consent.IsPrivacyOptionsRequired());

    consent.ShowPrivacyOptionsForm();
    // The new choice replaces the earlier refusal at once, without another pump.
    answer(true);
    EXPECT_TRUE(consent.CanRequestAds());
    consent.Reset();
    EXPECT_FALSE(consent.CanRequestAds() || consent.IsPrivacyOptionsRequired());
}

class Desktop : public testing::Test {
protected:
    // Each call uses the same save folder, so platforms started one after the other in a test
    // behave like successive runs of one installation.
    Platform Start() const { return MakeDesktopPlatform({.saveDir = folder / "save", .sound = false}); }

    // As a member of the fixture it outlives the platforms that the test bodies create in it.
    TemporaryFolder folder;
};

TEST_F(Desktop, ServicesRememberTheLastRun) {
    std::string identifier;
    int kept = 0;
    int cancelled = 0;
    {
        // The inner block ends the first run: this platform is destroyed before the second one
        // starts on the same folder.
        Platform platform = Start();
        identifier = platform.device->Identifier();
        // This form agrees as soon as it is shown, so the call that shows it below needs no
        // waiting.
        platform.consent->SetForm([](const auto& answer) { answer(true); });
        Await(platform, platform.consent->Update(inEurope));
        platform.consent->ShowFormIfRequired();
        kept = platform.notifications->Send({.text = "Come back"}, "reminders");
        cancelled = platform.notifications->Send({}, "reminders");
        platform.notifications->Cancel(cancelled);
        // Nobody waits for this write, so it has to be finished by the time the platform is gone.
        // The second run reads the path without its leading slash and must find the same file.
        platform.files->Write("/data/Images/cat", "picture");
    }
    Platform platform = Start();
    EXPECT_THAT(platform.device->Identifier(), AllOf(identifier, testing::MatchesRegex("[0-9a-f]{32}")));
    EXPECT_TRUE(platform.consent->CanRequestAds());
    EXPECT_EQ(As<OfflineNotifications>(platform.notifications).Schedule().at(kept).notification.text, "Come back");
    EXPECT_FALSE(platform.notifications->IsScheduled(cancelled));
    // The number of a cancelled notification is not given out again, even after a restart.
    EXPECT_GT(platform.notifications->Send({}, "reminders"), cancelled);
    EXPECT_EQ(Await(platform, platform.files->Read("data/Images/cat")).bytes, "picture");
}

TEST_F(Desktop, FilesStayInTheFolderAndTellAbsenceFromFailure) {
    Platform platform = Start();
    Files& files = *platform.files;
    // Seen from the save folder, "data/../.." is the temporary folder itself, so an escaped file
    // would appear there, which is where the next line looks.
    EXPECT_FALSE(Await(files, files.Write("/data/../../escaped", "x")).Ok());
    EXPECT_FALSE(folder.Read("escaped"));

    files.Write("data/cat", "x");
    // "data/cat" is a file by now, so nothing can be created beneath it.
    EXPECT_FALSE(Await(files, files.Write("data/cat/kitten", "x")).Ok());
    EXPECT_NE(Await(files, files.Read("data")).error, "");
    // Reading a folder is a failure and has an error text. A missing file is an ordinary answer:
    // no bytes and no error.
    const FileContents absent = Await(files, files.Read("data/dog"));
    EXPECT_TRUE(!absent.bytes && absent.error.empty());
}

TEST_F(Desktop, ACrashLeavesAReport) {
    // Runs in the child process that EXPECT_EXIT starts. abort() runs no destructors, so the
    // report has to be written during the crash itself and not when the platform is closed. The
    // parent then reads it from the shared folder.
    const auto crash = [this] {
        const Platform platform = Start();
        for (int step = 0; step < 1000; ++step) platform.crashReports->LeaveBreadcrumb("step " + std::to_string(step));
        platform.crashReports->SetMetadata("GameStats", {{"scene", "Study"}});
        platform.analytics->SetCustomKey("route", "7");
        std::abort();
    };
    // The last argument is matched against the error output of the child, so the name of the
    // report has to be printed there.
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "crash-report.txt");
    // Old breadcrumbs give way to new ones. "step 0" can match just the first of them, since "step
    // 10" or "step 100" does not contain that text.
    EXPECT_THAT(
        folder.Read("save/crash-report.txt").value_or(""),
        AllOf(HasSubstr("step 999"), Not(HasSubstr("step 0")), HasSubstr("scene = Study"), HasSubstr("route = 7")));
}

} // namespace
} // namespace engine
