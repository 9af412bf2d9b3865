#include "menus/PlayMenuScript.h"

void PlayMenuScript::Initialize() {}
void PlayMenuScript::BackButton() {}
void PlayMenuScript::PlayButton() {}
void PlayMenuScript::GarageButton() {}
void PlayMenuScript::ShopButton() {}
void PlayMenuScript::SiegeButton() {}
void PlayMenuScript::CQButton() {}
void PlayMenuScript::CloseCQ() {}
