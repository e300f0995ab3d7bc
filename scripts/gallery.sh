#!/usr/bin/env bash
# Refreshes the gallery docs/screens/ from the tour (tests/e2e/tour.script): runs it at
# 1024 x 768 and at 1280 x 800 with the built program and copies the screens listed below.
#   scripts/gallery.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
E2E_OUT="$OUT" E2E_ONLY=tour.script bash scripts/e2e.sh "$BUILD"
# Screen name in the tour -> picture in the gallery. The wide run's pictures end in -wide.
SHOTS="
tour-main-index
tour-info
tour-gate
tour-privacy
tour-folk-tales-index
tour-folk-tales-little-red-hen-cover
tour-folk-tales-little-red-hen-page1
tour-puzzles-little-red-hen-piece
tour-word-shapes-big-pig
tour-math2
tour-math2-monkey-mash
tour-talking-books-pintrow
tour-math1-match-clocks
"
mkdir -p docs/screens
for s in $SHOTS; do
  cp "$OUT/tour/$s.png" "docs/screens/${s#tour-}.png"
  cp "$OUT/tour-wide/$s.png" "docs/screens/${s#tour-}-wide.png"
done
echo "gallery: $(echo $SHOTS | wc -w) screens at two sizes in docs/screens/"
