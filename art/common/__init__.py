"""Helpers shared by the asset recipes."""
