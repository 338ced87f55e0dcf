// Sections: small UI helpers; the page's canvas and top bar; the level grid and its scroll bar;
// the route controls and the state list; the hand hints; wiring the component.
#include "content/scenes/LevelSelectionPage.h"

#include <memory>
#include <string>

#include "content/ContentData.h"
#include "content/scenes/LevelSelectionSprites.h"
#include "content/scenes/RouteMapWorld.h"
#include "content/ui/Kit.h"
#include "frontend/CheckToggle.h"
#include "frontend/Levelselction.h"
#include "frontend/Levelstatus.h"
#include "frontend/Setlevelvalues.h"
#include "platform/present/Animator.h"
#include "platform/present/Button.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/Image.h"
#include "platform/present/Scrollbar.h"
#include "platform/present/Text.h"
#include "platform/present/UIHitTester.h"
#include "platform/present/UIRect.h"

namespace content {

using namespace platform;

namespace {

constexpr int Small = kit::SmallSize;
// At y 800 the 230 high panel has its lower edge at 685, beyond the canvas top at 360, so it is
// out of view even while still active.
constexpr float ListHidden = 800;  // local y of the state list while it is up

Ref<Text> Label(const ObjectBuilder& parent, const std::string& name, Vector3 at,
                const std::string& text, int size = kit::BodySize, Vector2 box = {300, 0},
                Color colour = kit::colour::TextLight) {
    return kit::Label(
        parent, {.name = name, .text = text, .at = at, .size = size, .colour = colour, .box = box});
}

ObjectBuilder Panel(const ObjectBuilder& parent, const std::string& name, Vector3 at, Vector2 size,
                    Color colour = kit::colour::Backdrop) {
    return parent.Child(name).At(at).Add<UIRect>(size).Add<Image>(Sprite{}, colour);
}

ObjectBuilder UiButton(const ObjectBuilder& parent, const std::string& name, Vector3 at,
                       const std::string& label, Vector2 size = {200, kit::MinButton},
                       kit::Role role = kit::Role::Secondary) {
    return kit::UiButton(parent,
                         {.name = name, .label = label, .at = at, .size = size, .role = role});
}

// Builder for a single use: the steps leave what they make in the members, Wire copies those into
// the page's component, and Bindings connects the buttons to it. A member is empty until its step
// has run. The object is a temporary that ends with LevelSelectionPage::Build, so no listener may
// capture this.
class Making {
  public:
    explicit Making(const LevelSelectionLinks& links) : links(links) {}

    // The order of steps matters twice. Later siblings draw over earlier ones, so the state list
    // follows the grid it drops over. Wire reads what the other steps made, and Bindings needs
    // ref.
    Ref<Levelselction> Run() {
        auto canvas = Build("LevelselectionCanvas")
                          .Add<Canvas>(CanvasMode::Overlay, 3)
                          .Add<CanvasScaler>(Vector2{1280, 720})
                          .Add<UIHitTester>();
        page = canvas.Child("Levelselection");
        page.Add<UIRect>(Vector2{1280, 720});
        TopBar();
        Grid();
        RouteControls();
        StateList();
        Hands();
        map = RouteMapWorld::Build(LevelSelectionPage::MapOrigin);
        // Wire copies the map's parts along with the controls, so the route map must be built
        // before this.
        page.With<Levelselction>([&](Levelselction& l) { Wire(l); });
        ref = page.Get<Levelselction>();
        Bindings();
        return ref;
    }

  private:
    void TopBar() {
        Panel(page, "TopBar", {0, 250, 0}, {1280, 220});
        // Positions count from the middle of a 1280 by 720 canvas, whose edges are at x -640 and
        // 640, y -360 and 360. This 140 wide button spans x -630 to -490.
        back = UiButton(page, "Backbutton", {-560, 310, 0}, "BACK", {140, kit::MinButton});
        home = UiButton(page, "Homebutton", {-400, 310, 0}, "MENU", {140, kit::MinButton});
        Label(page, "Title", {-40, 318, 0}, "SELECT A LEVEL", kit::TitleSize, {460, 0});
        cash = kit::Coins(page, "Availabelcashtext", {360, 316, 0}, "0");
        watch = UiButton(page, "WatchADButton", {565, 310, 0}, "+5000", {150, kit::MinButton},
                         kit::Role::Primary)
                    .Active(false);
        const float y = 252;
        // The four labels start empty and reach the component through Wire. Their boxes just meet:
        // on the right, the inner one spans x 20 to 320 and the outer one 320 to 580.
        startStateLabel = Label(page, "StartstationState", {-450, y, 0}, "", Small, {260, 0});
        startLabel = Label(page, "Startstate", {-170, y, 0}, "", Small, {300, 0});
        endLabel = Label(page, "Endstate", {170, y, 0}, "", Small, {300, 0});
        endStateLabel = Label(page, "EndstationState", {450, y, 0}, "", Small, {260, 0});
    }

