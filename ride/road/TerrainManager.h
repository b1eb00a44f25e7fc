// The endless road of the ride: four road parts of one length kept end to end from the bike
// onward; each time the bike has ridden one part further the rearmost part is taken away and the
// next one laid in front. Parts come from the cyclic list of road groups (a starting part, the
// inner parts loopCount times, an ending part), skipping groups above the graphics tier. The same
// component places the one tunnel of a tunnel group and tracks the bike in it (shade, inside,
// reverb), and runs at most one train per ride beside the road.
//
// The scene sets the road data before the scene loads; the data are checked when it loads and a
// set that could hang the group search or lay a part again while it is still on the road is
// logged and replaced by one loop over its distinct parts. Other ride code reads isMotorInTunnel,
// isMotorInTunnelShadow and IsInTunnel. Needs the bike (tag "Motor") and the sound manager's
// tunnel reverb.
#pragma once
#include <vector>

#include "core/GameEnum.h"
#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ride/road/RoadGroup.h"

class MotorMover;

GAME_ENUM(RoadPutState, Starting = 0, Inner = 1, Ending = 2);

class TerrainManager : public SceneSingleton<TerrainManager>, public ProbedComponent {
  public:
    // Seconds after the bike leaves the tunnel until the tunnel is hidden.
    static constexpr float kTunnelHideDelay = 3;
    // The train's rail, relative to the train's parent, and how far ahead of its part it starts.
    static constexpr float kTrainX = 30.1f, kTrainY = 1.3f, kTrainAhead = 50;
    // The train runs at this share of the bike's top speed.
    static constexpr float kTrainSpeedShare = 0.55f;

    // --- set by the scene
    std::vector<RoadGroup> roadGroups;  // in the cyclic order they follow each other
    float roadLength = 90;              // of every part (L)
    float terrainOffsetY = 0;           // height of the parts
    engine::Handle<engine::GameObject> tunnelObject;
    float tunnelDistanceToStartingRoad = 0;  // tunnel centre past the start of its group's first part
    float tunnelHalfLength = 0;
    float tunnelShadowLength = 0;  // shaded stretch before the entrance and before the exit
    float tunnelPosX = 0, tunnelPosY = 0;
    engine::Handle<engine::GameObject> trainObject;  // optional

    // --- run-time state
    std::vector<engine::Handle<engine::GameObject>> activeTerrains;  // on the road, rearmost first
    float targetZ = 45;                                              // bike z at which the next part is laid
    int curRoadGroupIndex = 0;
    RoadPutState curRoadPutState = RoadPutState::Inner;
    int curInnerRoadPartIndex = 3;
    int curLoopCount = 1;
    bool isTunnelActive = false;  // the tunnel is placed ahead of or around the bike
    float tunnelPosZ = 0;         // the tunnel's centre
    bool isMotorInTunnel = false;
    // Whether the bike is in a tunnel; false on a road with no terrain manager (never makes one).
    static bool InTunnel() {
        const TerrainManager* terrain = Find();
        return terrain && terrain->isMotorInTunnel;
    }
    bool isMotorInTunnelShadow = false;  // in the shaded approach, or inside before the exit stretch
    bool isTrainActive = false;
    bool hasTrainActivatedThisRun = false;
    engine::Vec3 awayVec{5000, 5000, -5000};  // where removed parts are put

    PROBE_FIELDS(targetZ, curRoadGroupIndex, curRoadPutState, curInnerRoadPartIndex, curLoopCount,
                 isTunnelActive, tunnelPosZ, isMotorInTunnel, isMotorInTunnelShadow, isTrainActive,
                 hasTrainActivatedThisRun)

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // The tunnel is placed and posZ lies strictly inside it.
    bool IsInTunnel(float posZ) const {
        return isTunnelActive && posZ > tunnelPosZ - tunnelHalfLength && posZ < tunnelPosZ + tunnelHalfLength;
    }
    // The world moved back along the road by `metres`: the parts on the road, the laying point,
    // the tunnel and the train go with it.
    void ShiftBack(float metres);
    // False when the road data could not be laid at all (fewer than five distinct parts).
    bool canLayRoad() const { return canLayRoad_; }

  private:
    void CheckRoadData();
    void LayFirstGroup();
    void TrackTunnel(float bikeZ);
    void LayNextPart();
    engine::GameObject* TakeNextPart(float partZ);
    void PlaceTunnel(float partZ);
    void MaybeStartTrain(float partZ);
    void StopTrain();
    void SetTunnelReverb(bool on);
    MotorMover* Bike();
    engine::Sequence DeactivateTunnel(int placement);

    engine::Handle<MotorMover> bike_;
    bool canLayRoad_ = true;
    int tunnelPlacement_ = 0;  // counts placements, so a late hide leaves a newly placed tunnel
};
