#!/usr/bin/env bash
# Records every clip of a language's voice lines with espeak-ng's voices for that language,
# trimmed and levelled with sox: 16-bit PCM, mono, 22050 Hz, at most 3.9 s. Big wins and the
# super wins (misc 3 to 7) open with a short synthesised fanfare. Voice, pitch and speed change
# from clip to clip so the table does not sound like one speaker. The same lines give the same
# bytes on every run.
#   English (the default): tools/voice-lines.txt into <sounds>/<folder>/<number>.wav, the clips
#     committed in assets/Sounds;
#   any other language xx: tools/voice-lines.xx.txt into <sounds>/xx/<folder>/<number>.wav, made
#     by the build (whatever that folder held before is replaced).
#
#   tools/record-voices.sh [--language xx] [sounds folder]      (default: en, assets/Sounds)
set -euo pipefail
cd "$(dirname "$0")/.."
language=en
if [ "${1:-}" = --language ]; then
    language=${2:?record-voices: --language needs a language, e.g. de}
    shift 2
fi
sounds=${1:-assets/Sounds}
limit=3.9

# Each language's lines and its voices (espeak-ng --voices=<language> lists them, the +m/+f
# variants vary the speaker).
case "$language" in
en)
    lines=tools/voice-lines.txt
    out=$sounds
    voices=(en-us+m3 en-gb+f2 en-us+m7 en-gb-x-rp+f4 en-gb-scotland+m1 en-us+f3 en-029+m2
            en-us-nyc+m5 en-gb+f1 en-us+m4 en-gb-x-rp+m6 en-us+f5)
    ;;
de)
    voices=(de+m3 de+f2 de+m7 de+f4 de+m1 de+f3 de+m2 de+m5 de+f1 de+m4 de+m6 de+f5) ;;
fr)
    voices=(fr-fr+m3 fr-fr+f2 fr-be+m7 fr-fr+f4 fr-ch+m1 fr-fr+f3 fr-be+m2 fr-fr+m5 fr-ch+f1
            fr-fr+m4 fr-be+m6 fr-fr+f5) ;;
es)
    voices=(es+m3 es-419+f2 es+m7 es+f4 es-419+m1 es+f3 es+m2 es-419+m5 es+f1 es+m4 es-419+m6
            es+f5) ;;
*)
    echo "record-voices: no voices chosen for language '$language' (add them to this script)" >&2
    exit 1 ;;
esac
if [ "$language" != en ]; then
    lines=tools/voice-lines.$language.txt
    out=$sounds/$language
fi
[ -f "$lines" ] || { echo "record-voices: $lines is missing" >&2; exit 1; }

