"""The content pipeline. A baker imports what it needs from here; Docs/content.md says how to write one."""
from .source import BakeError, Source, baker, fact

__all__ = ["BakeError", "Source", "baker", "fact"]