    // Tile layout as Levelstatus.Getlevelelements reads it: child 0 the number, children 1..3
    // the stars, the tile's own image and button.
    void Grid() {
        Panel(page, "GridBackdrop", {0, 80, 0}, {1280, 180}, kit::colour::Surface);
        // Only this object moves when the grid scrolls. The backdrop, the arrows and the bar are
        // children of the page, so they stay in place.
        container = page.Child("Containerobj").At({0, 80, 0});
        holder = page.Child("Setlevelvalues");
        holder.Add<Setlevelvalues>();
        // Whole-number division: Tiles must be a multiple of TilesPerPage, or the rest gets no
        // page. For instance, 95 tiles at 10 a page would give 9 pages and lose 5 tiles.
        for (int p = 0; p < LevelSelectionPage::Tiles / LevelSelectionPage::TilesPerPage; ++p) {
            auto set = container.Child("Levelset" + std::to_string(p + 1))
                           .At({static_cast<float>(p) * LevelSelectionPage::PageWidth, 0, 0});
            sets.push_back(set);
            for (int i = 0; i < LevelSelectionPage::TilesPerPage; ++i)
                Tile(set, p * LevelSelectionPage::TilesPerPage + i + 1, i);
        }
        prev = UiButton(page, "Prevbtn", {-595, 80, 0}, "<", {80, 160});
        next = UiButton(page, "Nextbtn", {595, 80, 0}, ">", {80, 160});
        auto bar = page.Child("Scrollbar").At({0, -30, 0}).Add<UIRect>(Vector2{900, 28});
        bar.Add<Image>(Sprite{}, kit::colour::Surface)
            .Add<Scrollbar>(ScrollbarDirection::LeftToRight, 0.0f);
        scrollbar = bar.Get<Scrollbar>();
        // The scroll bar only holds a value: this listener moves the grid with it.
        Ref<SceneObject> grid = container;
        // The lambda holds its own Ref to the grid because it outlives this builder; the test
        // inside covers a grid that is gone by the time the bar moves.
        scrollbar->AddListener([grid](float value) {
            if (!grid) return;
            Vector3 p = grid->GetTransform().LocalPosition();
            // A bar value from 0 to 1 becomes a shift from 0 to -9600, so 0.5 puts the grid at x
            // -4800. The right end shows the last page in the middle only while (pages - 1) *
            // PageWidth equals 9600; check this when the tile count or the page width changes.
            grid->GetTransform().SetLocalPosition({-9600 * value, p.y, p.z});
        });
    }

    void Tile(ObjectBuilder& set, int level, int i) {
        // Two rows of five: i = 7 is column 2 of the lower row, at x 0 and y -42. Steps of 220 and
        // 84 leave gaps of 70 and 6 between the tiles. An i above 9 would land on a tile of the
        // lower row.
        const float x = -440 + 220 * static_cast<float>(i % 5);
        const float y = i < 5 ? 42 : -42;
        auto tile = set.Child("Level" + std::to_string(level))
                        .At({x, y, 0})
                        .Add<UIRect>(Vector2{150, 78})
                        .Add<Image>(LevelSelectionSprites::Tile(false))
                        .Add<Button>();
        // The unlit stars sit under the number, so the lit ones (children 1..3) draw over them.
        auto number = tile.Child("Number").At({0, 8, 0});
        number.Add<UIRect>(Vector2{150, 40})
            .Add<Text>(std::to_string(level), kit::colour::TextLight, kit::BodySize);
        number.Get<Text>()->SetOutline(kit::colour::Outline);
        // Star centres relative to the tile, at x -30, 0 and 30. The unlit slots are children of
        // the number, which is itself 8 up, so they subtract 8 to land on the same spots: 8 - 32 =
        // -24.
        auto starAt = [](int s) { return Vector3{-30 + 30 * static_cast<float>(s), -24, 0}; };
        for (int s = 0; s < 3; ++s)
            number.Child("Slot" + std::to_string(s + 1))
                .At(starAt(s) - Vector3{0, 8, 0})
                .Add<UIRect>(Vector2{26, 26})
                .Add<Image>(kit::StarSprite(false));
        // The lit stars start off, which leaves the unlit slots at the same spots visible.
        for (int s = 0; s < 3; ++s)
            tile.Child("Star" + std::to_string(s + 1))
                .At(starAt(s))
                .Add<UIRect>(Vector2{26, 26})
                .Add<Image>(kit::StarSprite(true))
                .Active(false);
        tile.With<Levelstatus>([&](Levelstatus& t) {
            t.Levelnumber = level;
            t.Lockedlevel = LevelSelectionSprites::Tile(false);
            t.Unlockedlevel = LevelSelectionSprites::Tile(true);
        });
        // Reads the tile by child position, so it has to come after the number, the stars, the
        // image and the button. Adding a child before the stars would shift what it finds.
        tile.Get<Levelstatus>()->Getlevelelements();
        // Tiles are made in level order, so tiles[0] is level 1; Wire passes the list on in this
        // order.
        tiles.push_back(tile.Get<Levelstatus>());
    }

