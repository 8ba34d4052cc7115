// The Christmas gift claim panel: what it shows for each gift and state,
// the plain and video claims (each gift pays once, however the video's
// callbacks arrive), the missing video, and its layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/GameContent.h"
#include "core/EventDispatcher.h"
#include "core/EventID.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "events/christmas/DataLevelNoel.h"
#include "events/christmas/ExchangeGift.h"
#include "frontend/GiftClaimPanel.h"
#include "frontend/UiFactory.h"
#include "sdk/FakeAds.h"
#include "sdk/FakeAnalytics.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {

// Counts the claims' RecivedItem posts, as the map views hear them.
class ItemListener : public Behaviour {
 public:
  // Counts up and is not reset, so a test either compares it with an earlier reading or, as SetUp
  // makes a new listener for each test, with a plain number.
  int heard = 0;
  void Start() override {
    EventDispatcherExtension::RegisterListener(this, EventID::RecivedItem, [this](const std::any&) { ++heard; });
  }
};

// The panel is built on a canvas of its own and no scene is loaded. Tests set a gift's saved state
// first, then open it through ExchangeGift::ShowGift, because the buttons and lines follow from
// that state.
class ChristmasGift : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameContent({.pixels = false, .samples = false});
    GameObject::Create("IronsourceController")->AddComponent<IronsourceController>();
    GameObject* root = GameObject::Create("CanvasNoel");
    ui::MakeCanvas(*root);
    panel = noel::BuildGiftClaimPanel(*root);
    gifts = noel::AddExchangeGift(*root, panel);
    listener = GameObject::Create("Listener")->AddComponent<ItemListener>();
    // ItemListener subscribes in Start, so a frame has to pass before a claim's post can be
    // counted.
    w.StepFrame();
    // Tests begin with no video. Those that need one call VideoReady(true) themselves.
    VideoReady(false);
  }
  void TearDown() override { RegisterGameContent({}); }

  // Sends the availability callback and steps a frame, so that whatever listens to it has reacted
  // before the test looks.
  void VideoReady(bool on) {
    w.services.ads->DeliverRewardedAvailability(on);
    w.StepFrame();
  }
  // The panel object is reused for each gift, so the returned reference is to the same component
  // whatever the id.
  InitGiftPiece& Open(int id) {
    gifts->ShowGift(id);
    w.StepFrame();
    return *panel->GetComponent<InitGiftPiece>();
  }
  // Searches the panel's children, then their children. A name that is not found counts as not
  // shown, so a false result alone does not tell a hidden part from an absent one. An active part
  // under a hidden panel is not shown either.
  bool Shown(const char* name) {
    Transform* t = panel->transform()->Find(name);
    if (!t) {
      for (Transform* c : panel->transform()->children())
        if (Transform* f = c->Find(name)) t = f;
    }
    return t && t->gameObject()->activeInHierarchy();
  }
  std::string TextOf(const Ref<Text>& t) { return t.get()->text; }
  // A snapshot of the balances. Tests compare two of them, so the starting amounts do not matter.
  // The flag of GetTotalItem picks the kind: false for mushrooms, true for bombs.
  struct Wallet {
    int coins, mush, bombs;
  };
  static Wallet Now() { return {GameData::GetCoin(), GameData::GetTotalItem(false), GameData::GetTotalItem(true)}; }
  std::vector<sdk::FakeAnalytics::Event> Earned() const {
    return w.services.analytics->EventsNamed("earn_virtual_currency");
  }
  // Gives string and int64 values as text. Another type, or a name the event lacks, gives
  // "<missing>", which fails the comparison instead of throwing.
  static std::string Param(const sdk::FakeAnalytics::Event& e, std::string_view name) {
    for (const sdk::Param& p : e.params)
      if (p.name == name) {
        if (auto* s = std::get_if<std::string>(&p.value)) return *s;
        if (auto* i = std::get_if<int64_t>(&p.value)) return std::to_string(*i);
      }
    return "<missing>";
  }

  engine::testing::TestWorld w;
  GameObject* panel = nullptr;
  ExchangeGift* gifts = nullptr;
  ItemListener* listener = nullptr;
};

