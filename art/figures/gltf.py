"""Writes figures as binary glTF.

Blender's exporter would re-aim the bones and store three tracks for each;
written directly, bones keep the frames that the hit shapes are given in.
"""

import io
import json
import struct

import numpy as np
from scipy.spatial.transform import Rotation

COMPONENTS = {"uint8": 5121, "uint16": 5123, "float32": 5126}
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTICES, INDICES = 34962, 34963


def _corners(mesh):
    """A mesh's vertices, split where the atlas is cut, and their indices."""
    keys = np.column_stack([mesh.triangles.ravel(), mesh.uvs.reshape(-1, 2)])
    unique, indices = np.unique(keys, axis=0, return_inverse=True)
    source = unique[:, 0].astype(int)
    return (mesh.points[source], mesh.normals[source], unique[:, 1:],
            mesh.weights[source], indices)


def _four_weights(weights):
    """The four strongest bones of each vertex, with bytes that sum to 255."""
    joints = np.argsort(-weights, axis=1)[:, :4]
    shares = np.take_along_axis(weights, joints, axis=1)
    shares = (255 * shares / shares.sum(axis=1, keepdims=True)).astype(int)
    shares[:, 0] += 255 - shares.sum(axis=1)
    return (joints * (shares > 0)).astype(np.uint8), shares.astype(np.uint8)


class Document:
    """One .glb file with a single material."""

    def __init__(self, name, colour, glow):
        self.binary = bytearray()
        self.known = {}  # data already stored: its accessor
        self.nodes = {}
        self.json = {"asset": {"version": "2.0"}, "scene": 0,
                     "scenes": [{"nodes": []}]}
        self._append("samplers", {"magFilter": 9729, "minFilter": 9987})
        self._append("materials", {
            "name": name, "emissiveFactor": [1, 1, 1],
            "emissiveTexture": self._texture(glow),
            "pbrMetallicRoughness": {
                "baseColorTexture": self._texture(colour),
                "metallicFactor": 0, "roughnessFactor": 0.75}})

    def _append(self, table, entry):
        self.json.setdefault(table, []).append(entry)
        return len(self.json[table]) - 1

    def _view(self, data, **more):
        view = {"buffer": 0, "byteOffset": len(self.binary),
                "byteLength": len(data), **more}
        self.binary += data + bytes(-len(data) % 4)
        return self._append("bufferViews", view)

    def _texture(self, picture):
        packed = io.BytesIO()
        picture.save(packed, "JPEG", quality=88, subsampling=0, optimize=True)
        image = self._append("images", {
            "mimeType": "image/jpeg",
            "bufferView": self._view(packed.getvalue())})
        return {"index": self._append("textures",
                                      {"source": image, "sampler": 0})}

    def _accessor(self, values, target=None, bounded=False, **more):
        values = np.asarray(values).reshape(len(values), -1)
        if values.dtype.kind == "f":
            values = values.astype(np.float32)
        key = (values.tobytes(), values.shape, target)
        if key not in self.known:
            if bounded:
                more.update(min=values.min(axis=0).tolist(),
                            max=values.max(axis=0).tolist())
            view = self._view(key[0], **({"target": target} if target else {}))
            self.known[key] = self._append("accessors", {
                "bufferView": view, "count": len(values),
                "componentType": COMPONENTS[values.dtype.name],
                "type": TYPES[values.shape[1]], **more})
        return self.known[key]

    def node(self, name, parent=None, matrix=np.eye(4), **more):
        """Adds a named node under another, or under the scene."""
        rotation = Rotation.from_matrix(matrix[:3, :3]).as_quat()
        self.nodes[name] = self._append("nodes", {
            "name": name, "translation": matrix[:3, 3].tolist(),
            "rotation": rotation.tolist(), **more})
        if parent:
            siblings = self.json["nodes"][self.nodes[parent]].setdefault(
                "children", [])
        else:
            siblings = self.json["scenes"][0]["nodes"]
        siblings.append(self.nodes[name])

    def skin(self, skeleton):
        """Adds the bones and the skin that binds meshes to them."""
        for name in skeleton.names:
            self.node(name, skeleton.parents[name], skeleton.local[name])
        unbind = [np.linalg.inv(skeleton.rest[name]).T.round(6)
                  for name in skeleton.names]
        self._append("skins", {
            "joints": [self.nodes[name] for name in skeleton.names],
            "inverseBindMatrices": self._accessor(unbind)})

    def mesh(self, mesh, frame=None):
        """Adds a mesh: skinned, or rigid in the given frame."""
        points, normals, uvs, weights, indices = _corners(mesh)
        attributes = {}
        if frame is None:
            joints, shares = _four_weights(weights)
            attributes.update(
                JOINTS_0=self._accessor(joints, VERTICES),
                WEIGHTS_0=self._accessor(shares, VERTICES, normalized=True))
        else:
            points = (points - frame[:3, 3]) @ frame[:3, :3]
            normals = normals @ frame[:3, :3]
        attributes.update(POSITION=self._accessor(points, VERTICES, True),
                          NORMAL=self._accessor(normals, VERTICES),
                          TEXCOORD_0=self._accessor(uvs, VERTICES))
        return self._append("meshes", {"primitives": [{
            "attributes": attributes, "material": 0,
            "indices": self._accessor(indices.astype(np.uint16), INDICES)}]})

    def clip(self, name, times, poses):
        """Adds a clip that turns every bone and moves the hips."""
        tracks = [("hips", "translation",
                   np.array([pose["hips"][:3, 3] for pose in poses]))]
        for bone in poses[0]:
            turns = Rotation.from_matrix(
                [pose[bone][:3, :3] for pose in poses]).as_quat()
            flips = np.where((turns[1:] * turns[:-1]).sum(axis=1) < 0, -1, 1)
            turns[1:] *= np.cumprod(flips)[:, None]
            tracks.append((bone, "rotation", turns))
        samplers = []
        for _, _, values in tracks:
            keys = [0, -1] if np.ptp(values, axis=0).max() < 1e-4 else ...
            samplers.append({
                "input": self._accessor(times[keys], bounded=True),
                "output": self._accessor(values[keys].round(5) + 0.0)})
        self._append("animations", {
            "name": name, "samplers": samplers,
            "channels": [
                {"sampler": i, "target": {"node": self.nodes[n], "path": path}}
                for i, (n, path, _) in enumerate(tracks)]})

    def save(self, path):
        """Writes the file."""
        self.json["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (struct.pack("<I4s", len(text), b"JSON") + text
                  + struct.pack("<I4s", len(self.binary), b"BIN")
                  + self.binary)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks))
                         + chunks)
