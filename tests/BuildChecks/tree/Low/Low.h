#pragma once
#include <vector>
#include "High/High.h"
#include "Platform/Engine/Log.h"
#include "Shared/Names.h"
#include "detail/Local.h"
