#include "scenes/battle/EndPanelView.h"

#include <string>

#include "battle/endpanel/EndBattlePanelOpening.h"
#include "battle/endpanel/EndBattlePanelScirpt.h"
#include "core/Engine.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr float kFrameW = 888, kFrameH = 1320;
constexpr float kBannerH = 120, kLineH = 96, kSettledH = 72, kCaptionW = 456, kButtonH = 144;
// Continue beside NEXT CONTRACT, which takes the rest of the foot.
constexpr float kContinueBesideW = 300;

// One line of the statement: caption on the left, value on the right.
engine::Label& Line(UiBuilder& ui, engine::GameObject& frame, const char* name, const char* caption,
                    engine::RectF strip, engine::Color valueColor, int size = UiStyle::kBodySize) {
    // The strip is in the frame's coordinates, and the parts inside the line use the same size
    // made local. The caption takes 456 and the value gets whatever width is left.
    engine::GameObject& line = ui.Box(frame, name, strip);
    engine::Row parts(LayoutRect::Local(strip), 0);
    auto& c = ui.Text(line, "Caption", parts.Take(kCaptionW), caption, size, size > UiStyle::kBodySize);
    c.alignment = engine::Label::Align::Left;
    // A size above kBodySize marks an emphasised row, whose caption takes the full text colour
    // instead of the muted one.
    c.color = size > UiStyle::kBodySize ? UiStyle::kText : UiStyle::kDisabledText;
    // The value starts empty; Line returns its label so that Build can hand it to the script.
    auto& v = ui.Text(line, "Value", parts.Rest(), "", size, true);
    v.alignment = engine::Label::Align::Right;
    v.color = valueColor;
    return v;
}

// The panel's colours follow its state: the banner takes the outcome's colour, and once the
// video has paid the double button reads as a success instead of a greyed-out control, with
// the line under it saying what changed. With nothing to double the line says so.
class EndPanelLook : public engine::Component {
public:
    engine::Ref<EndBattlePanelScirpt> panel;
    engine::Ref<engine::Image> banner;
    engine::Ref<engine::Button> doubleButton;
    engine::Ref<engine::Label> doubleHint;
    engine::Ref<engine::Button> continueButton;
    // Continue across the whole foot, or beside NEXT CONTRACT.
    engine::RectF continueAlone{};
    engine::RectF continueBeside{};

    void LateUpdate() override {
        const EndBattlePanelScirpt* p = panel.get();
        if (!p) return;
        // Offered, NEXT CONTRACT is the call to action and continue steps aside for it.
        if (const bool beside = p->nextContractLevel() > 0; beside != continueBeside_) {
            continueBeside_ = beside;
            if (engine::Button* b = continueButton.get()) {
                const engine::RectF r = beside ? continueBeside : continueAlone;
                b->gameObject().GetComponent<engine::RectTransform>()->SetRect(r);
                if (engine::Label* text = b->label()) {
                    text->gameObject().GetComponent<engine::RectTransform>()->SetRect(LayoutRect::Local(r));
                }
                b->colors = beside ? engine::Button::Secondary() : engine::Button::Primary();
            }
        }
        if (p->outcome != outcome_) {
            outcome_ = p->outcome;
            if (engine::Image* b = banner.get()) b->color = BannerColor(outcome_);
        }
        if (engine::Label* h = doubleHint.get(); h && !p->_double) {
            h->text = p->tutal == 0 ? EndPanelView::kNothingHint : EndPanelView::kDoubleHint;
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
            // A siege has no win or loss to colour, so it shares the neutral banner with None. An
            // enumerator added without a case of its own would also get this colour.
            case BattleOutcome::SiegeEnded:
            case BattleOutcome::None:
                break;
        }
        return UiStyle::kPanelEdge.WithAlpha(0.9f);
    }

    BattleOutcome outcome_ = BattleOutcome::None;
    bool doubledShown_ = false;
    bool continueBeside_ = false;
};

}  // namespace

