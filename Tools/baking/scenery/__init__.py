"""Layouts and skeletons: their sources (see Docs/layouts.md), expanded into the forms of Engine/Formats/Formats.fbs."""
