"""Renders SVG files to PNG with the same SVG reader the game uses (SDL2_image), for contact sheets and
video frames. Developer tool: nothing it writes goes into the repository's checked files."""

import ctypes
import ctypes.util


class _Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Renderer:
    def __init__(self):
        self.sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
        self.img = ctypes.CDLL(ctypes.util.find_library("SDL2_image-2.0") or "libSDL2_image-2.0.so.0")
        self.sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
        self.sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
        self.img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
        self.img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.img.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        self.sdl.SDL_CreateRGBSurfaceWithFormat.restype = ctypes.c_void_p
        self.sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                            ctypes.c_uint32]
        self.sdl.SDL_UpperBlitScaled.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Rect), ctypes.c_void_p,
                                                 ctypes.POINTER(_Rect)]
        self.sdl.SDL_FillRect.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Rect), ctypes.c_uint32]
        self.sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]

    def load(self, svg_text, w, h):
        data = svg_text.encode()
        rw = self.sdl.SDL_RWFromConstMem(data, len(data))
        surface = self.img.IMG_LoadSizedSVG_RW(rw, w, h)
        if not surface:
            raise RuntimeError("SVG not readable")
        return surface

    def save(self, surface, path):
        self.img.IMG_SavePNG(surface, str(path).encode())

    def sheet(self, items, columns, cell_w, cell_h, path, pad=8, background=0xFF303030):
        """items: SVG texts; drawn left to right, top to bottom."""
        rows = (len(items) + columns - 1) // columns
        W, H = columns * (cell_w + pad) + pad, rows * (cell_h + pad) + pad
        out = self.sdl.SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, 0x16762004)  # ARGB8888
        self.sdl.SDL_FillRect(out, None, background)
        for i, text in enumerate(items):
            src = self.load(text, cell_w, cell_h)
            dst = _Rect(pad + (i % columns) * (cell_w + pad), pad + (i // columns) * (cell_h + pad), cell_w, cell_h)
            self.sdl.SDL_UpperBlitScaled(src, None, out, ctypes.byref(dst))
            self.sdl.SDL_FreeSurface(src)
        self.save(out, path)
        self.sdl.SDL_FreeSurface(out)
