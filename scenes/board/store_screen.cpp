// The store screen: its header with the balance, the free gift (ready, or its countdown), three
// tabs (card backs, backgrounds, faces) over one scrolling list of the six tiers, each tier
// with its items, their price tags and, above the first tier, the lock of its race points.
#include <array>
#include <memory>
#include <string>

#include "assets/art/art.h"
#include "core/core_static_move.h"
#include "engine/ui/scroll_view.h"
#include "progression/records_art.h"
#include "progression/store_items.h"
#include "scenes/board/coins_ui.h"
#include "scenes/board/core_canvas.h"
#include "table/game_manager_script.h"

namespace {

using coins_ui::kText;

const engine::Color kPanel = engine::Color::rgb(16, 58, 36, 255);
const engine::Color kTierBand = engine::Color::rgb(255, 255, 255, 18);
const engine::Color kTab = engine::Color::rgb(24, 96, 60, 255);
const engine::Color kTabChosen = engine::Color::rgb(214, 164, 52, 255);
const engine::Color kLockShade = engine::Color::rgb(8, 20, 14, 170);

// Longer translations shrink to fit.
const ui::TextStyle kTierName{
    .size = 34, .color = coins_ui::kGold, .weight = engine::FontStyle::Bold, .wrap = false, .shrink = true};
const ui::TextStyle kHeading{.size = 24, .color = coins_ui::kDim, .wrap = false, .shrink = true};
const ui::TextStyle kSmall{.size = 24, .color = kText, .wrap = false, .shrink = true};

// Tier names, then the headings of decks, backgrounds and faces: four rows of the label table per tier.
constexpr int kFirstTierLabel = 106;
constexpr const char* kTierNames[store::kTiers] = {"Classic", "Bronze", "Silver", "Gold", "Sapphire", "Diamond"};
constexpr const char* kHeadings[3] = {"- Deck -", "- Background -", "- Face -"};

constexpr float kHeaderHeight = 110;
constexpr float kGiftHeight = 150;
constexpr float kTabsHeight = 112;
constexpr float kBlockTop = 80;  // a tier block's name and heading, above its items

// Sizes of the items: a card back, a background, two faces of a set side by side.
constexpr engine::Vec2 kDeckSize{150, 223};
constexpr engine::Vec2 kBackgroundSize{140, 249};
constexpr engine::Vec2 kFaceSize{210, 160};
constexpr float kTagRoom = 86;  // under an item: its price tag
constexpr float kLockTop = kBlockTop - 6;  // a lock leaves its tier's name in sight

struct TabLayout {
    engine::Vec2 block;  // one tier's block
    int columns;         // blocks side by side
    float item;          // the height of its items
};
// Decks: one tier a row of four; backgrounds and faces: three tiers a row.
constexpr TabLayout kTabLayouts[3] = {
    {{760, kBlockTop + kDeckSize.y + kTagRoom}, 1, kDeckSize.y},
    {{250, kBlockTop + kBackgroundSize.y + kTagRoom}, 3, kBackgroundSize.y},
    {{250, kBlockTop + kFaceSize.y + kTagRoom}, 3, kFaceSize.y},
};

// What the tabs switch: per tier, its block, its three headings and its three rows of items.
struct StoreTabs {
    std::array<engine::Object*, store::kTiers> blocks{};
    std::array<std::array<engine::Object*, 3>, store::kTiers> headings{}, rows{};
    std::array<engine::Object*, store::kTiers> lockSigns{};  // the padlock and the points, over the items
    std::array<engine::Image*, 3> tabFaces{};
    engine::Object* content = nullptr;
    engine::ScrollView* scroll = nullptr;
    int shown = 0;

