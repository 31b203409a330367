#include "Platform/Engine/Log.h"
int main() { Engine::Log::Info("thrumbo"); return 0; }
