#include "scenes/shell/VideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "platform/RewardedVideo.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::Color;
using engine::LayoutRect;
using engine::UiStyle;

// The film across the safe width, and the tank's size inside it. Inside the film, its pieces are
// drawn at their own places.
constexpr float kFilmW = 984, kFilmH = 738;
constexpr float kGroundH = 230;
constexpr float kProgressH = 28;
constexpr float kTankW = 300, kTankH = 150;
// The gun, and where it sits on the tank when facing right or left (tank's own units).
constexpr float kBarrelW = 180, kBarrelRightX = 200, kBarrelLeftX = 100 - kBarrelW;
constexpr float kFlashW = 56;
// The tank patrols between these x positions inside the film, gun and flash always in frame.
constexpr float kTankMinX = kFlashW - kBarrelLeftX + 24;
constexpr float kTankMaxX = kFilmW - kBarrelRightX - kBarrelW - kFlashW - 24;
constexpr float kTankSpeed = 130;   // canvas units per second
constexpr float kShotEvery = 1.6f;  // seconds between the tank's shots
constexpr float kFlashFor = 0.12f;

constexpr Color kSky = Color::Hex(0x4C7286);
constexpr Color kHills = Color::Hex(0x3C4A3E);
constexpr Color kGround = Color::Hex(0x5E6B3E);
constexpr Color kRoad = Color::Hex(0x7A7450);
constexpr Color kHull = Color::Hex(0x6B6A3A);
constexpr Color kTurret = Color::Hex(0x7C7B47);
constexpr Color kTracks = Color::Hex(0x2C322D);

// Back and forth over [0, length]: the position and whether it is moving forward.
struct PingPong {
    float at;
    bool forward;
};
PingPong Bounce(float distance, float length) {
    const float p = std::fmod(distance, 2 * length);
    return p < length ? PingPong{p, true} : PingPong{2 * length - p, false};
}

engine::Image& Rounded(UiBuilder& ui, engine::GameObject& parent, const char* name, engine::RectF rect, Color color,
                       int radius) {
    engine::Image& image = ui.Fill(parent, name, rect, color);
    UiStyle::MakeRounded(image, color, radius);
    image.raycastTarget = false;
    return image;
}

engine::RectTransform& Part(engine::Image& image) {
    return image.rectTransform();
}

}  // namespace

std::string VideoOverlay::CountdownText(float secondsLeft, bool earned) {
    if (earned) return "Reward earned!";
    const int whole = std::max(1, static_cast<int>(std::ceil(secondsLeft - 1e-4f)));
    return "Reward in " + std::to_string(whole) + " s";
}

std::string VideoOverlay::HintText(bool earned) {
    return earned ? "Close the video to collect it" : "Closing now forfeits the reward";
}

