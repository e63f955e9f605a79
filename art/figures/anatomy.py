"""A figure in the making, and the trunks, limbs and hands that all share."""

from figures.clay import Part
from figures.shapes import ball, band, chain, limb, mottled
from figures.skeleton import SIDES, Skeleton

BLOOD = "7d0f14"
MEAT = mottled("b3202a", "650a14", 60)
BONE = "eee2c0"
SIDE_NAMES = {"l": "left", "r": "right"}
STUMP = 0.46  # the share of an upper arm or thigh that stays on the body


class Figure:
    """A skeleton and its parts; limbs are parts when they can be shot off."""

    def __init__(self, build, skin, loses_limbs=False, triangles=1750):
        self.build, self.skin, self.loses_limbs = build, skin, loses_limbs
        self.skeleton = Skeleton(build)
        self.parts = {}
        self.anchors = {
            "head_point": ("skull", (0, 0.36 * build.head, 0)),
            "mouth": ("skull", (0, 0.03 * build.head, 0.15 * build.head))}
        self.body = self.part("body", 760 if loses_limbs else triangles,
                              cell=0.008 * max(build.torso / 0.6, 0.9))
        self.head = self.part("head", 900, cell=0.003 * build.head,
                              texels=2.3).on("skull", build.head)

    def part(self, name, triangles, **more):
        """Starts a new part."""
        self.parts[name] = Part(name, self.skeleton, triangles, **more)
        return self.parts[name]

    def carried(self, name, bone, triangles, scale=1.0, texels=1.0):
        """A pen for a new rigid part that hangs from a bone."""
        return self.part(name, triangles, cell=0.005 * scale, texels=texels,
                         carried_by=bone).on(bone, scale)

    def limb_part(self, side, kind, triangles):
        """The part that holds an arm or a leg."""
        if not self.loses_limbs:
            return self.body
        name = f"{SIDE_NAMES[side]}_{kind}"
        return self.parts.get(name) or self.part(name, triangles, cell=0.006)

    def on(self, bone):
        """A pen on whichever part holds a bone below the neck."""
        if bone.startswith(("forearm", "hand")):
            return self.limb_part(bone[-1], "arm", 0).on(bone)
        if bone.startswith(("shin", "foot")):
            return self.limb_part(bone[-1], "leg", 0).on(bone)
        return self.body.on(bone)


def torn(low, high, depth=0.025):
    """A band of heights with ragged edges."""
    return band(low, high).rough(depth, (42, 6, 42))


def trunk(figure, pelvis, belly, chest, neck=0.05, paunch=0.0):
    """Three blended masses with the given radii, and a neck with its stump."""
    build, skin = figure.build, figure.skin
    figure.on("hips").add(ball((0, 0.01, -0.005), pelvis), skin)
    figure.on("spine").add(ball((0, 0.03, paunch), belly), skin, 0.06)
    pen = figure.on("chest")
    pen.add(ball((0, 0.13 * build.torso, 0.005), chest), skin, 0.06)
    pen.pair.add(limb((0.02, 0.36 * build.torso, -0.01),
                      (build.shoulder * 0.72, 0.27 * build.torso, 0),
                      neck * 1.05, neck * 0.9), skin, 0.04)
    pen = figure.on("neck")
    pen.add(limb((0, -0.03, -0.01), (0, 0.08, 0.02), neck * 1.1, neck), skin,
            0.03)


def neck_stump(figure, radius=0.05):
    """Raw flesh and a bone, hidden until the head comes off."""
    pen = figure.on("neck")
    pen.paint(ball((0, 0.085 + radius, 0.02), radius * 1.5).rough(0.012, 60),
              MEAT)
    pen.add(limb((0, 0.1, 0.02), (0, 0.125 + radius, 0.025), 0.018), BONE,
            0.004)


def _segments(figure, part, bones, span, radii, cloth, cover):
    """A limb's two segments, clothed for `cover` of their length."""
    root, joint, swell, end = radii
    half = span / 2
    upper, lower = (part.on(bone) for bone in bones)
    cut = -STUMP * half
    top = cut + 0.03 if figure.loses_limbs else 0
    girth = root + (joint - root) * top / -half

    def upper_shape(extra):
        shape = limb((0, top, 0), (0, -half, 0), girth + extra, joint + extra)
        return shape & band(-1, top + 0.02) if figure.loses_limbs else shape

    def lower_shape(extra):
        middle = (0, -0.33 * half, -0.1 * swell)
        return (limb((0, 0, 0), middle, joint + extra, swell + extra)
                | limb(middle, (0, -half, 0), swell + extra, end + extra))
    upper.add(upper_shape(0), figure.skin, 0.03)
    lower.add(lower_shape(0), figure.skin, 0.008)
    folds = (0.004, (20, 45, 20))
    if cover > 0:
        upper.add(upper_shape(0.01).rough(*folds) & torn(-cover * span, 1),
                  cloth, 0.004)
    if cover > 0.5:
        lower.add(lower_shape(0.011).rough(*folds)
                  & torn(half - cover * span, 1), cloth, 0.004)
    if figure.loses_limbs:
        upper.paint(band(top + 0.014, 1), MEAT)
        _stump(figure.body.on(bones[0]), cut, root, girth, cloth)


