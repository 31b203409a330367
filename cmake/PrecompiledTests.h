// The test framework on top of the common precompiled headers.
#pragma once
#include "Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
