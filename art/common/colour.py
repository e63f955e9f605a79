"""Colours: written as "#rrggbb" (sRGB), worked on as linear RGB tuples."""


def linear(colour):
    """Return linear (r, g, b) for a hex string; tuples are already linear."""
    if not isinstance(colour, str):
        return tuple(colour[:3])
    channels = (byte / 255 for byte in bytes.fromhex(colour.lstrip("#")))
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
                 for c in channels)


def mix(first, second, amount):
    """Blend from `first` (amount 0) to `second` (amount 1)."""
    amount = min(max(amount, 0.0), 1.0)
    return tuple(a + (b - a) * amount
                 for a, b in zip(linear(first), linear(second)))


def shade(colour, factor):
    """Darken (factor below 1) or brighten a colour."""
    return tuple(min(c * factor, 1.0) for c in linear(colour))
