# Sourced by the benchmarks: summaries of a column of numbers on stdin.
# median: the middle value (the mean of the two middle ones for an even count).
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
# spread: "median M (quartiles Q1 to Q3, range MIN to MAX, N runs)".
spread() {
    sort -g | awk '{a[NR]=$1}
        function q(p,  k) { k = 1 + p * (NR - 1); return a[int(k)] + (k - int(k)) * (a[int(k) + 1] - a[int(k)]) }
        END {printf "median %.1f (quartiles %.1f to %.1f, range %.1f to %.1f, %d runs)", q(0.5), q(0.25), q(0.75), a[1], a[NR], NR}'
}
