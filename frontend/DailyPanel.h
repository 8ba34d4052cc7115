#pragma once
// The daily reward's panel and the congratulation panel its claims open,
// as the menu and map scenes build them.
class UIMainMenuController;
class DataDaily;
namespace engine {
class GameObject;
}

namespace daily {

// The seven days the game pays: coins, mushrooms and flowers, growing
// through the week, with two rewards on the seventh.
void FillCalendar(DataDaily& data);

// "PanelDaily": the calendar, the plain and doubled claim buttons, the
// not-available text and "BtnClosePanelDaily". Starts hidden.
engine::GameObject* BuildDailyPanel(engine::GameObject& canvas, UIMainMenuController* host);

// "PanelCongratulation": the reward tiles of a claim ("ContentCongra",
// emptied when hidden) and "BtnClosePanelCongratulation". Starts hidden.
engine::GameObject* BuildCongratulationPanel(engine::GameObject& canvas, UIMainMenuController* host);

}  // namespace daily