VideoOverlay& VideoOverlay::Build(engine::Engine& engine) {
    if (auto* existing = engine.FindObjectOfType<VideoOverlay>()) return *existing;

    VideoOverlay* overlay = nullptr;
    engine.Build([&] {
        UiBuilder ui(engine);
        engine::GameObject& canvas = ui.Canvas(kObjectName, kSortingOrder);
        engine.DontDestroyOnLoad(&canvas);
        overlay = &canvas.AddComponent<VideoOverlay>();

        // NOLINTNEXTLINE(clang-diagnostic-shadow): a static builder; its locals fill the fields so named
        engine::GameObject& screen = ui.Box(canvas, "Video", LayoutRect::Canvas());
        // Opaque: a video hides the game beneath it completely.
        screen.AddComponent<engine::InputBlocker>().dim = Color::Hex(0x0B0E0C);
        overlay->screen = screen;

        // Top down: the label, the film in its frame, the sponsor's lines, the bar and the
        // countdown with what closing does now, the close button.
        engine::Column column(LayoutRect::Safe(), 0);
        column.Skip(252);
        engine::Label& title = ui.Text(screen, "Title", column.Take(72), "SPONSORED VIDEO", UiStyle::kSmallSize, true);
        title.color = UiStyle::kDisabledText;

        // The film: sky, sun, clouds, hills, ground with a road, and the tank on it.
        column.Skip(48);
        const engine::RectF filmRect = column.Take(kFilmH);
        Rounded(ui, screen, "Frame", LayoutRect::Inset(filmRect, -12), UiStyle::kPanelEdge, 24);
        engine::Image& sky = ui.Fill(screen, "Film", filmRect, kSky);
        sky.raycastTarget = false;
        engine::GameObject& film = sky.gameObject();
        Rounded(ui, film, "Sun", {760, 70, 130, 130}, UiStyle::kMoney, 64);
        overlay->cloudFar = Part(Rounded(ui, film, "CloudFar", {120, 90, 220, 64}, Color::Hex(0xB2C2C5), 30));
        overlay->cloudNear = Part(Rounded(ui, film, "CloudNear", {480, 170, 280, 78}, Color::Hex(0xE1E3DC), 38));
        Rounded(ui, film, "HillLeft", {0, kFilmH - kGroundH - 120, 520, 260}, kHills, 120);
        Rounded(ui, film, "HillRight", {400, kFilmH - kGroundH - 90, kFilmW - 400, 220}, kHills, 100);
        ui.Fill(film, "Ground", {0, kFilmH - kGroundH, kFilmW, kGroundH}, kGround).raycastTarget = false;
        ui.Fill(film, "Road", {0, kFilmH - 120, kFilmW, 56}, kRoad).raycastTarget = false;

        // NOLINTNEXTLINE(clang-diagnostic-shadow)
        engine::GameObject& tank = ui.Box(film, "Tank", {kTankMinX, kFilmH - 120 - kTankH + 40, kTankW, kTankH});
        overlay->tank = tank.GetComponent<engine::RectTransform>();
        overlay->barrel = Part(Rounded(ui, tank, "Barrel", {kBarrelRightX, 28, kBarrelW, 22}, kTracks, 8));
        overlay->muzzleFlash =
            Part(Rounded(ui, tank, "Flash", {kBarrelRightX + kBarrelW - 8, 14, kFlashW, 50}, UiStyle::kDamage, 24));
        Rounded(ui, tank, "Tracks", {0, 96, kTankW, 46}, kTracks, 20);
        engine::Row wheels({22, 104, kTankW - 44, 32}, 22);
        for (int i = 0; i < 5; ++i) Rounded(ui, tank, "Wheel", wheels.Take(32), Color::Hex(0x4A524B), 16);
        Rounded(ui, tank, "Hull", {10, 52, kTankW - 20, 60}, kHull, 16);
        Rounded(ui, tank, "Turret", {90, 10, 130, 64}, kTurret, 24);
        engine::Label& star = ui.Text(tank, "Star", {125, 14, 60, 56}, "\u2605", UiStyle::kBodySize);
        star.color = UiStyle::kText;

        const engine::RectF badgeRect{24, 24, 200, 56};
        engine::GameObject& badge = ui.Box(film, "TestBadge", badgeRect);
        Rounded(ui, badge, "Back", LayoutRect::Local(badgeRect), Color::Hex(0x1E2420, 0.8f), 16);
        engine::Label& badgeText =
            ui.Text(badge, "Text", LayoutRect::Local(badgeRect), "TEST AD", UiStyle::kSmallSize, true);
        badgeText.color = UiStyle::kMoney;
        overlay->testBadge = badge;

        column.Skip(36);
        engine::Label& name = ui.Text(screen, "Caption", column.Take(80), "KESTRAVA", UiStyle::kPanelTitleSize, true);
        name.color = UiStyle::kText;
        ui.Text(screen, "Tagline", column.Take(56), "Lead your crew. Hold the line.", UiStyle::kBodySize);

        // Watched so far, then the countdown in words.
        column.Skip(50);
        const engine::RectF bar = column.Take(kProgressH);
        Rounded(ui, screen, "ProgressBack", bar, UiStyle::kPanelEdge, 12);
        // Grown to the part watched rather than fill-clipped, so both rounded ends always show.
        overlay->progress = Rounded(ui, screen, "Progress", {bar.x, bar.y, kProgressH, kProgressH}, UiStyle::kGood, 12);
        column.Skip(20);
        overlay->countdown =
            ui.Text(screen, "Countdown", column.Take(72), CountdownText(5, false), UiStyle::kBodySize, true);
        overlay->hint = ui.Text(screen, "Hint", column.Take(48), HintText(false), UiStyle::kSmallSize);
        overlay->hint->color = UiStyle::kDisabledText;

        column.Skip(36);
        engine::Button& close = ui.Button(
            screen, "Close", LayoutRect::CentredAcross(column.Take(144), 504), "CLOSE",
            [ref = engine::Ref<VideoOverlay>(*overlay)] {
                if (VideoOverlay* o = ref.get()) o->CloseVideo();
            },
            false);
        overlay->closeButton = close;
        screen.SetActive(false);
    });
    return *overlay;
}

