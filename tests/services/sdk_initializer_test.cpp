/*
 * Runs the startup code against fake outside services and checks what it starts, when it starts it
 * and what it saves. The fakes hold their answers until a test releases them, and the answers are
 * acted on only when the main-thread queue is pumped, so each test sets the order itself: create
 * the object, complete the check, pump. A second group covers push messaging, where a delivered
 * token leads to a topic subscription for the current timezone offset, and the offset is saved
 * once that has succeeded. Tests that loop over a table call SetUp again in each row, so that no
 * counts or saved values carry over.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/FakeClock.h"
#include "engine/clock/ScopedTimeZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "services/LocalPushManager.h"
#include "services/PushNotication.h"
#include "tests/services/services_test_support.h"

namespace {

using services_testing::ServicesTest;
using sdk::DependencyStatus;
using Call = sdk::FakePush::Call;
using Kind = sdk::FakePush::Call::Kind;

class SDKInitializerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Pins the date to noon UTC on 1 July 2030, so results that depend on summer time do not
    // change with the day the tests run. It comes after the base SetUp, which resets the engine.
    engine::Clocks::SetTamperResistant(
        std::make_shared<engine::FakeClock>(engine::DateTime(2030, 7, 1, 12, 0, 0, engine::DateTimeKind::Utc)));
  }

  // A run after the first: the first-open time was saved by an earlier run.
  static void MakeLaterRun() {
    // The saved time lies six months before the fixture's clock. The flag is cleared last, so the
    // time counts as one that this run did not write.
    GameData::SetFirstOpenTime(engine::DateTime(2030, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    GameData::firstOpenWrittenThisRun = false;
  }

  // The dependency check has been requested by the time this returns, as checkCalls confirms in
  // the first test. Its answer waits for one of the fake's Complete calls.
  static SDKInitializer* CreateInitializer() {
    return engine::GameObject::Create("SDKInitializer")->AddComponent<SDKInitializer>();
  }

  // Push started, then one token delivered and its subscription answered.
  void DeliverToken(const std::string& token) {
    // InitFirebaseMessaging must have run first, because without a token handler a token leads to
    // no subscription. Several pumps follow because one answer can lead to the next request.
    fakes.push->DeliverToken(token);
    PumpAll();
  }
};

TEST_F(SDKInitializerTest, AnyDependencyStatusStillStartsPushAndRemoteSettingsOnTheMainThread) {
  const DependencyStatus statuses[] = {
      DependencyStatus::Available,          DependencyStatus::UnavailableDisabled,
      DependencyStatus::UnavailableInvalid, DependencyStatus::UnavailableMissing,
      DependencyStatus::UnavailableUpdaterequired, DependencyStatus::UnavailableOther,
  };
  for (DependencyStatus status : statuses) {
    SCOPED_TRACE(std::string(sdk::DependencyStatusName(status)));
    // The framework has already called SetUp once before the body. Calling it again gives this row
    // new fakes; with shared ones startCalls would read 2 in the second row.
    SetUp();
    MakeLaterRun();
    fakes.appFramework->status = status;
    engine::Ref<SDKInitializer> init(CreateInitializer());
    ASSERT_EQ(fakes.appFramework->checkCalls, 1);

    // Pumping with the check still open shows that the start hangs on the answer and not merely on
    // the queue being run.
    PumpAll();
    EXPECT_TRUE(fakes.remoteSettings->fetchCalls.empty()) << "nothing starts before the check answers";

    fakes.appFramework->CompleteOnWorkerThread();
    EXPECT_TRUE(fakes.remoteSettings->fetchCalls.empty()) << "the worker thread must not go on by itself";
    EXPECT_EQ(fakes.push->startCalls, 0);
    EXPECT_FALSE(init->isFirebaseInitialized);

    // One pump, not PumpAll: push and remote settings must both start within the same delivery.
    sdk::MainThread::Pump();
    EXPECT_EQ(fakes.push->startCalls, 1);
    EXPECT_EQ(fakes.push->tokenHandlerSets, 1);
    EXPECT_EQ(fakes.remoteSettings->defaultsCalls.size(), 1u);
    EXPECT_EQ(fakes.remoteSettings->fetchCalls.size(), 1u);
    EXPECT_TRUE(init->isFirebaseInitialized);
    EXPECT_TRUE(SDKInitializer::isFirebaseFCMInitialized);
    const bool available = status == DependencyStatus::Available;
    // Only Available yields an app. Every other row logs exactly one error naming the status, yet
    // the services above have started all the same.
    EXPECT_EQ(init->app != nullptr, available);
    EXPECT_EQ(engine::Log::ErrorCount(), available ? 0 : 1);
    if (!available) {
      EXPECT_NE(engine::Log::LastError().find(sdk::DependencyStatusName(status)), std::string::npos);
    }
  }
}

TEST_F(SDKInitializerTest, AContinuationAnsweredOnTheCallersThreadStillWaitsForThePump) {
  MakeLaterRun();
  CreateInitializer();
  // Here the answer comes on the test's own thread, which is also the main thread, so the
  // continuation could run on the spot. The checks before the pump require that it is queued all
  // the same.
  fakes.appFramework->CompleteInline();
  EXPECT_EQ(fakes.push->startCalls, 0);
  EXPECT_TRUE(fakes.remoteSettings->fetchCalls.empty());
  sdk::MainThread::Pump();
  EXPECT_EQ(fakes.push->startCalls, 1);
  EXPECT_EQ(fakes.remoteSettings->fetchCalls.size(), 1u);
}

TEST_F(SDKInitializerTest, ServicesStartEvenWhenTheObjectIsGoneBeforeTheCheckAnswers) {
  MakeLaterRun();
  SDKInitializer* init = CreateInitializer();
  engine::Destroy(init->gameObject());
  // Lets the destruction take effect before the check answers. The init pointer must not be used
  // from here on; the continuation has to manage without the object.
  engine::World::Current().Frame(1 / 60.f);
  fakes.appFramework->CompleteOnWorkerThread();
  PumpAll();
  EXPECT_EQ(fakes.push->startCalls, 1);
  EXPECT_EQ(fakes.remoteSettings->fetchCalls.size(), 1u);
}

TEST_F(SDKInitializerTest, FirstRunStartsPushOnlyWhenAskedAndOnlyOnce) {
  // MakeLaterRun is left out on purpose. This guards the premise: if the store already held a
  // first-open time, the checks for push staying off would test the wrong path.
  ASSERT_TRUE(GameData::IsFirstTime());
  CreateInitializer();
  fakes.appFramework->CompleteOnWorkerThread();
  PumpAll();
  EXPECT_EQ(fakes.remoteSettings->fetchCalls.size(), 1u);
  EXPECT_EQ(fakes.push->startCalls, 0);
  EXPECT_FALSE(fakes.push->HasTokenHandler());
  // Push has no token handler yet, so this token must vanish without a subscription.
  fakes.push->DeliverToken("t");
  PumpAll();
  EXPECT_TRUE(fakes.push->calls.empty()) << "no subscription before the first level is won";

  // The level-complete panel asks later; a second call changes nothing.
  SDKInitializer::InitFirebaseMessaging();
  SDKInitializer::InitFirebaseMessaging();
  // Each counter stays at 1 after two calls, so neither the start nor the two handlers were set up
  // twice.
  EXPECT_EQ(fakes.push->startCalls, 1);
  EXPECT_EQ(fakes.push->tokenHandlerSets, 1);
  EXPECT_EQ(fakes.push->messageHandlerSets, 1);
}

TEST_F(SDKInitializerTest, SocialSdkIsActivatedOrInitialisedAndHidesTheGame) {
  struct Case {
    const char* name;
    bool alreadyInitialized;
    bool initSucceeds;
    int expectedInits;
    int expectedActivations;
  };
  // Activation depends on the SDK being ready, not on who made it so: an SDK that is already
  // initialised is activated with 0 init calls, a successful init gives 1 and 1, and a failed one
  // gives 1 init and 0 activations.
  const Case cases[] = {
      {"already initialised", true, true, 0, 1},
      {"initialises", false, true, 1, 1},
      {"fails to initialise", false, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fakes.social->initialized = c.alreadyInitialized;
    fakes.social->initSucceeds = c.initSucceeds;
    CreateInitializer();
    PumpAll();
    EXPECT_EQ(fakes.social->initCalls, c.expectedInits);
    EXPECT_EQ(fakes.social->activateAppCalls, c.expectedActivations);
    // The pause checks cover the rows that called init, including the one where init fails.
    if (c.expectedInits == 0) continue;
    // The argument tells whether the game is visible: false must freeze time at scale 0, and true
    // must bring it back to 1.
    fakes.social->ShowOwnScreen(false);
    PumpAll();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    fakes.social->ShowOwnScreen(true);
    PumpAll();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
  }
}

TEST_F(SDKInitializerTest, SurvivesASceneLoad) {
  engine::SceneManager::Register("svcBoot", [] { engine::GameObject::Create("SDK")->AddComponent<SDKInitializer>(); });
  engine::SceneManager::Register("svcNext", [] { engine::GameObject::Create("Other"); });
  engine::SceneManager::LoadScene("svcBoot");
  // The load needs a frame before its objects can be looked up. The assertion then proves the
  // object existed, so the last check cannot be met by one that was never made.
  engine::World::Current().Frame(1 / 60.f);
  ASSERT_NE(engine::FindObjectOfType<SDKInitializer>(), nullptr);
  engine::SceneManager::LoadScene("svcNext");
  // Two frames leave room for the scene change and for removals that follow it. Looking too early
  // could find the object merely because the old scene had not been cleared yet.
  engine::World::Current().Frame(1 / 60.f);
  engine::World::Current().Frame(1 / 60.f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "svcNext");
  EXPECT_NE(engine::FindObjectOfType<SDKInitializer>(), nullptr);
}

TEST_F(SDKInitializerTest, TopicFollowsTheWholeHourOffsetOnTheTamperResistantClock) {
  struct Case {
    const char* zone;
    engine::DateTime tamperNow;
    int offset;
    const char* topic;
  };
  const engine::DateTime july(2030, 7, 1, 12, 0, 0, engine::DateTimeKind::Utc);
  const engine::DateTime january(2030, 1, 15, 12, 0, 0, engine::DateTimeKind::Utc);
  // These are POSIX zone strings, whose sign is reversed: "IST-5:30" lies east of UTC. Part hours
  // are cut towards zero, not rounded down, so +5:30 and +5:45 both give 5, -3:30 gives -3 and
  // -9:30 gives -9. The topic is "timezone_utc" followed by that number, with a minus sign but no
  // plus.
  const Case cases[] = {
      {"IST-5:30", july, 5, "timezone_utc5"},
      {"<-0330>3:30", july, -3, "timezone_utc-3"},
      {"UTC0", july, 0, "timezone_utc0"},
      {"<+07>-7", july, 7, "timezone_utc7"},
      {"<+0545>-5:45", july, 5, "timezone_utc5"},
      {"<-0930>9:30", july, -9, "timezone_utc-9"},
      // Summer time counts by the tamper-resistant clock's date, not the device's.
      {"EST5EDT,M3.2.0,M11.1.0", july, -4, "timezone_utc-4"},
      {"EST5EDT,M3.2.0,M11.1.0", january, -5, "timezone_utc-5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    SetUp();
    engine::ScopedTimeZone zone(c.zone);
    engine::Clocks::SetTamperResistant(std::make_shared<engine::FakeClock>(c.tamperNow));
    // The device clock gets the opposite season. In the July row for EST5EDT, code that read the
    // device clock would see January and return -5 where -4 is expected.
    engine::Clocks::SetDevice(std::make_shared<engine::FakeClock>(c.tamperNow == july ? january : july));
    EXPECT_EQ(SDKInitializer::CurrentTimezoneOffsetHours(), c.offset);

    SDKInitializer::InitFirebaseMessaging();
    DeliverToken("token-a");
    // One token has three effects: a subscription to the topic, the offset saved after the answer,
    // and the token stored as not yet reported.
    EXPECT_EQ(fakes.push->calls, (std::vector<Call>{{Kind::Subscribe, c.topic}}));
    EXPECT_EQ(GameData::GetCurrentTimezoneOffset(), c.offset);
    EXPECT_EQ(GameData::GetFcmToken(), "token-a");
    EXPECT_FALSE(GameData::GetFcmTokenReported());
  }
}

TEST_F(SDKInitializerTest, SameOffsetSubscribesOnceAndAChangeMovesTheTopic) {
  SDKInitializer::InitFirebaseMessaging();
  {
    engine::ScopedTimeZone zone("<+07>-7");
    // Two tokens in the same pump, before the first answer is in.
    fakes.push->DeliverToken("a");
    // The offset is saved only after an answer, so it cannot yet hold back this second token. The
    // single Subscribe expected below means that a request still under way must count too.
    fakes.push->DeliverToken("b");
    PumpAll();
    // By now the first answer is in and 7 is saved, so these two tokens find nothing to change.
    DeliverToken("c");
    DeliverToken("d");
  }
  EXPECT_EQ(fakes.push->calls, (std::vector<Call>{{Kind::Subscribe, "timezone_utc7"}}));
  {
    engine::ScopedTimeZone zone("<+08>-8");
    DeliverToken("e");
  }
  // Moving from 7 to 8 leaves the old topic before joining the new one, so that the device does
  // not end up in two timezone topics.
  EXPECT_EQ(fakes.push->calls, (std::vector<Call>{{Kind::Subscribe, "timezone_utc7"},
                                                 {Kind::Unsubscribe, "timezone_utc7"},
                                                 {Kind::Subscribe, "timezone_utc8"}}));
  EXPECT_EQ(fakes.push->SubscribedTopics(), (std::vector<std::string>{"timezone_utc8"}));
  EXPECT_EQ(GameData::GetCurrentTimezoneOffset(), 8);
  EXPECT_EQ(GameData::GetFcmToken(), "e");
}

TEST_F(SDKInitializerTest, AFailedSubscribeIsTriedAgainAtTheNextToken) {
  struct Case {
    const char* name;
    int savedOffset;  // before the failure
    std::vector<Call> expected;
  };
  // A failed move keeps the old offset. With 3 saved, the first try leaves utc3 and fails to join
  // utc7; 3 is still saved, so the next token repeats both steps, which makes four calls.
  const Case cases[] = {
      {"first subscription", SDKInitializer::NO_TIMEZONE_OFFSET,
       {{Kind::Subscribe, "timezone_utc7"}, {Kind::Subscribe, "timezone_utc7"}}},
      {"moving from another offset", 3,
       {{Kind::Unsubscribe, "timezone_utc3"},
        {Kind::Subscribe, "timezone_utc7"},
        {Kind::Unsubscribe, "timezone_utc3"},
        {Kind::Subscribe, "timezone_utc7"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    engine::ScopedTimeZone zone("<+07>-7");
    GameData::SetCurrentTimezoneOffset(c.savedOffset);
    SDKInitializer::InitFirebaseMessaging();

    // Only joining utc7 fails. In the second row the unsubscribe from utc3 still goes through.
    fakes.push->failingTopics.insert("timezone_utc7");
    DeliverToken("a");
    EXPECT_EQ(GameData::GetCurrentTimezoneOffset(), c.savedOffset) << "a failed subscription is not saved";

    fakes.push->failingTopics.clear();
    // The same token is sent again on purpose: the retry must depend on the saved offset and not
    // on the token being new.
    DeliverToken("a");
    EXPECT_EQ(fakes.push->calls, c.expected);
    EXPECT_EQ(GameData::GetCurrentTimezoneOffset(), 7);
    EXPECT_EQ(fakes.push->SubscribedTopics(), (std::vector<std::string>{"timezone_utc7"}));
  }
}

TEST_F(SDKInitializerTest, TokenIsSavedWhenNewOrNotYetReported) {
  struct Case {
    const char* name;
    const char* saved;
    bool reported;
    const char* incoming;
    const char* expectedToken;
    bool expectedReported;
  };
  // A changed token clears the reported flag, since the flag belonged to the old one: "old" with
  // true becomes "fresh" with false. An unchanged token leaves the flag as it was.
  const Case cases[] = {
      {"new token", "old", true, "fresh", "fresh", false},
      {"same token, reported", "same", true, "same", "same", true},
      {"same token, not reported", "same", false, "same", "same", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    GameData::SetFcmToken(c.saved);
    GameData::SetFcmTokenReported(c.reported);
    // Called directly, without push or pumps, so saving has to be finished when the call returns.
    SDKInitializer::OnTokenReceived(c.incoming);
    EXPECT_EQ(GameData::GetFcmToken(), c.expectedToken);
    EXPECT_EQ(GameData::GetFcmTokenReported(), c.expectedReported);
  }
}

TEST_F(SDKInitializerTest, LocalNotificationScheduleInMilliseconds) {
  engine::GameObject::Create("Push")->AddComponent<PushNotication>()->PushNoticationGame();
  LocalPushManager::UpdatePushConfig(1000, "Come back!", 2000, 3000);
  LocalPushManager::updateLastOpen();
  // The first entry comes from PushNoticationGame: 28800000 ms is 8 hours and 86400000 ms is 24
  // hours. The second shows that UpdatePushConfig passes its values on in order and unscaled.
  EXPECT_EQ(fakes.localNotifications->configs,
            (std::vector<sdk::LocalNotificationConfig>{{28800000, "", 28800000, 86400000},
                                                       {1000, "Come back!", 2000, 3000}}));
  EXPECT_EQ(fakes.localNotifications->lastOpenedCalls, 1);
}

}  // namespace
