"""Draws SVG text with librsvg, inside this process."""
import ctypes
import functools
from ctypes import POINTER, byref, c_char_p, c_int, c_size_t, c_void_p

from .bitmap import Bitmap
from .source import BakeError, cached

JPEG_QUALITY = b"92"


class _Error(ctypes.Structure):
    _fields_ = [("domain", c_int), ("code", c_int), ("message", c_char_p)]


_SIGNATURES = {
    "rsvg_handle_new_from_data": (c_void_p, c_char_p, c_size_t, c_void_p),
    "rsvg_handle_get_pixbuf": (c_void_p, c_void_p),
    "gdk_pixbuf_get_width": (c_int, c_void_p),
    "gdk_pixbuf_get_height": (c_int, c_void_p),
    "gdk_pixbuf_get_pixels": (c_void_p, c_void_p),
    "gdk_pixbuf_save_to_bufferv": (c_int, c_void_p, c_void_p, c_void_p, c_char_p, c_void_p, c_void_p, c_void_p),
    "g_object_unref": (None, c_void_p),
    "g_free": (None, c_void_p),
}


@functools.cache
def _library():
    library = ctypes.CDLL("librsvg-2.so.2")
    for name, (result, *arguments) in _SIGNATURES.items():
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def _draw(svg, encode):
    library, data, error = _library(), svg.encode(), POINTER(_Error)()
    handle = library.rsvg_handle_new_from_data(data, len(data), byref(error))
    if not handle:
        raise BakeError(f"cannot be drawn: {error.contents.message.decode()}")
    pixbuf = library.rsvg_handle_get_pixbuf(handle)
    library.g_object_unref(handle)
    if not pixbuf:
        raise BakeError("cannot be drawn")
    try:
        return encode(library, pixbuf)
    finally:
        library.g_object_unref(pixbuf)


def _to_bitmap(library, pixbuf):
    width, height = library.gdk_pixbuf_get_width(pixbuf), library.gdk_pixbuf_get_height(pixbuf)
    return Bitmap(width, height, ctypes.string_at(library.gdk_pixbuf_get_pixels(pixbuf), width * height * 4))


def _to_jpeg(library, pixbuf):
    buffer, size = c_void_p(), c_size_t()
    keys, values = (c_char_p * 2)(b"quality", None), (c_char_p * 2)(JPEG_QUALITY, None)
    if not library.gdk_pixbuf_save_to_bufferv(pixbuf, byref(buffer), byref(size), b"jpeg", keys, values, None):
        raise BakeError("cannot be written as JPEG")
    data = ctypes.string_at(buffer, size.value)
    library.g_free(buffer)
    return data


def _png(svg):
    return _draw(svg, _to_bitmap).png()


def _jpeg(svg):
    return _draw(svg, _to_jpeg)


def bitmap(svg):
    """Draws without the cache."""
    return _draw(svg, _to_bitmap)


def png(svg):
    return cached(_png, svg)


def jpeg(svg):
    return cached(_jpeg, svg)
