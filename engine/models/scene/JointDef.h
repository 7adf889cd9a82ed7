#pragma once
// A joint between two placed actors as a scene describes it. The engine
// builds the physics joint from it when it enters the scene (with physics
// only): a stick (distance joint), a hinge (revolute joint) or a sliding
// joint. Values are kept as the scene gives them, without unit conversion;
// the engine converts when it builds the joint.

namespace brisane {

struct JointDef {
    enum class Kind { Stick, Hinge, Sliding };

    Kind kind = Kind::Stick;
    int ID = 0;
    int actor1 = 0;        // element ID of the first actor
    int actor2 = 0;        // element ID of the second actor; -1 (hinge, sliding): the ground
    bool collideConnected = false;

    // Stick: spring of the distance joint (frequency 0: rigid).
    double dampingRatio = 0;
    double frequencyHz = 0;

    // Hinge and sliding: limit and motor. Hinge: angles in radians, torque,
    // speed in radians per second. Sliding: translations in pixels, force,
    // speed in pixels per second.
    bool enableLimit = false;
    bool enableMotor = false;
    double lower = 0, upper = 0;
    double maxMotor = 0;   // hinge: maximum torque; sliding: maximum force
    double motorSpeed = 0;

    // Sliding: the axis, in world coordinates (need not be unit length).
    double axisX = 1, axisY = 0;
};

} // namespace brisane
