"""Short clips of a few selfies for the gallery: a slow zoom and pan over the selfie, made with ffmpeg.

ffmpeg's encoder is not bit-exact across versions and machines, so the clips are made on demand
(generate.py --videos) and are not part of the generator check; the flags below keep them small and as
stable as the encoder allows.
"""

import subprocess
import tempfile
from pathlib import Path

import render

FRAMES = 100   # 4 s at 25 frames a second
WIDTH, HEIGHT = 480, 640


def clip(svg_text, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        still = Path(tmp) / "still.png"
        r = render.Renderer()
        surface = r.load(svg_text, WIDTH * 2, HEIGHT * 2)  # twice the size: the zoom stays sharp
        r.save(surface, still)
        r.sdl.SDL_FreeSurface(surface)
        zoom = f"zoompan=z='1+0.18*on/{FRAMES}':x='(iw-iw/zoom)*(0.3+0.4*on/{FRAMES})':y='(ih-ih/zoom)*0.35'" \
               f":d=1:s={WIDTH}x{HEIGHT}:fps=25,format=yuv420p"
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-loop", "1", "-framerate", "25", "-i", str(still),
                        "-vf", zoom, "-frames:v", str(FRAMES), "-c:v", "libx264", "-preset", "slow", "-crf", "30",
                        "-tune", "stillimage", "-threads", "1", "-fflags", "+bitexact", "-flags:v", "+bitexact",
                        "-map_metadata", "-1", "-movflags", "+faststart", str(target)], check=True)
