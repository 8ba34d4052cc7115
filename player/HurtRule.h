#pragma once
// The plain rule by which a foe's hit hurts the hero, for foes that use it as
// it stands (their own guard first: the hero's tag and that he is alive):
// shield or invincibility: nothing; big or fire power: small and invincible;
// otherwise death.
class TamsoPlayerController;

enum class HurtOutcome { Nothing, Shrunk, Died };

// `what` names the foe for the event log's death line.
HurtOutcome HurtHero(TamsoPlayerController* hero, const char* what = "");
