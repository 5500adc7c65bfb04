#!/usr/bin/env bash
# Makes zyq-rumbel.ico (256, 64, 48, 32 and 16 pixels) from the program's SVG icon. Run by hand when the
# icon changes; the .ico is kept in the repository so that a build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
for size in 256 64 48 32 16; do rsvg-convert -w $size -h $size ../zyq-rumbel.svg -o "$work/$size.png"; done
convert "$work"/{256,64,48,32,16}.png zyq-rumbel.ico
rm -rf "$work"
