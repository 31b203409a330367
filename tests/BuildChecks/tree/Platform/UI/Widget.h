#pragma once
#include "Platform/Engine/Log.h"
#include "Platform/UI/Other.h"
#include "Low/Low.h"