void VideoOverlay::Awake() {
    if (!video) video = engine::RewardedVideo::Shared(engine());
}

void VideoOverlay::CloseVideo() {
    if (engine::RewardedVideo* v = video.get()) v->Close();
}

void VideoOverlay::LateUpdate() {
    engine::GameObject* shown = screen.get();
    if (!shown) return;
    engine::RewardedVideo* v = video.get();
    const bool showing = v && v->isShowing();
    if (shown->activeSelf() != showing) {
        shown->SetActive(showing);
        clock_ = 0;
    }
    if (!showing) return;

    clock_ += engine().time().unscaledDeltaTime();
    const bool earned = v->rewardEarned();
    if (engine::Label* text = countdown.get()) {
        text->text = CountdownText(v->secondsLeft(), earned);
        text->color = earned ? UiStyle::kMoney : UiStyle::kText;
    }
    if (engine::Label* h = hint.get()) h->text = HintText(earned);
    if (engine::Image* bar = progress.get()) {
        const float watched = v->watchSeconds > 0 ? 1.f - v->secondsLeft() / v->watchSeconds : 1.f;
        bar->rectTransform().sizeDelta.x = std::max(kProgressH, std::round(kProgressWidth * watched));
    }
    // Once the reward is in, closing is the thing to do.
    if (engine::Button* b = closeButton.get())
        b->colors = earned ? engine::Button::Primary() : engine::Button::Secondary();
    if (engine::GameObject* badge = testBadge.get()) badge->SetActive(v->isTestAd());
    Animate(clock_);
}

void VideoOverlay::Animate(float seconds) {
    const PingPong drive = Bounce(seconds * kTankSpeed, kTankMaxX - kTankMinX);
    if (engine::RectTransform* t = tank.get()) {
        t->anchoredPosition.x = std::round(kTankMinX + drive.at);
    }
    // The gun points where the tank drives; the flash sits at its muzzle for a moment per shot.
    const float barrelX = drive.forward ? kBarrelRightX : kBarrelLeftX;
    if (engine::RectTransform* b = barrel.get()) b->anchoredPosition.x = barrelX;
    if (engine::RectTransform* f = muzzleFlash.get()) {
        const bool firing = std::fmod(seconds, kShotEvery) > kShotEvery - kFlashFor;
        f->anchoredPosition.x = drive.forward ? barrelX + kBarrelW - 8 : barrelX - kFlashW + 8;
        f->gameObject().SetActive(firing);
    }
    // Two clouds drifting at different speeds, never leaving the sky.
    // Whole units, so the rounded pieces never show a seam between their slices.
    if (engine::RectTransform* c = cloudFar.get()) {
        c->anchoredPosition.x = std::round(24 + Bounce(seconds * 18, kFilmW - 268).at);
    }
    if (engine::RectTransform* c = cloudNear.get()) {
        c->anchoredPosition.x = std::round(24 + Bounce(seconds * 32 + 420, kFilmW - 328).at);
    }
}

}  // namespace content
