"""Every module here is loaded by the bake, and registers its bakers with @baker."""
