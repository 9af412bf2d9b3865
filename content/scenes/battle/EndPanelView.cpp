#include "scenes/battle/EndPanelView.h"

#include <string>

#include "battle/EndBattlePanelOpening.h"
#include "battle/EndBattlePanelScirpt.h"
#include "core/Engine.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::UiStyle;

constexpr float kFrameX = 96, kFrameY = 336, kFrameW = 888, kFrameH = 1248;
constexpr float kInset = 48, kInnerW = kFrameW - 2 * kInset;
constexpr float kRowH = 96, kCaptionW = 456;

// One line of the statement: caption on the left, value on the right.
engine::Label& Row(UiBuilder& ui, engine::GameObject& frame, const char* name, const char* caption, float y,
                   engine::Color valueColor, int size = UiStyle::kBodySize) {
    engine::GameObject& row = ui.Box(frame, name, kInset, y, kInnerW, kRowH);
    auto& c = ui.Text(row, "Caption", 0, 0, kCaptionW, kRowH, caption, size, size > UiStyle::kBodySize);
    c.alignment = engine::Label::Align::Left;
    c.color = size > UiStyle::kBodySize ? UiStyle::kText : UiStyle::kDisabledText;
    auto& v = ui.Text(row, "Value", kCaptionW, 0, kInnerW - kCaptionW, kRowH, "", size, true);
    v.alignment = engine::Label::Align::Right;
    v.color = valueColor;
    return v;
}

void Separator(UiBuilder& ui, engine::GameObject& frame, const char* name, float y) {
    ui.Fill(frame, name, kInset, y, kInnerW, 4, UiStyle::kPanelEdge);
}

// The panel's colours follow its state: the banner takes the outcome's colour, and once the
// video has paid the double button reads as a success instead of a greyed-out control, with
// the line under it saying what changed.
class EndPanelLook : public engine::Component {
public:
    engine::Ref<EndBattlePanelScirpt> panel;
    engine::Ref<engine::Image> banner;
    engine::Ref<engine::Button> doubleButton;
    engine::Ref<engine::Label> doubleHint;

    void LateUpdate() override {
        const EndBattlePanelScirpt* p = panel.get();
        if (!p) return;
        if (p->outcome != outcome_) {
            outcome_ = p->outcome;
            if (engine::Image* b = banner.get()) b->color = BannerColor(outcome_);
        }
        if (p->_double && !doubledShown_) {
            doubledShown_ = true;
            if (engine::Button* b = doubleButton.get()) b->colors.disabledText = UiStyle::kGood;
            if (engine::Label* h = doubleHint.get()) {
                h->text = EndPanelView::kDoubledHint;
                h->color = UiStyle::kGood;
            }
        }
    }

private:
    static engine::Color BannerColor(BattleOutcome outcome) {
        switch (outcome) {
            case BattleOutcome::ContractCompleted:
                return UiStyle::kGood.WithAlpha(0.3f);
            case BattleOutcome::ContractFailed:
                return UiStyle::kBad.WithAlpha(0.3f);
            case BattleOutcome::SiegeEnded:
            case BattleOutcome::None:
                break;
        }
        return UiStyle::kPanelEdge.WithAlpha(0.9f);
    }

    BattleOutcome outcome_ = BattleOutcome::None;
    bool doubledShown_ = false;
};

}  // namespace

EndBattlePanelScirpt& EndPanelView::Build(engine::Engine& engine) {
    UiBuilder ui(engine);
    engine::GameObject& canvas = ui.Canvas(kCanvasName, kSortingOrder);

    engine::GameObject& root = ui.Box(canvas, "EndPanel", 0, 0, 1080, 1920);
    root.AddComponent<engine::InputBlocker>().dim = engine::Color::Black().WithAlpha(0.6f);
    auto& panel = root.AddComponent<EndBattlePanelScirpt>();

    engine::GameObject& frame = ui.Panel(root, "Frame", kFrameX, kFrameY, kFrameW, kFrameH).gameObject();
    // A band of the panel edge colour under the title holds the outcome like a banner.
    engine::Image& banner = ui.Fill(frame, "Banner", 0, 48, kFrameW, 120, UiStyle::kPanelEdge.WithAlpha(0.6f));
    panel.maintext = ui.Text(frame, "Title", kInset, 48, kInnerW, 120, "", UiStyle::kPanelTitleSize, true);

    float y = 216;
    panel.enemiesdestroyed = Row(ui, frame, "Destroyed", "Enemies destroyed", y, UiStyle::kText);
    panel.enemiesearnings = Row(ui, frame, "DestroyEarnings", "Destroy earnings", y += kRowH, UiStyle::kMoney);
    panel.contractearnings = Row(ui, frame, "ContractReward", "Contract reward", y += kRowH, UiStyle::kMoney);
    panel.premiumbonus = Row(ui, frame, "Bonus", "Bonus", y += kRowH, UiStyle::kGood);
    Separator(ui, frame, "Rule", y += kRowH + 24);
    panel.totalearnings = Row(ui, frame, "Total", "TOTAL", y += 28, UiStyle::kMoney, UiStyle::kPanelTitleSize);

    engine::Button& twice = ui.Button(
        frame, "DoubleMoney", kInset, y += kRowH + 60, kInnerW, 144, kDoubleText,
        [p = engine::Ref<EndBattlePanelScirpt>(panel)] {
            if (EndBattlePanelScirpt* s = p.get()) s->DoubleMoney();
        },
        false);
    twice.colors.text = UiStyle::kMoney;
    panel.doubleMoneyBtn = twice;
    panel.doubleMoneyBtnText = twice.label();
    auto& hint = ui.Text(frame, "DoubleHint", kInset, y += 156, kInnerW, 48, kDoubleHint, UiStyle::kSmallSize);
    hint.color = UiStyle::kDisabledText;

    engine::Button& go = ui.Button(frame, "Continue", kInset, kFrameH - kInset - 144, kInnerW, 144, "CONTINUE",
                                   [p = engine::Ref<EndBattlePanelScirpt>(panel)] {
                                       if (EndBattlePanelScirpt* s = p.get()) s->BTG();
                                   });
    panel.BackButton = go;

    auto& opening = root.AddComponent<EndBattlePanelOpening>();
    opening.frame = frame.GetComponent<engine::RectTransform>();
    opening.continueButton = go;

    auto& look = root.AddComponent<EndPanelLook>();
    look.panel = panel;
    look.banner = banner;
    look.doubleButton = twice;
    look.doubleHint = hint;

    root.SetActive(false);
    return panel;
}

}  // namespace content
