"""From a laid-out scene to the files that the game loads."""