def _stump(pen, cut, root, girth, cloth):
    sleeve = limb((-0.01, -0.02, 0), (0, cut, 0), root + 0.006, girth + 0.02)
    pen.add(sleeve & torn(cut - 0.015, 1, 0.014), cloth, 0.02)
    pen.paint(limb((0, cut - 0.03, 0), (0, cut - 0.05, 0), girth), MEAT)
    pen.add(limb((0, cut, 0), (0, cut - 0.065, 0), 0.016, 0.02), BONE, 0.004)


def arms(figure, radii, cloth, cover, **hand_options):
    """Both arms; radii are of shoulder, elbow, forearm and wrist."""
    for side in SIDES:
        part = figure.limb_part(side, "arm", 300)
        _segments(figure, part, (f"upper_arm_{side}", f"forearm_{side}"),
                  figure.build.arm, radii, cloth, cover)
        _hand(part, side, **{"colour": figure.skin, **hand_options})


def _hand(part, side, colour, size=1.3, nails=BLOOD, fists=""):
    """A palm, three fingers and a thumb: a claw, or a fist."""
    pen = part.on(f"hand_{side}", size)
    pen.add(ball((0, -0.045, 0), (0.024, 0.055, 0.044)), colour, 0.02)
    for z in (-0.028, 0, 0.028):
        if side in fists:
            joints = [(0.004, -0.088, z), (-0.03, -0.108, z),
                      (-0.05, -0.07, z)]
            pen.add(chain(joints, 0.018, 0.015), colour, 0.004)
            continue
        joints = [(0, -0.08, z), (0, -0.13, z * 1.6), (-0.03, -0.175, z * 1.8)]
        pen.add(chain(joints, 0.016, 0.009), colour, 0.006)
        if nails:
            pen.paint(ball(joints[-1], 0.035), nails, 0.012)
    tip = (-0.05, -0.07, 0.045) if side in fists else (-0.035, -0.09, 0.08)
    pen.add(chain([(-0.005, -0.025, 0.025), (-0.018, -0.05, 0.06), tip],
                  0.019, 0.011), colour, 0.01)


def legs(figure, radii, cloth, cover, shoes=(None, None), size=1.1, boot=0.0):
    """Both legs; `shoes` are the left and right colours, None for bare."""
    for side, shoe in zip(SIDES, shoes):
        part = figure.limb_part(side, "leg", 210)
        _segments(figure, part, (f"thigh_{side}", f"shin_{side}"),
                  figure.build.leg, radii, cloth, cover)
        pen = part.on(f"foot_{side}", size, (0, -figure.build.ankle, 0))
        if shoe:
            _shoe(pen, shoe)
        else:
            _bare_foot(pen, figure.skin)
        if boot:
            ankle = -figure.build.leg / 2
            shaft = limb((0, ankle + 0.02, 0), (0, ankle + boot, -0.005),
                         radii[3] + 0.016, radii[2] + 0.022)
            part.on(f"shin_{side}").add(shaft & band(-1, ankle + boot), shoe,
                                        0.004)


def _shoe(pen, colour):
    last = (limb((0, 0.04, -0.015), (0, 0.025, 0.08), 0.054, 0.045)
            | ball((0, 0.028, 0.125), (0.058, 0.05, 0.07)))
    pen.add(last & band(0, 1), colour, 0.015)
    pen.paint(ball((0, 0, 0.05), (0.2, 0.02, 0.4)), "1c1618")


def _bare_foot(pen, skin):
    pen.add(limb((0, 0.04, -0.015), (0, 0.018, 0.11), 0.042, 0.03)
            & band(0, 1), skin, 0.025)
    for x in (-0.028, 0.002, 0.03):
        pen.add(limb((x * 0.6, 0.024, 0.09), (x, 0.016, 0.16 - x / 2), 0.018),
                skin, 0.008)


def wound(pen, centre, radii):
    """A bite out of the flesh, with blood round it."""
    pen.paint(ball(centre, [r * 1.3 for r in radii]).rough(0.012, 50), BLOOD,
              0.004, 0.85)
    pen.carve(ball(centre, radii).rough(0.005, 60), MEAT)
