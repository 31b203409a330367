#pragma once
// TextType — which profile value a TextData label shows.
#include "Platform/Engine/Json.h"

#define TEXT_TYPE_VALUES(X) \
  X(Coin, 0)                \
  X(Diamond, 1)             \
  X(Level, 2)
THRUMBO_ENUM(TextType, int, TEXT_TYPE_VALUES)