TEST_F(ChristmasGift, EachClaimableGiftShowsItsLinesAndPaysThemOnce) {
  struct Case {
    int id;
    int coins, mush, bombs;
    const char* name;
  } cases[] = {
      {0, 500, 0, 0, "gift_candy"}, {1, 800, 1, 0, "gift_sock"},   {2, 1000, 1, 1, "gift_bell"},
      {3, 1500, 2, 1, "gift_star"}, {4, 2000, 2, 2, "gift_pine"}, {5, 3000, 3, 3, "gift_santa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // State 0 is open to claim. A paid claim turns it into 1, which is checked below.
    DataLevelNoel::SetItemRecived(c.id, 0);
    InitGiftPiece& p = Open(c.id);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Shown("ImgCoins"));
    // A line with nothing to pay is hidden: gift 0 shows coins alone, gift 1 adds the mushroom,
    // and gift 2 is the first with all three.
    EXPECT_EQ(Shown("ImgMush"), c.mush > 0);
    EXPECT_EQ(Shown("ImgBomb"), c.bombs > 0);
    EXPECT_EQ(TextOf(p.txtTotalCoins), "+" + std::to_string(c.coins));
    // The last gift swaps the ordinary picture for its own, so exactly one of the two images is
    // visible.
    EXPECT_EQ(Shown("ImgSantaClaus"), c.id == 5);
    EXPECT_EQ(Shown("ImgReward"), c.id != 5);
    EXPECT_TRUE(Shown("BtnClaimNoelGift") && Shown("BtnClaimNoelGiftx2"));
    EXPECT_FALSE(Shown("BtnClosePanelGiftNoel") || Shown("TxtIntro"));

    const Wallet before = Now();
    const int heard = listener->heard;
    // Without this, Earned() would also return the events of the gifts claimed earlier in the
    // loop, and the size check would fail from the second gift on.
    w.services.analytics->ClearRecords();
    ASSERT_TRUE(w.Tap("BtnClaimNoelGift"));
    // The method is called directly because the first tap has already closed the panel. The claim
    // itself must refuse: gift 3 has to add 1500 coins, not 3000, and post once.
    p.Claim();  // a second tap in the same frame
    const Wallet after = Now();
    EXPECT_EQ(after.coins - before.coins, c.coins);
    EXPECT_EQ(after.mush - before.mush, c.mush);
    EXPECT_EQ(after.bombs - before.bombs, c.bombs);
    EXPECT_EQ(DataLevelNoel::GetItemRecived(c.id), 1);
    EXPECT_EQ(listener->heard - heard, 1);
    EXPECT_FALSE(panel->activeSelf());
    auto e = Earned();
    // Mushrooms and bombs add no event of this name, so even gift 5 with its three rewards leaves
    // one.
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(Param(e[0], "value"), std::to_string(c.coins));
    EXPECT_EQ(Param(e[0], "source"), "xmas_gift");
    EXPECT_EQ(Param(e[0], "source_item"), c.name);
    EXPECT_EQ(Param(e[0], "level"), "0");
  }
}

TEST_F(ChristmasGift, ALockedOrClaimedGiftOffersOnlyTheCloseButtonAndPaysNothing) {
  // -1 is the locked state and 1 the claimed one. Both must behave alike here.
  for (int state : {-1, 1}) {
    SCOPED_TRACE(state);
    DataLevelNoel::SetItemRecived(3, state);
    InitGiftPiece& p = Open(3);
    EXPECT_FALSE(Shown("BtnClaimNoelGift") || Shown("BtnClaimNoelGiftx2"));
    EXPECT_TRUE(Shown("BtnClosePanelGiftNoel") && Shown("TxtIntro"));
    const Wallet before = Now();
    // The claim buttons are hidden, so the methods are called directly to show that they check the
    // state themselves and do not rely on the buttons.
    p.Claim();
    p.Claimx2();
    EXPECT_EQ(Now().coins, before.coins);
    EXPECT_EQ(DataLevelNoel::GetItemRecived(3), state);
    // An absolute zero works for both rounds, since neither state may post anything.
    EXPECT_EQ(listener->heard, 0);
    // Opened again so that the close button is tapped on a shown panel, whatever the refused calls
    // did to it.
    Open(3);
    ASSERT_TRUE(w.Tap("BtnClosePanelGiftNoel"));
    EXPECT_FALSE(panel->activeSelf());
  }
}

