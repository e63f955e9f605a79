"""Game space (x right, y up, z forward; left-handed) inside Blender.

Turns are (pitch, yaw, roll) in degrees, applied roll first and yaw last.
Positive pitch dips the nose, yaw swings it right, roll leans the top left.
"""

from math import radians

from mathutils import Euler, Matrix, Vector

TO_BLENDER = Matrix(((-1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
TO_GAME = TO_BLENDER.inverted()


def to_blender(point):
    """Convert a game-space point or direction."""
    return TO_BLENDER @ Vector(point)


def to_game(point):
    """Convert a Blender point or direction."""
    return TO_GAME @ Vector(point)


def place(at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    """Return the game-space matrix that scales, turns and then moves."""
    if isinstance(scale, (int, float)):
        scale = (scale,) * 3
    rotation = Euler([radians(angle) for angle in turn], "ZXY")
    return Matrix.LocRotScale(Vector(at), rotation, Vector(scale))


def blender_matrix(matrix):
    """Convert a game-space transform to the one a Blender object takes."""
    return TO_BLENDER @ matrix @ TO_GAME
