#pragma once

namespace zorbel {

/// The rider's animation-state behaviours as content names them: "AnimatorPlayerSetControls" {controls},
/// "AnimatorPlayerSetMesh" {state: "Enter" | "Exit", active}, "AnimatorPlayerSetShadow" {active},
/// "AnimeitorPlayerParticle" {action: an effect's name, transcurredTime} and "RandomState" {count,
/// parameterName}. Every engine that runs the game registers them once at start-up, before any rider's graph
/// is handed to an animator; doing it again changes nothing.
struct RiderBehaviours {
    static void Register();
};

} // namespace zorbel
