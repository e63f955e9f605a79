"""Textures, props and building parts that districts are made of."""
