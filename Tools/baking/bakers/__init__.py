"""Every module here is loaded by the bake, and registers its bakers with @baker.

Bakers import their heavier helpers when they run, which keeps a bake with nothing to do quick.
"""
