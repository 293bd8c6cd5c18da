#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Swings an object's wings, hands, head or body to and fro about their resting pose.
class PartsMover : public Behaviour {
    COMPONENT(PartsMover, Behaviour, isRestPeriodically, isIgnoringLOD, parts)

    /// How a part swings; each name holds its axis.
    NAMED_MEMBER_ENUM(PART_TYPE, Z_RightWing, Z_LeftWing, Y_RightHand = 10, Y_LeftHand, BodyAxisZYoyo = 21, X_Head,
                      None = 99);
    NAMED_MEMBER_ENUM(BODY_PARTS, None, Head, Chest, RightArm, RightHand, LeftArm, LeftHand, Legs);

    struct PartOfBody {
        Ref<Object> partGmObj;
        PART_TYPE partName = PART_TYPE::None;
        BODY_PARTS chrBodyPart = BODY_PARTS::None;
        float amplitudeAngle = 0;
        float cycleDurationFT = 1;
        Quat initLocalRotation;

        FIELDS(partGmObj, partName, chrBodyPart, amplitudeAngle, cycleDurationFT)
    };

    void Awake() override;
    void Start() override { startTime = Time::Now(); }
    void Update() override;

protected:
    std::vector<PartOfBody> parts;

private:
    /// From -1 to 1.
    float Swing(const PartOfBody& part) const;

    /// Lingers at each end of the swing.
    bool isRestPeriodically = false;
    /// Goes on swinging however small it is drawn.
    bool isIgnoringLOD = false;
    double startTime = 0;
};

} // namespace outgrow
