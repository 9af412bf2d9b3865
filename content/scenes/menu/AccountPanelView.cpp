/*
 * Builds the account window as a modal over the main menu and hands its AccountPanel component the
 * label and buttons it works with. The component is added before any widget, because the button
 * callbacks capture a Ref to it and the later steps fill its fields. One column places the banner
 * and the texts, and a second one divides what is left among the buttons. Build returns the panel
 * with its question, so the caller can give both to the back key.
 */
#include "scenes/menu/AccountPanelView.h"

#include "core/GameObject.h"
#include "core/Ref.h"
#include "scenes/shell/ConfirmPanelView.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/AccountPanel.h"
#include "shell/ConfirmPanel.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr float kFrameW = 888, kFrameH = 1392, kBannerH = 144, kButtonH = 144;

// Hides the panel and brings the scenery back, as the back key does.
std::function<void()> Closer(engine::GameObject& panel, engine::GameObject& scenery) {
    // Both objects are captured as Refs and tested separately on each press, so a missing one
    // doesn't stop the other from being switched.
    return [panel = engine::Ref<engine::GameObject>(panel), scenery = engine::Ref<engine::GameObject>(scenery)] {
        if (panel) panel->SetActive(false);
        if (scenery) scenery->SetActive(true);
    };
}

}  // namespace

AccountPanelView::Built AccountPanelView::Build(UiBuilder& ui, engine::GameObject& mainMenu,
                                                engine::GameObject& scenery) {
    const ModalPanel modal = ModalPanel::Build(ui, mainMenu, "Account", {kFrameW, kFrameH});
    auto& account = modal.root.AddComponent<AccountPanel>();
    engine::Ref<AccountPanel> panel(account);

    engine::Column column(modal.inner);
    // The skip is the grid step less the safe margin. With a margin larger than the step it is
    // negative and lifts the banner above the top of the inner area.
    column.Skip(-UiStyle::kSafeMargin + UiStyle::kGrid);
    modal.AddBanner(ui, column, kBannerH, "ACCOUNT");
    auto& status = ui.Text(modal.frame, "Status", column.Take(60), AccountPanel::kSignedOutText, UiStyle::kBodySize);
    status.color = UiStyle::kMoney;
    account.statusText = status;
    auto& about = ui.Text(modal.frame, "About", column.Take(120),
                          "Your cloud save keeps your money, garage, contracts and conquest map.", UiStyle::kSmallSize);
    about.color = engine::Color::Lerp(UiStyle::kDisabledText, UiStyle::kText, 0.6f);
    column.Skip(UiStyle::kGrid);

    const engine::RectF buttonsArea = LayoutRect::CentredAcross(column.Rest(), modal.inner.w);
    engine::Column buttons(buttonsArea, UiStyle::kGrid);
    account.LogInBtn = ui.Button(modal.frame, "SignIn", buttons.Take(kButtonH), "SIGN IN", [panel] {
        if (panel) panel->SingIn();
    });
    account.LogOutBtn = ui.Button(
        modal.frame, "SignOut", buttons.Take(kButtonH), "SIGN OUT",
        [panel] {
            if (panel) panel->SingOut();
        },
        false);
    buttons.Skip(UiStyle::kGrid);
    account.SaveBtn = ui.Button(modal.frame, "Save", buttons.Take(kButtonH), "SAVE TO CLOUD", [panel] {
        if (panel) panel->AskSave();
    });
    account.LoadBtn = ui.Button(modal.frame, "Load", buttons.Take(kButtonH), "LOAD FROM CLOUD", [panel] {
        if (panel) panel->AskLoad();
    });
    // Taken from the bottom, so CLOSE stands on the foot however much room the four buttons, 4 x
    // 144 = 576 plus their gaps, leave above it.
    ui.Button(modal.frame, "Close", buttons.TakeBottom(kButtonH), "CLOSE", Closer(modal.root, scenery), false);

    // Saving and loading ask first; the question lies over the whole panel.
    ConfirmPanel& confirm = ConfirmPanelView::Build(ui, modal.root, "Confirm");
    account.question = confirm;

    modal.SlideIn();
    // The root carries the AccountPanel, so switching this one object hides or shows the window
    // with its question.
    modal.root.SetActive(false);
    return {account, confirm.gameObject()};
}

}  // namespace content