TEST_F(ChristmasGift, AnUnknownGiftOpensNothing) {
  DataLevelNoel::SetItemRecived(0, 0);
  // A valid gift is opened and hidden first. If a bad id merely brought back the last gift, the
  // panel would become active below.
  Open(0);
  panel->SetActive(false);
  // The ids just outside the valid range of 0 to 5.
  for (int id : {-1, 6}) {
    gifts->ShowGift(id);
    EXPECT_FALSE(panel->activeSelf()) << id;
  }
}

TEST_F(ChristmasGift, TheRewardsArePositionalWhateverTheirKinds) {
  // A first entry that is not coins shows no coin line but still pays as coins.
  gifts->lstDataGift[2].lstRecive = {{ExchangeGift::TypeGift::mush, 40}, {ExchangeGift::TypeGift::mush, 2}};
  DataLevelNoel::SetItemRecived(2, 0);
  InitGiftPiece& p = Open(2);
  EXPECT_FALSE(Shown("ImgCoins"));
  EXPECT_TRUE(Shown("ImgMush"));
  EXPECT_FALSE(Shown("ImgBomb")) << "a missing third entry";
  const Wallet before = Now();
  p.Claim();
  // The place in the list decides the payment: first coins, second mushrooms, third bombs. So 40
  // goes to coins although its kind is mush, mushrooms rise by 2 and not 42, and the absent third
  // entry pays nothing.
  EXPECT_EQ(Now().coins - before.coins, 40);
  EXPECT_EQ(Now().mush - before.mush, 2);
  EXPECT_EQ(Now().bombs, before.bombs);
}

TEST_F(ChristmasGift, TheVideoClaimPaysDoubleOnceAndLogsTheNameWithX2) {
  DataLevelNoel::SetItemRecived(4, 0);
  VideoReady(true);
  Open(4);
  const Wallet before = Now();
  ASSERT_TRUE(w.Tap("BtnClaimNoelGiftx2"));
  // The request is logged at the tap, before any reward arrives.
  auto ads = w.services.analytics->EventsNamed("watch_rewarded_ads");
  ASSERT_EQ(ads.size(), 1u);
  EXPECT_EQ(Param(ads[0], "has_video"), LogEventFireBase::BoolText(true));
  EXPECT_EQ(Param(ads[0], "scenarios"), InitGiftPiece::SCENARIO);
  // The tap must land for the next check to mean anything: the coins stay put because the claim is
  // refused, not because the button was out of reach.
  ASSERT_TRUE(w.Tap("BtnClaimNoelGift")) << "the button is there";
  EXPECT_EQ(Now().coins, before.coins) << "no plain claim while the video plays";
  w.services.ads->DeliverRewarded();
  w.services.ads->DeliverRewardedClosed();
  w.StepSeconds(1);
  // Twice gift 4's 2000 coins, 2 mushrooms and 2 bombs. The second that has just passed leaves
  // room for a payment that comes after the callbacks.
  EXPECT_EQ(Now().coins - before.coins, 4000);
  EXPECT_EQ(Now().mush - before.mush, 4);
  EXPECT_EQ(Now().bombs - before.bombs, 4);
  EXPECT_EQ(DataLevelNoel::GetItemRecived(4), 1);
  EXPECT_EQ(listener->heard, 1);
  EXPECT_FALSE(panel->activeSelf());
  auto e = Earned();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(Param(e[0], "value"), "4000");
  EXPECT_EQ(Param(e[0], "source_item"), "gift_pine_x2");
}

TEST_F(ChristmasGift, AVideoClosedBeforeItsRewardNeverPaysTheGiftTwice) {
  // The close comes first: the claim opens again, and the late reward finds
  // the gift claimed.
  DataLevelNoel::SetItemRecived(1, 0);
  VideoReady(true);
  InitGiftPiece& p = Open(1);
  const Wallet before = Now();
  p.ShowCallReward();
  w.services.ads->DeliverRewardedClosed();
  w.StepFrame();
  // This flag holds back the plain claim while a video plays. If closing did not release it, a
  // player who left the video early could not claim the gift at all.
  EXPECT_FALSE(p.checkClaiming);
  p.Claim();
  w.services.ads->DeliverRewarded();
  w.StepSeconds(1);
  // The plain 800 alone. Had the late reward paid too, the difference would be 800 + 1600 = 2400.
  EXPECT_EQ(Now().coins - before.coins, 800);
  EXPECT_EQ(listener->heard, 1);
  EXPECT_EQ(Earned().size(), 1u);
}

