"""The YAML file beside each model: its size, hit shapes and clip timings."""

import numpy as np

ZONES = {"Body": ("hips", "spine", "chest"),
         "LeftArm": ("upper_arm_l", "forearm_l", "hand_l"),
         "RightArm": ("upper_arm_r", "forearm_r", "hand_r"),
         "LeftLeg": ("thigh_l", "shin_l"), "RightLeg": ("thigh_r", "shin_r")}
MARGIN = 0.025  # metres by which a shape is wider than the flesh


def _shape(zone, bone, centre, radius, more=""):
    x, y, z = centre
    kind = "capsule" if more else "sphere"
    return (f"  - {{zone: {zone}, bone: {bone}, shape: {kind}, centre: "
            f"[{-x:.3f}, {y:.3f}, {z:.3f}], radius: {radius:.3f}{more}}}")


def _fitted(zone, bone, skeleton, points):
    """The capsule round the points that a bone holds."""
    frame = skeleton.rest[bone]
    local = (points - frame[:3, 3]) @ frame[:3, :3]
    low, high = np.percentile(local, (2, 98), axis=0)
    half = (high - low) / 2
    axis = int(np.argmax(half))
    across = np.delete(half, axis)
    radius = (across.max() if zone == "Body" else across.mean()) + MARGIN
    height = 2 * max(half[axis] + MARGIN, radius)
    return _shape(zone, bone, (low + high) / 2, radius,
                  f", height: {height:.3f}, axis: {'xyz'[axis]}")


def _hit_shapes(figure, worn):
    skeleton, scale = figure.skeleton, figure.build.head
    centre = (0, 0.04, 0.09) if figure.build.four_legged else (0, 0.12, 0.03)
    lines = [_shape("Head", "skull", np.multiply(centre, scale),
                    0.165 * scale)]
    if "helmet" in figure.parts:
        lines.append(_shape("Helmet", "skull", (0, 0.235 * scale, 0.02),
                            0.165 * scale))
    points = np.concatenate([mesh.points for mesh in worn])
    owners = np.concatenate([mesh.weights for mesh in worn]).argmax(axis=1)
    for zone, bones in ZONES.items():
        lines += [_fitted(zone, bone, skeleton,
                          points[owners == skeleton.names.index(bone)])
                  for bone in bones]
    return lines


def _speed(figure, clip):
    return clip.travel * figure.build.leg / clip.seconds


def _clip(figure, name, clip):
    fields = [f"seconds: {clip.seconds}", f"loops: {str(clip.loops).lower()}"]
    if clip.travel:
        fields.append(f"speed: {_speed(figure, clip):.2f}")
    if clip.blow:
        fields.append(f"blow: {clip.blow}")
    return f"  {name}: {{{', '.join(fields)}}}"


def describe(figure, worn, clips):
    """The file's text; `worn` are the figure's skinned meshes."""
    height = max(mesh.points[:, 1].max() for mesh in worn)
    lines = ["# Made by art/build figures; see art/figures/README.md.",
             f"height: {height:.2f}"]
    for key, names in (("walk_speed", ("Walk0",)),
                       ("run_speed", ("Run0", "Run"))):
        lines += [f"{key}: {_speed(figure, clips[name]):.2f}"
                  for name in names if name in clips]
    lines += ["hit_shapes:", *_hit_shapes(figure, worn), "clips:"]
    lines += [_clip(figure, name, clips[name]) for name in sorted(clips)]
    return "\n".join(lines) + "\n"
