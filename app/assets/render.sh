#!/bin/sh
# Renders every picture source in src/ to its PNG in png/. The firmware build reads only
# the PNGs, so run this after editing a source and commit both. Needs rsvg-convert
# (Debian: librsvg2-bin) and the DejaVu fonts (fonts-dejavu-core).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
for svg in "$here"/src/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert --format=png --output="$here/png/$name.png" "$svg"
done