for tool in espeak-ng sox soxi; do
    command -v "$tool" >/dev/null || { echo "record-voices: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# The clips the game plays are listed in the sound category table (one row a line, as
# {"name", "folder", first clip, clips}); the lines file must hold exactly those.
categories=sound/SoundCategories.h
expected=$(sed -n 's/^ *{"[^"]*", "\([^"]*\)", \([0-9]*\), \([0-9]*\)},$/\1|\2|\3/p' "$categories" |
    awk -F'|' '{ for (n = $2; n < $2 + $3; n++) print $1 "/" n }' | sort)
[ -n "$expected" ] || { echo "record-voices: no sound categories found in $categories" >&2; exit 1; }
listed=$(awk '/^#/ || /^$/ { next } /^\[.*\]$/ { f = substr($0, 2, length($0) - 2); next } { print f "/" $1 }' "$lines" | sort)
if [ "$expected" != "$listed" ]; then
    echo "record-voices: $lines does not hold exactly the clips of $categories:" >&2
    diff <(echo "$expected") <(echo "$listed") >&2 || true
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$language" != en ]; then
    rm -rf "$out" # a clip dropped from the lines must not linger
fi

sox_opts=(-D -r 22050 -c 1 -b 16) # no dither, so a rerun writes the same bytes

# A rising arpeggio and a held chord; $1 the number of arpeggio notes, $2 the key as a ratio.
fanfare() {
    local notes=$1 key=$2 file=$3 parts=() i f
    local scale=(392.00 523.25 659.25 783.99 1046.50)
    for ((i = 5 - notes; i < 5; i++)); do
        f=$(awk -v a="${scale[$i]}" -v k="$key" 'BEGIN{printf "%.2f", a*k}')
        sox -n "${sox_opts[@]}" "$work/note$i.wav" synth 0.085 square "$f" square "$(awk -v f="$f" 'BEGIN{print f*2}')" \
            remix - vol 0.22 fade q 0.004 0.085 0.02
        parts+=("$work/note$i.wav")
    done
    local c1 c2 c3
    c1=$(awk -v k="$key" 'BEGIN{printf "%.2f", 523.25*k}')
    c2=$(awk -v k="$key" 'BEGIN{printf "%.2f", 659.25*k}')
    c3=$(awk -v k="$key" 'BEGIN{printf "%.2f", 783.99*k}')
    sox -n -D -r 22050 -c 3 -b 16 "$work/chord3.wav" synth 0.34 square "$c1" square "$c2" square "$c3"
    sox -D "$work/chord3.wav" "${sox_opts[@]}" "$work/chord.wav" remix - vol 0.16 fade q 0.005 0.34 0.18
    sox -n "${sox_opts[@]}" "$work/gap.wav" trim 0 0.06
    sox -D "${parts[@]}" "$work/chord.wav" "$work/gap.wav" "$file"
}

duration() { soxi -D "$1"; }

record() {
    local folder=$1 number=$2 text=$3 index=$4
    local voice=${voices[$(((index * 7) % ${#voices[@]}))]}
    local pitch=$((32 + (index * 13) % 36))
    local speed=$((160 + (index * 11) % 36))
    local target="$out/$folder/$number.wav"
    [ -d "$out/$folder" ] || mkdir -p "$out/$folder"

    espeak-ng -b 1 -v "$voice" -p "$pitch" -s "$speed" -w "$work/raw.wav" "$text"
    # Trim the silence at both ends, level the voice, and resample to the clip format.
    sox -D "$work/raw.wav" "${sox_opts[@]}" "$work/speech.wav" \
        silence 1 0.02 0.4% reverse silence 1 0.02 0.4% reverse norm -2 pad 0.03 0.08

    # The fanfares come in four forms, each made once and kept for the run: sox starts slowly, and
    # making them anew for every clip took a quarter of the recording's time.
    local intro="" notes key
    case "$folder/$number" in
    "big win/"*) notes=3; key=$((index % 3)) ;;
    misc/[3-7]) notes=5; key=x ;;
    esac
    if [ -n "${notes:-}" ]; then
        intro="$work/fanfare-$notes-$key.wav"
        if [ ! -f "$intro" ]; then
            case "$key" in
            0) fanfare 3 1 "$intro" ;;
            1) fanfare 3 1.1225 "$intro" ;;
            2) fanfare 3 0.8909 "$intro" ;;
            x) fanfare 5 1 "$intro" ;;
            esac
            duration "$intro" >"$intro.seconds"
        fi
    fi

    local room=$limit
    if [ -n "$intro" ]; then
        room=$(awk -v l="$limit" -v f="$(cat "$intro.seconds")" 'BEGIN{print l - f}')
    fi
    local spoken
    spoken=$(duration "$work/speech.wav")
    if awk -v s="$spoken" -v r="$room" 'BEGIN{exit !(s > r)}'; then
        # Too long for the clip: speak faster rather than cut words off.
        local factor
        factor=$(awk -v s="$spoken" -v r="$room" 'BEGIN{printf "%.3f", s / (r - 0.02)}')
        sox -D "$work/speech.wav" "$work/fast.wav" tempo -s "$factor"
        mv "$work/fast.wav" "$work/speech.wav"
    fi
    if [ -n "$intro" ]; then
        sox -D "$intro" "$work/speech.wav" "$target"
    else
        cp "$work/speech.wav" "$target"
    fi
}

folder=""
index=0
count=0
while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in
    "" | "#"*) continue ;;
    "["*"]") folder=${line#[}; folder=${folder%]} ;;
    *)
        [ -n "$folder" ] || { echo "record-voices: line before any [folder]: $line" >&2; exit 1; }
        number=${line%% *}
        text=${line#* }
        record "$folder" "$number" "$text" "$index"
        index=$((index + 1))
        count=$((count + 1))
        ;;
    esac
done <"$lines"
echo "record-voices: $count $language clips in $out ($(du -sh "$out" | cut -f1))"
