#!/usr/bin/env python3
"""Writes the web site's assets: the atlas (recompressed losslessly with optipng), every sound encoded to MP3 with Debian's lame, the font cut to
the characters the game writes, the icons, and the service worker's list of every file with a version."""
import concurrent.futures
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib


# Samples an MP3 from lame holds before the sound itself when a browser decodes it: lame's own delay (576) and
# the decoder's (529). The encoder's padding follows the sound's end. A loop must skip both, or it stops for a
# moment at every turn.
LAME_LEAD_SAMPLES = 1105


def encode_sounds(art, out, lame):
    manifest = json.load(open(os.path.join(art, 'manifest.json')))
    audio = manifest['audio']
    pcm = open(os.path.join(art, audio['file']), 'rb').read()
    os.makedirs(os.path.join(out, 'sounds'), exist_ok=True)
    files = {}

    def one(index, clip):
        name = '%02d.mp3' % index
        data = pcm[clip['off'] * 2:(clip['off'] + clip['count']) * 2]
        rate = clip['rate'] / 1000.0
        mode = 'm' if clip['ch'] == 1 else 'j'
        done = subprocess.run([lame, '--quiet', '-r', '-s', '%g' % rate, '--bitwidth', '16', '--signed',
                               '--little-endian', '-m', mode, '-b', '32', '-', os.path.join(out, 'sounds', name)],
                              input=data, stderr=subprocess.PIPE)
        if done.returncode != 0:
            raise SystemExit('lame could not encode %s: %s' % (clip['n'], done.stderr.decode(errors='replace')))
        return clip['n'], {'file': name, 'lead': LAME_LEAD_SAMPLES / clip['rate'], 'seconds': clip['count'] / clip['rate']}

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for n, entry in pool.map(lambda a: one(*a), enumerate(audio['clips'])):
            files[n] = entry
    with open(os.path.join(out, 'sounds.json'), 'w') as f:
        json.dump(files, f, sort_keys=True)


def cut_font(font, out):
    # The game writes Latin text; a font cut to those characters loads in a fraction of the time.
    target = os.path.join(out, 'font.ttf')
    try:
        from fontTools import subset
        subset.main([font, '--unicodes=U+0020-007E,U+00A0-017F,U+2018-201F,U+2026,U+20AC', '--output-file=' + target])
    except ImportError:
        shutil.copyfile(font, target)


def png(path, size, pixel):
    rows = b''.join(b'\0' + b''.join(pixel(x, y) for x in range(size)) for y in range(size))
    chunk = lambda tag, data: struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def icon(path, size, maskable):
    # The game's icon, drawn here: a sheep's round white body and dark head on a lane of road over grass. As it
    # stands, on a tile with round corners; to be masked, the scene fills the square and the sheep shrinks into
    # the middle circle of four fifths of the side that every mask keeps.
    shrink = 0.8 if maskable else 1.0
    corner = 0.18

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if not maskable:
            cu, cv = min(max(u, corner), 1 - corner), min(max(v, corner), 1 - corner)
            if (u - cu) ** 2 + (v - cv) ** 2 > corner ** 2:
                return b'\0\0\0\0'
        u, v = 0.5 + (u - 0.5) / shrink, 0.5 + (v - 0.5) / shrink
        col = (88, 180, 72) if v < 0.3 or v > 0.78 else (70, 70, 78)
        if 0.3 <= v <= 0.78 and abs(v - 0.54) < 0.012 and int(u * 8) % 2 == 0:
            col = (240, 240, 240)
        body = ((u - 0.48) / 0.26) ** 2 + ((v - 0.5) / 0.2) ** 2
        head = ((u - 0.72) / 0.1) ** 2 + ((v - 0.42) / 0.1) ** 2
        if body < 1:
            col = (250, 250, 246)
        if head < 1:
            col = (50, 44, 48)
        return bytes(col) + b'\xff'
    png(path, size, pixel)


def service_worker(site, template):
    files = []
    for root, _, names in os.walk(site):
        for n in names:
            rel = os.path.relpath(os.path.join(root, n), site).replace(os.sep, '/')
            if rel != 'sw.js':
                files.append(rel)
    files.sort()
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode())
        digest.update(open(os.path.join(site, rel), 'rb').read())
    text = open(template).read()
    text = text.replace('@VERSION@', digest.hexdigest()[:16])
    text = text.replace('@FILES@', json.dumps(['./'] + files, indent=2))
    with open(os.path.join(site, 'sw.js'), 'w') as f:
        f.write(text)


def main():
    art, site, webdir, font, lame, optipng = sys.argv[1:7]
    assets = os.path.join(site, 'assets')
    os.makedirs(assets, exist_ok=True)
    atlas = os.path.join(assets, 'atlas.png')
    shutil.copyfile(os.path.join(art, 'atlas.png'), atlas)
    # The same pixels in about a sixth fewer bytes: the atlas is most of the first load.
    subprocess.run([optipng, '-quiet', '-o1', '-strip', 'all', atlas], check=True)
    encode_sounds(art, assets, lame)
    cut_font(font, assets)
    for size in (192, 512):
        icon(os.path.join(site, 'icon-%d.png' % size), size, False)
        icon(os.path.join(site, 'icon-maskable-%d.png' % size), size, True)
    for n in ('index.html', 'manifest.webmanifest'):
        shutil.copyfile(os.path.join(webdir, n), os.path.join(site, n))
    service_worker(site, os.path.join(webdir, 'sw.js.in'))


if __name__ == '__main__':
    main()
