"""The five districts."""
