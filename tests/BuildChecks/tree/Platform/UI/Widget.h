#pragma once
#include "Low/Low.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Other.h"