TEST_F(ChristmasGift, WithoutAVideoTheDoubleClaimIsCoveredAndThePlainClaimStays) {
  DataLevelNoel::SetItemRecived(0, 0);
  InitGiftPiece& p = Open(0);
  // The cover is not there on opening, even with no video. It comes after a tap has found none.
  EXPECT_FALSE(Shown("BtnClaimx2Fail"));
  const Wallet before = Now();
  ASSERT_TRUE(w.Tap("BtnClaimNoelGiftx2"));
  EXPECT_TRUE(Shown("BtnClaimx2Fail"));
  EXPECT_TRUE(Shown("TxtResult"));
  EXPECT_EQ(TextOf(p.txtResult), "Video is not available. Please try again");
  auto ads = w.services.analytics->EventsNamed("watch_rewarded_ads");
  ASSERT_EQ(ads.size(), 1u);
  EXPECT_EQ(Param(ads[0], "has_video"), LogEventFireBase::BoolText(false));
  EXPECT_EQ(Now().coins, before.coins);
  // Long enough for the message to disappear without any action by the player.
  w.StepSeconds(1.2f);
  EXPECT_FALSE(Shown("TxtResult"));
  VideoReady(true);
  EXPECT_FALSE(Shown("BtnClaimx2Fail")) << "a video became available";
  // The refused video must not leave a claim pending, or this tap would pay nothing.
  ASSERT_TRUE(w.Tap("BtnClaimNoelGift"));
  EXPECT_EQ(Now().coins - before.coins, 500);
}

TEST_F(ChristmasGift, TheLinesAndButtonsStayInsideTheFrameAndApart) {
  DataLevelNoel::SetItemRecived(5, 0);
  InitGiftPiece& p = Open(5);
  // Wider than any real amount, as the largest gift pays 3000 coins, so the boxes are tested with
  // room to spare.
  for (const Ref<Text>* t : {&p.txtTotalCoins, &p.txtTotalMush, &p.txtTotalBomb}) t->get()->SetText("+99999");
  w.StepFrame();
  // The same two-level search as Shown, but the name must exist because the result is used
  // unchecked. Canvas coordinates make parts with different parents comparable.
  auto rect = [&](const char* name) {
    Transform* t = panel->transform()->Find(name);
    if (!t)
      for (Transform* c : panel->transform()->children())
        if (Transform* f = c->Find(name)) t = f;
    return t->gameObject()->GetComponent<RectLayout>()->CanvasRect();
  };
  auto inside = [](const Rect& in, const Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
           in.y + in.height <= out.y + out.height;
  };
  // Touching edges count as apart: a box from 0 to 10 and one starting at 10 do not collide.
  auto apart = [](const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  };
  const Rect frame = rect("Frame");
  // Includes parts that are hidden for a claimable gift, such as TxtIntro and the close button.
  // Their rects are still laid out, so one opening covers both states.
  const char* parts[] = {"ImgSantaClaus", "ImgCoins", "ImgMush", "ImgBomb", "TxtTotalCoins", "TxtTotalMush",
                         "TxtTotalBomb", "TxtIntro", "BtnClaimNoelGift", "BtnClaimNoelGiftx2",
                         "BtnClosePanelGiftNoel", "Title"};
  for (const char* n : parts) EXPECT_TRUE(inside(rect(n), frame)) << n;
  for (const char* n : {"TxtTotalCoins", "TxtTotalMush", "TxtTotalBomb"}) {
    Transform* t = panel->transform()->Find(n);
    for (Transform* c : panel->transform()->children())
      if (Transform* f = c->Find(n)) t = f;
    Text* text = t->gameObject()->GetComponent<Text>();
    EXPECT_LE(text->preferredWidth(), rect(n).width) << n;
    EXPECT_TRUE(apart(rect(n), rect("ImgSantaClaus"))) << n;
  }
  const char* rows[] = {"ImgSantaClaus", "TxtIntro", "BtnClaimNoelGift"};
  // Comparing pointers is enough to skip a part against itself, as both loops walk the same array.
  for (const char* a : rows)
    for (const char* b : rows)
      if (a != b) {
        EXPECT_TRUE(apart(rect(a), rect(b))) << a << " / " << b;
      }
  EXPECT_TRUE(apart(rect("BtnClaimNoelGift"), rect("BtnClaimNoelGiftx2")));
  EXPECT_TRUE(SpriteLibrary::Has("noel_gift") && SpriteLibrary::Has("noel_santa"));
}

}  // namespace
