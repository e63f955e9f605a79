"""Writes a district's scenery and colliders as binary glTF."""

import io
import json
import struct
from collections import defaultdict

import numpy as np

COMPONENTS = {'uint8': 5121, 'uint16': 5123, 'uint32': 5125, 'float32': 5126}
VERTICES, INDICES = 34962, 34963
UNLIT = {'extensions': {'KHR_materials_unlit': {}}}
MATERIALS = {
    'floor': {}, 'solid': {}, 'glow': UNLIT,
    'cutout': {'alphaMode': 'MASK', 'doubleSided': True},
    'halo': {'alphaMode': 'BLEND', 'doubleSided': True, **UNLIT},
}
TEMPLATES = {'floor': 'ground', 'solid': 'buildings', 'cutout': 'trimmings',
             'glow': 'windows', 'halo': 'halos'}


class Document:
    """A glTF file being put together."""

    def __init__(self):
        self.tables = defaultdict(list)
        self._binary = bytearray()

    def add(self, table, **entry):
        """Appends an entry to a top-level table; gives its index."""
        self.tables[table].append(entry)
        return len(self.tables[table]) - 1

    def _view(self, data, **more):
        view = self.add('bufferViews', buffer=0, byteLength=len(data),
                        byteOffset=len(self._binary), **more)
        self._binary += data + bytes(-len(data) % 4)
        return view

    def _accessor(self, values, target=VERTICES, **more):
        return self.add(
            'accessors', count=len(values),
            bufferView=self._view(values.tobytes(), target=target),
            componentType=COMPONENTS[values.dtype.name],
            type=f'VEC{values.shape[1]}' if values.ndim > 1 else 'SCALAR',
            **more)

    def attribute(self, values):
        """Stores vertex data, in 16 bits if it lies between 0 and 1."""
        if values.min() < 0 or values.max() > 1:
            return self._accessor(np.float32(values))
        return self._accessor(np.uint16(np.round(values * 65535)),
                              normalized=True)

    def texture(self, image, clear):
        """Embeds an image: as PNG if it has clear parts, else as JPEG."""
        data = io.BytesIO()
        if clear:
            image.save(data, 'PNG', optimize=True)
        else:
            image.convert('RGB').save(data, 'JPEG', quality=88)
        source = self.add('images', bufferView=self._view(data.getvalue()),
                          mimeType='image/png' if clear else 'image/jpeg')
        return self.add('textures', source=source)

    def mesh_node(self, name, points, triangles, attributes=(), **primitive):
        """Adds a node with a mesh given in game space."""
        points = np.float32(points * (-1, 1, 1))
        position = self._accessor(points, min=points.min(0).tolist(),
                                  max=points.max(0).tolist())
        width = np.uint16 if len(points) < 65535 else np.uint32
        primitive.update(
            attributes=dict(attributes, POSITION=position),
            indices=self._accessor(width(triangles).ravel(), INDICES))
        return self.add('nodes', name=name, mesh=self.add(
            'meshes', name=name, primitives=[primitive]))

    def save(self, path, roots, **more):
        """Writes the file."""
        text = json.dumps({
            'asset': {'version': '2.0'}, 'scene': 0,
            'scenes': [{'nodes': roots}],
            'buffers': [{'byteLength': len(self._binary)}],
            **self.tables, **more}, separators=(',', ':')).encode()
        text += b' ' * (-len(text) % 4)
        body = (struct.pack('<I4s', len(text), b'JSON') + text
                + struct.pack('<I4s', len(self._binary), b'BIN')
                + self._binary)
        path.write_bytes(struct.pack('<4sII', b'glTF', 2, len(body) + 12)
                         + body)


def _linear(tints):
    """Display colours as glTF's linear, opaque vertex colours."""
    values = np.where(tints > 0.04045, ((tints + 0.055) / 1.055) ** 2.4,
                      tints / 12.92)
    return np.hstack([values.clip(0, 1), np.ones((len(tints), 1))])


def write_scenery(path, scenery):
    """Writes the batches; gives each template's name and renderer count."""
    document, textures, materials = Document(), {}, {}
    children = {template: [] for template in TEMPLATES.values()}
    for batch in scenery.batches:
        image, style = scenery.images[batch.material], MATERIALS[batch.kind]
        if id(image) not in textures:
            textures[id(image)] = document.texture(image, 'alphaMode' in style)
        if batch.material not in materials:
            materials[batch.material] = document.add(
                'materials', name=batch.material, **style,
                pbrMetallicRoughness={
                    'baseColorTexture': {'index': textures[id(image)]},
                    'metallicFactor': 0})
        attributes = {'TEXCOORD_0': document.attribute(batch.base),
                      'TEXCOORD_1': document.attribute(batch.light),
                      'COLOR_0': document.attribute(_linear(batch.tints))}
        siblings = children[TEMPLATES[batch.kind]]
        siblings.append(document.mesh_node(
            f'{batch.material}_{len(siblings)}', batch.points,
            batch.triangles, attributes, material=materials[batch.material]))
    roots = [document.add('nodes', name=name, children=nodes)
             for name, nodes in children.items()]
    document.save(path, roots, extensionsUsed=['KHR_materials_unlit'])
    return {name: len(nodes) for name, nodes in children.items()}


def write_collision(path, colliders):
    """Writes one mesh for each surface tag."""
    document, roots = Document(), []
    for tag in sorted({tag for tag, _ in colliders}):
        corners = np.array([
            corner for surface, polygon in colliders if surface == tag
            for i in range(1, len(polygon) - 1)
            for corner in (polygon[0], polygon[i], polygon[i + 1])])
        points, indices = np.unique(corners.round(3), axis=0,
                                    return_inverse=True)
        roots.append(document.mesh_node(tag, points, indices))
    document.save(path, roots)