    void Show(int tab) {
        shown = tab;
        const TabLayout& l = kTabLayouts[tab];
        for (int j = 0; j < store::kTiers; ++j) {
            const int col = j % l.columns, row = j / l.columns;
            const float x = (static_cast<float>(col) - (l.columns - 1) * 0.5f) * (l.block.x + 5);
            engine::RectTransform& r = blocks[j]->rect;
            r.anchored_position = {x, -14 - static_cast<float>(row) * (l.block.y + 14)};
            r.size_delta = l.block;
            for (int t = 0; t < 3; ++t) {
                headings[j][t]->set_active(t == tab);
                rows[j][t]->set_active(t == tab);
            }
            if (lockSigns[j]) lockSigns[j]->rect.anchored_position.y = -(kBlockTop + l.item / 2 - kLockTop);
        }
        const int rowsShown = (store::kTiers + l.columns - 1) / l.columns;
        content->rect.size_delta.y = 14 + static_cast<float>(rowsShown) * (l.block.y + 14);
        content->rect.anchored_position.y = 0;
        for (int t = 0; t < 3; ++t) tabFaces[t]->color = t == tab ? kTabChosen : kTab;
        scroll->clamp();
    }
};

// An item's picture button; the store wires it.
engine::Button* ItemButton(engine::World& w, engine::Object* row, const std::string& name, engine::Vec2 at,
                           engine::Vec2 size) {
    engine::Object* o = ui::Rect(w, row, name, {0.5f, 1}, at, size);
    auto* img = ui::Fill(o, {}, true);
    img->preserve_aspect = true;
    return ui::ButtonOn(o, img, nullptr);
}

// The tag under an item not yet owned: "Buy" over a coin and the price.
engine::Object* PriceTag(engine::World& w, engine::Object* button) {
    engine::Object* tag = ui::Rect(w, button, "PriceTag", {0.5f, 0}, {0, -44}, {150, 72});
    ui::Picture(tag, store_art::kTag);
    ui::Label(w, tag, "Buy", {0.5f, 0.5f}, {0, 17}, {140, 30}, "Buy", ui::kNoLabel,
              {.size = 22, .color = coins_ui::kDim, .wrap = false, .shrink = true});
    // The store writes the price into the text named "Price".
    coins_ui::CoinAmount(w, tag, "PriceRow", {0.5f, 0.5f}, {0, -13}, 120, "0",
                         {.size = 26, .color = coins_ui::kGold, .weight = engine::FontStyle::Bold, .wrap = false}, 26)
        ->object()
        .name = "Price";
    return tag;
}

// The mark on the item in use: a gold frame and a tick in its corner.
engine::Object* SelectionMark(engine::World& w, engine::Object* button) {
    engine::Object* mark = ui::Stretch(w, button, "Selected");
    mark->rect.size_delta = {12, 12};
    ui::Picture(mark, store_art::kFrame);
    engine::Object* tick = ui::Rect(w, mark, "Tick", {1, 1}, {-22, -22}, {44, 44});
    ui::Picture(tick, store_art::kCheck);
    return mark;
}

void BuildGiftArea(engine::World& w, engine::Object* panel, GameManagerScript& hub) {
    engine::Object* area = ui::Band(w, panel, "GiftArea", 1, kGiftHeight);
    area->rect.anchored_position = {0, -kHeaderHeight};
    ui::Fill(ui::Inset(w, area, "Band", {14, 8}, {-14, -8}), kTierBand);

    engine::Object* ready = ui::Stretch(w, area, "ContainerGiftBtn");
    hub.containerGiftBtn = ready;
    ui::Picture(ui::Rect(w, ready, "Gift", {0.5f, 0.5f}, {-200, 0}, {120, 120}), store_art::kGift);
    engine::Object* open = screen_parts::CaptionButton(w, ready, "OpenGiftBtn", {0.5f, 0.5f}, {90, 0}, "Open Chest", 102, nullptr, {330, 96});
    open->get_component<engine::Button>()->add_listener([&hub] { hub.OpenGiftChestBox(0); });

    engine::Object* timer = ui::Stretch(w, area, "ContainerTimerBtn");
    hub.containerTimerBtn = timer;
    ui::Picture(ui::Rect(w, timer, "Gift", {0.5f, 0.5f}, {-230, 0}, {110, 110}), store_art::kGift)->color =
        engine::Color::rgb(255, 255, 255, 110);
    ui::Label(w, timer, "UnlockedIn", {0.5f, 0.5f}, {60, 42}, {460, 36}, "Chest will be unlocked in", 103, kSmall);
    hub.giftText = ui::Label(w, timer, "GiftText", {0.5f, 0.5f}, {60, 0}, {460, 52}, "00 : 00 ", 104,
                             {.size = 44, .color = coins_ui::kGold, .weight = engine::FontStyle::Bold, .wrap = false});
    ui::Label(w, timer, "TimePlaying", {0.5f, 0.5f}, {60, -42}, {460, 30}, "(time playing)", 105,
              {.size = 22, .color = coins_ui::kDim, .wrap = false, .shrink = true});
    ready->set_active(false);
}

// A picture of a look, drawn when the store first opens.
void Preview(StoreScene& store, engine::Object* o, std::string sprite) {
    store.previews.emplace_back(ui::Fill(o, {}), std::move(sprite));
}

void BuildTabs(engine::World& w, engine::Object* panel, StoreTabs& tabs, const std::shared_ptr<StoreTabs>& keep,
               StoreScene& store) {
    engine::Object* bar = ui::Band(w, panel, "Tabs", 1, kTabsHeight);
    bar->rect.anchored_position = {0, -kHeaderHeight - kGiftHeight};
    // Each tab shows what it lists: a card back, a background, two faces.
    const char* names[3] = {"TabDecks", "TabBackgrounds", "TabFaces"};
    for (int t = 0; t < 3; ++t) {
        engine::Object* tab = ui::Rect(w, bar, names[t], {0.5f, 0.5f}, {(t - 1) * 250.0f, 0}, {236, 96});
        tabs.tabFaces[t] = ui::Fill(tab, kTab, true);
        ui::ButtonOn(tab, tabs.tabFaces[t], [keep, t] { keep->Show(t); });
        if (t == 0) Preview(store, ui::Rect(w, tab, "Back", {0.5f, 0.5f}, {0, 0}, {54, 80}), assets::back_name(0));
        if (t == 1)
            Preview(store, ui::Rect(w, tab, "Background", {0.5f, 0.5f}, {0, 0}, {46, 82}), assets::background_name(0));
        if (t == 2) {
            Preview(store, ui::Rect(w, tab, "Ace", {0.5f, 0.5f}, {-16, 0}, {52, 78}), assets::face_name(0, 39));
            Preview(store, ui::Rect(w, tab, "King", {0.5f, 0.5f}, {16, 0}, {52, 78}), assets::face_name(0, 51));
        }
    }
}

// One tier: its name, the heading of each tab, its items of each kind and, above tier 0, its lock.
void BuildTier(engine::World& w, engine::Object* content, GameManagerScript& hub, StoreTabs& tabs,
               const std::shared_ptr<StoreTabs>& keep, int j) {
    engine::Object* block = ui::Rect(w, content, "Tier" + std::to_string(j), {0.5f, 1}, {0, 0}, {760, 400});
    block->rect.pivot = {0.5f, 1};
    tabs.blocks[j] = block;
    ui::Fill(block, kTierBand);
    const int label = kFirstTierLabel + 4 * j;
    ui::Label(w, block, "Name", {0.5f, 1}, {0, -26}, {240, 44}, kTierNames[j], label + 3, kTierName);
    for (int t = 0; t < 3; ++t)
        tabs.headings[j][t] = &ui::Label(w, block, "Heading" + std::to_string(t), {0.5f, 1}, {0, -60}, {240, 30},
                                         kHeadings[t], label + t, kHeading)
                                   ->object();

    engine::Object* decks = ui::Stretch(w, block, "Decks");
    for (int i = 0; i < 4; ++i) {
        const int k = 4 * j + i;
        hub.useDeckBtn[k] = ItemButton(w, decks, "Deck" + std::to_string(k), {(i - 1.5f) * 182, -kBlockTop - kDeckSize.y / 2},
                                       kDeckSize);
    }
    engine::Object* backgrounds = ui::Stretch(w, block, "Backgrounds");
    hub.useBackgroundBtn[j] = ItemButton(w, backgrounds, "Background" + std::to_string(j),
                                         {0, -kBlockTop - kBackgroundSize.y / 2}, kBackgroundSize);
    engine::Object* faces = ui::Stretch(w, block, "Faces");
    engine::Button* face = ItemButton(w, faces, "Face" + std::to_string(j), {0, -kBlockTop - kFaceSize.y / 2}, kFaceSize);
    face->target_graphic = nullptr;
    face->object().get_component<engine::Image>()->color = {0, 0, 0, 0};
    hub.useFaceBtn[j] = face;
    engine::Object* ace = ui::Rect(w, &face->object(), "Ace", {0.5f, 0.5f}, {-46, 0}, {104, 155});
    ace->rect.local_rotation = 6;
    Preview(hub.storeScene, ace, assets::face_name(j, 39));
    engine::Object* king = ui::Rect(w, &face->object(), "King", {0.5f, 0.5f}, {46, 0}, {104, 155});
    king->rect.local_rotation = -6;
    Preview(hub.storeScene, king, assets::face_name(j, 51));
    tabs.rows[j] = {decks, backgrounds, faces};

    if (j == 0) return;
    // Below the tier's name, so that the name stays readable: a shade, the padlock, the points.
    engine::Object* lock = ui::Inset(w, block, "StoreLock", {0, 0}, {0, -kLockTop});
    ui::Fill(lock, kLockShade);  // a tap on a locked item still reaches it, and tells its gate
    hub.storelock[j - 1] = lock;
    engine::Object* sign = ui::Rect(w, lock, "Sign", {0.5f, 1}, {0, 0}, {200, 150});
    tabs.lockSigns[j] = sign;
    engine::Object* padlock = ui::Rect(w, sign, "Padlock", {0.5f, 0.5f}, {0, 28}, {76, 89});
    ui::PictureButton(padlock, store_art::kLock, [&hub, keep, j] {
        if (keep->shown == 0) hub.ClickOnRacePointsGate(4 * j);
        else if (keep->shown == 1) hub.ClickOnUseBackgroundBtn(j);
        else hub.ClickOnUseFaceBtn(j);
    });
    engine::Object* gate = ui::Rect(w, sign, "Gate", {0.5f, 0.5f}, {0, -42}, {200, 44});
    ui::Picture(ui::Rect(w, gate, "Cup", {0.5f, 0.5f}, {-54, 0}, {40, 40}), records_art::kCup);
    hub.storeLockText[j - 1] = ui::Label(w, gate, "StoreLockText", {0.5f, 0.5f}, {24, 0}, {110, 44},
                                         std::to_string(store::kTierGates[j]), ui::kNoLabel, coins_ui::kAmount);
}

}  // namespace

