#pragma once
// DontDestroy — the keep-alive root of the service objects: its object (and all under it) survives every
// scene change. A singleton, so only the first such object survives; a later one destroys itself.
#include "Foundation/SingletonBehaviour.h"

class DontDestroy : public SingletonBehaviour<DontDestroy> {
 protected:
  void Awake() override;
};
