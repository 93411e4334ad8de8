#!/usr/bin/env python3
"""Writes the web site's assets: the atlas's pages (lossless WebP, from the art generator), every sound encoded to
MP3 with Debian's lame, the font cut to the characters the game writes, the icons, gzip copies of the program
that the page unpacks itself, the page with the size of every file it loads, and the service worker with its
lists of files."""
import concurrent.futures
import glob
import gzip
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
        entry = {'file': name, 'lead': LAME_LEAD_SAMPLES / clip['rate'], 'seconds': clip['count'] / clip['rate']}
        if clip.get('own'):
            entry['later'] = True  # a character's own music: fetched when that character's run first plays it
        return clip['n'], entry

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


def pack(site, name):
    # The page fetches the program's gzip copy and unpacks it itself, so even a host that compresses nothing
    # sends a third of the bytes; the plain file stays for a browser that cannot unpack.
    with open(os.path.join(site, name), 'rb') as f:
        data = f.read()
    with open(os.path.join(site, name + '.gz'), 'wb') as f:
        f.write(gzip.compress(data, 9, mtime=0))


# Only a browser that cannot unpack the gzip copies asks for these; the worker keeps them if it does.
PLAIN = ['plovrin.js', 'plovrin.wasm']


def site_files(site):
    files = []
    for root, _, names in os.walk(site):
        for n in names:
            rel = os.path.relpath(os.path.join(root, n), site).replace(os.sep, '/')
            if rel != 'sw.js':
                files.append(rel)
    return sorted(files)


def page(site, webdir, sizes):
    # The page shows its progress bar from the first byte, and measures it against the files' sizes.
    text = open(os.path.join(webdir, 'index.html')).read()
    with open(os.path.join(site, 'index.html'), 'w') as f:
        f.write(text.replace('@SIZES@', json.dumps(sizes, sort_keys=True, separators=(',', ':'))))


def service_worker(site, template, later):
    files = site_files(site)
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode())
        digest.update(open(os.path.join(site, rel), 'rb').read())
    text = open(template).read()
    text = text.replace('@VERSION@', digest.hexdigest()[:16])
    text = text.replace('@FILES@', json.dumps(['./'] + [f for f in files if f not in PLAIN and f not in later], indent=2))
    text = text.replace('@LATER@', json.dumps(later, indent=2))
    text = text.replace('@ON_DEMAND@', json.dumps(PLAIN + later, indent=2))
    with open(os.path.join(site, 'sw.js'), 'w') as f:
        f.write(text)


def main():
    art, site, webdir, font, lame = sys.argv[1:6]
    assets = os.path.join(site, 'assets')
    os.makedirs(assets, exist_ok=True)
    for old in glob.glob(os.path.join(assets, 'atlas*')):
        os.remove(old)
    for name in json.load(open(os.path.join(art, 'manifest.json')))['pages']:
        shutil.copyfile(os.path.join(art, name['file']), os.path.join(assets, name['file']))
    encode_sounds(art, assets, lame)
    cut_font(font, assets)
    for size in (192, 512):
        icon(os.path.join(site, 'icon-%d.png' % size), size, False)
        icon(os.path.join(site, 'icon-maskable-%d.png' % size), size, True)
    shutil.copyfile(os.path.join(webdir, 'manifest.webmanifest'), os.path.join(site, 'manifest.webmanifest'))
    for name in PLAIN:
        pack(site, name)
    sounds = json.load(open(os.path.join(assets, 'sounds.json')))
    later = sorted('assets/sounds/' + s['file'] for s in sounds.values() if s.get('later'))
    loaded = lambda rel: rel.startswith('plovrin.') or rel.startswith('assets/atlas-') or rel == 'assets/sounds.json'
    sizes = {rel: os.path.getsize(os.path.join(site, rel)) for rel in site_files(site) if loaded(rel)}
    page(site, webdir, sizes)
    service_worker(site, os.path.join(webdir, 'sw.js.in'), later)


if __name__ == '__main__':
    main()
