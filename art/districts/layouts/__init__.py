"""One module a district: its mood, places, preview views and `build`."""
