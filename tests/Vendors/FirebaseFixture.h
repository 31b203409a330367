#pragma once
// A fresh engine, data folder and Firebase stand-in for each test.
#include <gtest/gtest.h>

#include "Platform/Vendors/Firebase/Testing.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace FirebaseTests {

class FirebaseTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override { TestSupport::EngineTest::SetUp(); }
  void TearDown() override { TestSupport::EngineTest::TearDown(); }

  template <class TaskT>
  static bool Ends(const TaskT& task) {
    return task.Wait(5.0);
  }

  TestSupport::TempDataDir dataDir;
};

}  // namespace FirebaseTests
