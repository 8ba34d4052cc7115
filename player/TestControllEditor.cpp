#include "player/TestControllEditor.h"

void TestControllEditor::Awake() { Instance = this; }
void TestControllEditor::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
void TestControllEditor::MoveCancel() {}
