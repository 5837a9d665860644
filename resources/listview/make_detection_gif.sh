#!/bin/sh
# Joins the rendered spinner frames into the transparent, endlessly looping detection.gif.
# Run after the renderer has written png/frames (see images.txt).
set -eu
cd "$(dirname "$0")/png"
ffmpeg -v error -y -framerate 12 -i frames/detection_%d.png \
  -filter_complex "split[a][b];[a]palettegen=reserve_transparent=1[p];[b][p]paletteuse=alpha_threshold=128" \
  -loop 0 detection.gif
