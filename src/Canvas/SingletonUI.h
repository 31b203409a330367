#pragma once
// SingletonUI<T> — a screen of which at most one instance lives at a time, reachable as T::Instance().
// The foundation's base, over this folder's BaseUI (include this header, not the foundation's).
//
//   class HomeMenu : public Korvel::UIManager::SingletonUI<HomeMenu> { ... };
//   HomeMenu::Instance()          the live one, else the first active one found (logs "HomeMenuis Null" if none)
//   HomeMenu::IsInstanceValid()   never searches, never logs
#include "Canvas/BaseUI.h"
#include "Foundation/SingletonUI.h"
