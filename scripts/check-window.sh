#!/usr/bin/env bash
# Starts the game given and checks that its window comes up with its pictures: the felt, the card
# backs dealt at start-up and the pay table, each looked up by its colour at its place on the
# window (at the screen scale QT_SCALE_FACTOR asks for). Needs an X server (scripts/with-xvfb.sh).
#
#   scripts/check-window.sh <program>
set -euo pipefail
program=$1
scale=${QT_SCALE_FACTOR:-1}
scratch=$(mktemp -d)
"$program" >"$scratch/out" 2>&1 &
game=$!
trap 'status=$?; kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; rm -rf "$scratch"; exit $status' EXIT

window=
for _ in $(seq 200); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Tanvaro"/ && / 599x600|1198x1200|749x750|898x900/ {print $1; exit}')
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || { echo "check-window: the game ended early:" >&2; cat "$scratch/out" >&2; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { echo "check-window: no Tanvaro window appeared" >&2; exit 1; }
sleep 1 # let the first frame be painted
xwd -id "$window" -silent >"$scratch/window.xwd"

# Reads the window dump (XWD, 32 bits a pixel) and checks colours at places in window pixels.
perl -e '
    my ($file, $scale) = @ARGV;
    open(my $in, "<:raw", $file) or die "check-window: $file: $!\n";
    local $/; my $data = <$in>;
    my @h = unpack("N25", $data);
    my ($headerSize, $width, $height, $byteOrder, $bpp, $bytesPerLine, $colours) = @h[0, 4, 5, 7, 11, 12, 19];
    die "check-window: expected 32 bits a pixel, got $bpp\n" unless $bpp == 32;
    my $pixels = $headerSize + 12 * $colours;
    my $fail = 0;
    printf "check-window: window of %d x %d device pixels at scale %s\n", $width, $height, $scale;
    my ($w, $h) = (int(599 * $scale + 0.5), int(600 * $scale + 0.5));
    if ($width != $w || $height != $h) { print "check-window: expected $w x $h\n"; $fail = 1; }
    sub at {
        my ($x, $y) = map { int($_ * $scale) } @_;
        my $v = unpack($byteOrder ? "N" : "V", substr($data, $pixels + $y * $bytesPerLine + 4 * $x, 4));
        return (($v >> 16) & 255, ($v >> 8) & 255, $v & 255);
    }
    my @checks = (
        ["felt",                   450,  60, sub { $_[1] > $_[0] + 30 && $_[1] > $_[2] + 30 }],
        ["dealer card back",        49, 109, sub { $_[2] > $_[0] + 40 }],
        ["player card back",        49, 322, sub { $_[2] > $_[0] + 40 }],
        ["pay table title bar",    405, 260, sub { $_[0] + $_[1] + $_[2] < 60 }],
        ["pay table paper",        573, 296, sub { $_[0] > 220 && $_[1] > 220 && $_[2] > 220 }],
    );
    for my $c (@checks) {
        my ($name, $x, $y, $ok) = @$c;
        my @rgb = at($x, $y);
        my $good = $ok->(@rgb);
        printf "check-window: %-20s at (%d, %d): %3d %3d %3d %s\n", $name, $x, $y, @rgb, $good ? "ok" : "WRONG";
        $fail = 1 unless $good;
    }
    exit $fail;
' "$scratch/window.xwd" "$scale"
