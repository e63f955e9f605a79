// The camera rig, the guns and everything that they fire.
#pragma once

namespace content {

// "Battle/CameraRig", "Guns/<id>" and the effects of shots.
void RegisterGuns();

// Its parts.
void RegisterCameraRig();
void RegisterShotEffects();

}  // namespace content
