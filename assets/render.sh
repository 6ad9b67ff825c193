#!/usr/bin/env bash
# Regenerates the bitmap artwork from the SVG sources in this folder:
#   icon.svg -> icon.png  (1024 x 1024, opaque RGB, no alpha channel)
#            -> icon.ico  (one 256 x 256 image, 32 bpp, PNG compressed)
#   logo.svg -> logo.png  (336 x 81, RGBA on a transparent background)
#
# Needs rsvg-convert (librsvg2-bin), ImageMagick and python3 (standard
# library only). The logo's lettering is DejaVu Sans, looked up through
# fontconfig (Debian: fonts-dejavu-core).
#
# Metadata and timestamp chunks are left out so that re-running the script
# with the same tool versions gives byte-identical files.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here"

if [[ -n ${IM:-} ]]; then
    im=("$IM")
elif command -v magick >/dev/null 2>&1; then
    im=(magick)
elif [[ -x /usr/bin/convert ]]; then
    im=(/usr/bin/convert)
else
    im=(convert)
fi
python=${PYTHON:-python3}

for tool in rsvg-convert "${im[0]}" "$python"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "render.sh: $tool not found" >&2; exit 1; }
done

if command -v fc-match >/dev/null 2>&1; then
    for pattern in "DejaVu Sans:bold" "DejaVu Sans"; do
        case $(fc-match -f '%{family}' "$pattern") in
            *"DejaVu Sans"*) ;;
            *) echo "render.sh: warning: fontconfig has no $pattern; the logo lettering will differ" >&2 ;;
        esac
    done
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One -define value is a comma separated list of chunk names, not an array.
no_chunks='png:exclude-chunks=date,time,tEXt,zTXt,iTXt'
png_opts=(-strip -define "$no_chunks" -define png:compression-level=9)

# The application icon. The SVG paints an opaque white ground; the alpha
# channel is still flattened and dropped explicitly so the PNG is colour
# type 2 (RGB) whatever the renderer hands over.
rsvg-convert -w 1024 -h 1024 icon.svg -o "$tmp/icon-1024.png"
"${im[@]}" "$tmp/icon-1024.png" -background white -alpha remove -alpha off \
    "${png_opts[@]}" -define png:color-type=2 -depth 8 PNG24:icon.png

# The Windows icon: rendered straight from the vector source at 256 px so the
# small size stays crisp, stored as 32 bpp RGBA (fully opaque).
rsvg-convert -w 256 -h 256 icon.svg -o "$tmp/icon-256.png"
"${im[@]}" "$tmp/icon-256.png" -background white -alpha remove -alpha set \
    "${png_opts[@]}" -define png:color-type=6 -depth 8 PNG32:"$tmp/icon-256-rgba.png"

"$python" - "$tmp/icon-256-rgba.png" icon.ico <<'PY'
# Wraps one PNG in an ICO container: ICONDIR (6 bytes) + one ICONDIRENTRY
# (16 bytes) + the PNG data. Width and height 256 are stored as 0.
import struct
import sys

src, dst = sys.argv[1], sys.argv[2]
data = open(src, "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
    sys.exit("render.sh: %s is not a PNG" % src)
width, height, depth, colour_type = struct.unpack(">IIBB", data[16:26])
if (width, height, depth, colour_type) != (256, 256, 8, 6):
    sys.exit("render.sh: expected a 256x256 8-bit RGBA PNG, got %dx%d depth %d type %d"
             % (width, height, depth, colour_type))
header = struct.pack("<HHH", 0, 1, 1)
entry = struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(data), 6 + 16)
with open(dst, "wb") as out:
    out.write(header + entry + data)
PY

# The firm logo, light lettering on a transparent background.
rsvg-convert -w 336 -h 81 logo.svg -o "$tmp/logo.png"
"${im[@]}" "$tmp/logo.png" "${png_opts[@]}" -define png:color-type=6 -depth 8 PNG32:logo.png

echo "render.sh: wrote icon.png, icon.ico and logo.png in $here"