void build_store(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    store_art::generate();
    // A face set is drawn whole when one of its faces is first asked for: only the looks in use
    // are made with the board, the others when the store shows them.
    const auto index = [](std::size_t i) { return static_cast<int>(i); };
    hub.decksSprite = decltype(hub.decksSprite)([=](std::size_t k) { return assets::back_name(index(k)); });
    hub.backgroundsSprite =
        decltype(hub.backgroundsSprite)([=](std::size_t k) { return assets::background_name(index(k)); });
    hub.faceSprite =
        decltype(hub.faceSprite)([=](std::size_t i) { return assets::face_name(index(i / 52), index(i % 52)); });
    hub.facePopUpSprite = decltype(hub.facePopUpSprite)([=](std::size_t k) { return assets::face_name(index(k), 51); });
    records_art::generate();
    hub.cupSprite = engine::sprites().get(records_art::kCup);  // the race cup of the top bar
    hub.storeScene.priceTag = PriceTag;
    hub.deckSelected = hub.backgroundSelected = hub.faceSelected = SelectionMark;

    hub.HeroStoreScreenBg = screen_parts::Backdrop(world, canvas, "HeroStoreScreenBg");
    engine::Object* screen = ui::Stretch(world, canvas, "HeroStoreScreen");
    hub.HeroStoreScreen = screen;
    engine::Object* panel = ui::Inset(world, screen, "Panel", {14, 14}, {-14, -14});
    ui::Fill(panel, kPanel, true);

    // Header: the balance, the title, the close button.
    engine::Object* header = ui::Band(world, panel, "Header", 1, kHeaderHeight);
    ui::Label(world, header, "Title", {0.5f, 0.5f}, {0, 0}, {320, 70}, "Store", 101, coins_ui::kTitle);
    hub.storeScene.balanceText =
        coins_ui::CoinAmount(world, header, "Balance", {0, 0.5f}, {130, 0}, 200, "0", coins_ui::kAmount, 46);
    engine::Object* close = ui::Rect(world, header, "CloseBtn", {1, 0.5f}, {-56, 0}, {72, 72});
    ui::PictureButton(close, core_art::kClose, [&hub] { hub.ClickOnCloseHeroStoreScreen(); });

    BuildGiftArea(world, panel, hub);

    auto tabs = std::make_shared<StoreTabs>();
    BuildTabs(world, panel, *tabs, tabs, hub.storeScene);

    engine::Object* view = ui::Inset(world, panel, "StoreScroll", {8, 8}, {-8, -(kHeaderHeight + kGiftHeight + kTabsHeight)});
    ui::Fill(view, {0, 0, 0, 0}, true);  // a drag anywhere in it scrolls the list
    tabs->scroll = view->add_component<engine::ScrollView>();
    engine::Object* content = ui::Band(world, view, "StorePanel", 1, 0);
    hub.storePanel = content;
    tabs->content = content;
    tabs->scroll->content = content;
    for (int j = 0; j < store::kTiers; ++j) BuildTier(world, content, hub, *tabs, tabs, j);
    tabs->Show(0);

    hub.RegisterPopUp(screen, hub.HeroStoreScreenBg, [&hub] { hub.ClickOnCloseHeroStoreScreen(); });
    screen->set_active(false);
}
