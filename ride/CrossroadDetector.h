// A crossroad of the road: while the bike (the object tagged "Motor") is inside this object's
// trigger volume the ride is in a crossroad, where the bike does not scrape the barriers.
#pragma once
#include "engine/core/Component.h"

class CrossroadDetector : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // A detector switched off with the bike inside (its road part recycled) clears what it set.
    void OnDisable() override;

  private:
    bool hasMarkedCrossroad_ = false;
};