    void RouteControls() {
        Panel(page, "RouteBackdrop", {-410, -198, 0}, {440, 312});
        Label(page, "FromLabel", {-410, -58, 0}, "FROM", Small, {200, 0});
        startPrev = UiButton(page, "StartPrev", {-580, -92, 0}, "<", {96, 72});
        startText = Label(page, "Startpointtext", {-410, -92, 0}, "", Small, {230, 0});
        startNext = UiButton(page, "StartNext", {-240, -92, 0}, ">", {96, 72});
        listDown = UiButton(page, "Dropdownbuttondown", {-410, -160, 0}, "ALL STATES", {250, 56});
        // Has the same place and size as ALL STATES, so only one of the two should be on at a
        // time. This one starts off, matching the hidden list.
        listUp =
            UiButton(page, "Dropdownupbutton", {-410, -160, 0}, "CLOSE", {250, 56}).Active(false);
        Label(page, "ToLabel", {-410, -200, 0}, "TO", Small, {200, 0});
        destPrev = UiButton(page, "DestinationPrev", {-580, -234, 0}, "<", {96, 72});
        endText = Label(page, "Endpointext", {-410, -234, 0}, "", Small, {230, 0});
        destNext = UiButton(page, "DestinationNext", {-240, -234, 0}, ">", {96, 72});
        price = kit::Coins(page, "Pricetext", {-525, -305, 0}, "0", Small);
        buy = UiButton(page, "Buybtn", {-310, -305, 0}, "BUY", {200, 64}, kit::Role::Secondary);
        // Shares its place with BUY, so these two also have to take turns; BUY is the one that
        // starts on.
        play = UiButton(page, "Playbtn", {-310, -305, 0}, "START", {200, 64}, kit::Role::Primary)
                   .Active(false);
    }

