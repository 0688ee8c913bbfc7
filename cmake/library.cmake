# The shared library that a host embeds, and the desktop host.