EndBattlePanelScirpt& EndPanelView::Build(engine::Engine& engine) {
    UiBuilder ui(engine);
    engine::GameObject& canvas = ui.Canvas(kCanvasName, kSortingOrder);
    const ModalPanel modal = ModalPanel::Build(ui, canvas, "EndPanel", {kFrameW, kFrameH});
    auto& panel = modal.root.AddComponent<EndBattlePanelScirpt>();
    engine::Ref<EndBattlePanelScirpt> ref(panel);
    engine::GameObject& frame = modal.frame;

    // Top down: the outcome on its banner, the statement, the total under a rule, the offer to
    // double; the continue button on the foot.
    engine::Column column(modal.inner, 0);
    const ModalPanel::Banner banner = modal.AddBanner(ui, column, kBannerH, "");
    panel.maintext = banner.title;
    // A siege's count against its best, under the outcome; blank after a contract.
    auto& best = ui.Text(frame, "SiegeBest", column.Take(kSettledH), "", UiStyle::kBodySize, true);
    best.wrap = false;
    panel.siegebest = best;
    column.Skip(24);
    panel.enemiesdestroyed = Line(ui, frame, "Destroyed", "Enemies destroyed", column.Take(kLineH), UiStyle::kText);
    panel.enemiesearnings =
        Line(ui, frame, "DestroyEarnings", "Destroy earnings", column.Take(kLineH), UiStyle::kMoney);
    panel.contractearnings =
        Line(ui, frame, "ContractReward", EndBattlePanelScirpt::kContractRow, column.Take(kLineH), UiStyle::kMoney);
    panel.contractearningsCaption =
        frame.transform().Find("ContractReward/Caption")->gameObject().GetComponent<engine::Label>();
    panel.premiumbonus = Line(ui, frame, "Bonus", "Bonus", column.Take(kLineH), UiStyle::kGood);
    column.Skip(24);
    ui.Fill(frame, "Rule", column.Take(4), UiStyle::kPanelEdge);
    column.Skip(24);
    panel.totalearnings =
        Line(ui, frame, "Total", "TOTAL", column.Take(kLineH), UiStyle::kMoney, UiStyle::kPanelTitleSize);
    // The total leaves the bonus out; this line is the money continuing really pays.
    panel.settlementearnings =
        Line(ui, frame, "Settlement", kSettlementCaption, column.Take(kSettledH), UiStyle::kMoney);

    column.Skip(24);
    engine::Button& twice = ui.Button(
        frame, "DoubleMoney", column.Take(kButtonH), kDoubleText,
        [ref] {
            if (EndBattlePanelScirpt* s = ref.get()) s->DoubleMoney();
        },
        false);
    twice.colors.text = UiStyle::kMoney;
    panel.doubleMoneyBtn = twice;
    panel.doubleMoneyBtnText = twice.label();
    column.Skip(12);
    auto& hint = ui.Text(frame, "DoubleHint", column.Take(48), kDoubleHint, UiStyle::kSmallSize);
    hint.color = UiStyle::kDisabledText;

    const engine::RectF foot = column.TakeBottom(kButtonH);
    engine::Row split(foot);
    const engine::RectF continueBeside = split.Take(kContinueBesideW);
    engine::Button& go = ui.Button(frame, "Continue", foot, "CONTINUE", [ref] {
        if (EndBattlePanelScirpt* s = ref.get()) s->BTG();
    });
    panel.BackButton = go;
    engine::Button& next = ui.Button(frame, "NextContract", split.Rest(), EndBattlePanelScirpt::kNextContract, [ref] {
        if (EndBattlePanelScirpt* s = ref.get()) s->NextContract();
    });
    next.gameObject().SetActive(false);
    panel.NextContractButton = next;

    modal.SlideIn().continueButton = go;

    auto& look = modal.root.AddComponent<EndPanelLook>();
    look.panel = panel;
    look.banner = banner.band;
    look.doubleButton = twice;
    look.doubleHint = hint;
    look.continueButton = go;
    look.continueAlone = foot;
    look.continueBeside = continueBeside;

    modal.root.SetActive(false);
    return panel;
}

}  // namespace content