    // Ten state buttons over the grid; its animator drops it in ("Listdown") and lifts it out.
    void StateList() {
        // The animator sits on this outer object and switches only the child panel, so it keeps
        // running while the panel is off. The clips find the panel by its name, "Panel", which
        // must stay the same in both places.
        list = page.Child("Listobj");
        auto panel = Panel(list, "Panel", {0, ListHidden, 0}, {1240, 230}).Active(false);
        for (int s = 0; s < 10; ++s) {
            // Again five to a row: s = 7 gives x 0 and y -54. Buttons 236 wide at steps of 248
            // leave 12 between them.
            const float x = -496 + 248 * static_cast<float>(s % 5);
            auto b = UiButton(panel, "State" + std::to_string(s), {x, s < 5 ? 54.0f : -54.0f, 0},
                              "", {236, kit::MinButton});
            // A thin gold bar just inside the button's left edge: the edge is at x -118 and the
            // bar spans -110 to -98. It starts off and goes to CheckToggle as the object to
            // switch.
            auto mark = b.Child("Toggle")
                            .At({-104, 0, 0})
                            .Add<UIRect>(Vector2{12, 80})
                            .Add<Image>(Sprite{}, kit::colour::Gold);
            mark.Active(false);
            // The button was made with an empty label; its Text is fetched back to be made smaller
            // and to be given to CheckToggle as the state's name.
            Ref<Text> name = b.Object()->GetComponentInChildren<Text>(true);
            name->SetFontSize(Small);
            b.With<CheckToggle>([&](CheckToggle& c) {
                c.Toggleobj = mark;
                c.Statename = name;
            });
            // The position in this list is the number that Bindings passes to
            // CheckStartpointIndex, so the buttons must be added in state order.
            stateButtons.push_back(b.Get<Button>());
        }
        // A move of 0.2 seconds with two tracks, the panel's local y and its active flag, whose
        // value is kept in x (1 on, 0 off). "Down" goes from 800 to 80 and is on at both keys;
        // "Up" goes back to 800 and has its off key only at the end, so the list can be seen
        // leaving.
        auto clip = [](const char* n, float from, float to, bool shownAtEnd) {
            auto c = std::make_shared<AnimationClip>();
            c->name = n;
            c->tracks.push_back({.path = "Panel", .keys = {{0, {0, from, 0}}, {0.2f, {0, to, 0}}}});
            c->tracks.push_back(
                {.path = "Panel",
                 .property = TrackProperty::Active,
                 .keys = {{0, {1, 0, 0}}, {0.2f, {shownAtEnd ? 1.0f : 0.0f, 0, 0}}}});
            return c;
        };
        // Holds the panel with one key at time 0. Both y and the active flag are given, so
        // entering such a state sets the panel fully, whatever clip ran before.
        auto still = [](const char* n, bool shown) {
            auto c = std::make_shared<AnimationClip>();
            c->name = n;
            c->tracks.push_back({.path = "Panel", .keys = {{0, {0, shown ? 80 : ListHidden, 0}}}});
            c->tracks.push_back({.path = "Panel",
                                 .property = TrackProperty::Active,
                                 .keys = {{0, {shown ? 1.0f : 0.0f, 0, 0}}}});
            return c;
        };
        // A trigger stays set until a transition takes it, so a "Listup" while the list is up
        // (the page closes it on every opening) moves between two still states instead of
        // waiting to lift the list as soon as it has dropped.
        list.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
            .states = {{.name = "Hidden", .clip = still("Hidden", false)},
                       {.name = "Rest", .clip = still("Rest", false)},
                       {.name = "Down", .clip = clip("Down", ListHidden, 80, true)},
                       {.name = "Open", .clip = still("Open", true)},
                       {.name = "Up", .clip = clip("Up", 80, ListHidden, false)}},
            .defaultState = "Hidden",
            .transitions = {{.from = "Down", .to = "Open", .trigger = "Listdown"},
                            {.to = "Down", .trigger = "Listdown"},
                            {.from = "Hidden", .to = "Rest", .trigger = "Listup"},
                            {.from = "Rest", .to = "Hidden", .trigger = "Listup"},
                            {.from = "Up", .to = "Hidden", .trigger = "Listup"},
                            {.from = "Down", .to = "Up", .trigger = "Listup"},
                            {.from = "Open", .to = "Up", .trigger = "Listup"}}}));
    }

    void Hands() {
        // The text box starts at x -280, just right of the ALL STATES button, which ends at -285,
        // so its "<" points at that button.
        hand1 = page.Child("Showhand1").At({-150, -160, 0}).Active(false);
        Label(hand1, "Text", {0, 0, 0}, "< TAP TO CHOOSE A STATE", Small, {260, 0},
              kit::colour::Hint);
        // Shares its x with the first state button and stays above the open list, whose top edge
        // is at 195. As a child of the page it does not move with the list.
        hand2 = page.Child("Showhand2").At({-496, 230, 0}).Active(false);
        Label(hand2, "Text", {0, 0, 0}, "TAP A STATE", Small, {236, 0}, kit::colour::Hint);
    }

    // Runs while the component is being added. It only hands over references and tables; button
    // actions wait for Bindings, which needs the finished component's ref.
    void Wire(Levelselction& l) {
        const LevelTables& t = ContentData::Levels();
        l.SubstationNames = t.SubstationNames;
        l.LevelPrices = t.LevelPrices;
        l.gameData = t.config;
        l.snm = t.snm;
        l.Startstate = startLabel;
        l.Endstate = endLabel;
        l.StartstationState = startStateLabel;
        l.EndstationState = endStateLabel;
        l._Menupageref = links.menupage;
        l._upgradepageref = links.upgradepage;
        l.Containerobj = container;
        // Added in page order, the order in which the grid lays them out from left to right.
        for (auto& s : sets) l.Levelsets.push_back(s);
        l.Soucestates = map.startMarkers;
        l.DestinationStates = map.destinationMarkers;
        l.AllStatesbtns = stateButtons;
        l.Startpointtext = startText;
        l.Endpointext = endText;
        l.Pricetext = price;
        l.Availabelcashtext = cash;
        l.Playbtn = play;
        l.Buybtn = buy;
        l.Listobj = list;
        l.Dropdownbuttondown = listDown;
        l.Dropdownupbutton = listUp;
        l.Trainobj = map.train;
        l.Mapobj = map.root;
        l.Nextbtn = next;
        l.Prevbtn = prev;
        l.WatchADButton = watch;
        l.Backbutton = back;
        l._Listanim = list.Get<Animator>();
        l.Maincam = map.camera;
        l._Trailrenderobj = map.trail;
        l.Showhand1 = hand1;
        l.Showhand2 = hand2;
        l._scrollbar = scrollbar;
        // The Setlevelvalues component was added in Grid; it is fetched here so that the next line
        // can give it the tiles.
        l._Setlevelstatus = holder.Get<Setlevelvalues>();
        l._Setlevelstatus->Alllevelstatus = tiles;
    }

    // Methods are named by strings, which the compiler does not check against Levelselction, so a
    // method renamed there must be renamed here too.
    void Bindings() {
        auto bind = [&](const ObjectBuilder& b, const char* method) {
            b.Get<Button>()->Bind(ref, method);
        };
        // BACK and START call two methods with similar names, Showupgradepage and Showupgrade;
        // take care not to swap them.
        bind(back, "Showupgradepage");
        bind(home, "ShowMenu");
        bind(watch, "WatchVedio");
        bind(prev, "ClickedPrev");
        bind(next, "ClickedNext");
        bind(startPrev, "StartpointPrevAction");
        bind(startNext, "StartpointNextAction");
        bind(destPrev, "DestinationpointPrevAction");
        bind(destNext, "DestinationpointNextAction");
        bind(listDown, "ShowList");
        bind(listUp, "HideList");
        bind(buy, "PurchaseLevel");
        bind(play, "Showupgrade");
        // Each state button passes its own index, 0 to 9, to one shared method.
        for (size_t s = 0; s < stateButtons.size(); ++s)
            stateButtons[s]->Bind(ref, "CheckStartpointIndex", static_cast<int>(s));
        // A tile's button is bound to that tile's own Levelstatus, not to the page, so the level
        // number comes from the tile and needs no argument.
        for (auto& tile : tiles) tile->_currentbutton->Bind(tile, "Gotolevel");
    }

    LevelSelectionLinks links;
    // The builders start on an empty Ref and get a real object in the step that makes them.
    ObjectBuilder page{Ref<SceneObject>()};
    ObjectBuilder container{Ref<SceneObject>()}, holder{Ref<SceneObject>()};
    ObjectBuilder list{Ref<SceneObject>()}, hand1{Ref<SceneObject>()}, hand2{Ref<SceneObject>()};
    ObjectBuilder back{Ref<SceneObject>()}, home{Ref<SceneObject>()}, watch{Ref<SceneObject>()};
    ObjectBuilder prev{Ref<SceneObject>()}, next{Ref<SceneObject>()};
    ObjectBuilder startPrev{Ref<SceneObject>()}, startNext{Ref<SceneObject>()};
    ObjectBuilder destPrev{Ref<SceneObject>()}, destNext{Ref<SceneObject>()};
    ObjectBuilder listDown{Ref<SceneObject>()}, listUp{Ref<SceneObject>()};
    ObjectBuilder buy{Ref<SceneObject>()}, play{Ref<SceneObject>()};
    std::vector<ObjectBuilder> sets;
    std::vector<Ref<Levelstatus>> tiles;
    std::vector<Ref<Button>> stateButtons;
    Ref<Text> cash, startLabel, endLabel, startStateLabel, endStateLabel, startText, endText, price;
    Ref<Scrollbar> scrollbar;
    // Filled by Run after the UI steps and before Wire, which reads its markers, train, camera and
    // trail.
    RouteMapParts map;
    Ref<Levelselction> ref;
};

}  // namespace

Ref<Levelselction> LevelSelectionPage::Build(const LevelSelectionLinks& links) {
    return Making(links).Run();
}

}  // namespace content
