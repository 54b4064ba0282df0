#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the committed PNG icons from the SVGs (needs rsvg-convert, Debian's librsvg2-bin).
# The 16 and 24 px sizes come from the small drawing, whose strokes sit on whole pixels.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
id=io.github.obrylan.Obrylan
for size in 16 24 32 48 64 128 256; do
    source_svg=$id.svg
    [ "$size" -le 24 ] && source_svg=$id-small.svg
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$source_svg" -o "hicolor/${size}x${size}/apps/$id.png"
done
