#!/bin/bash
# Orvane: the window's rooms, checked over the include lines of ui/ and app/ (and the headers
# that the .ui forms name). Each file lies in a room of a level:
#   0  ui/shared/                    what every window reads
#   1  ui/main/, ui/profile/, ui/people/, ui/about/   one window each
#   2  ui/window_requests.*          the windows put together
#   3  ui/tests/                     the window tests
#   4  app/, then 5 app/tests/       program start-up and its tests
# A file includes only files of its own room or of a lower level (so no window reads another
# window's header, and no lower folder a higher one), and no two files include each other.
# Usage: check_includes.sh SOURCE_DIR; prints each fault and fails when there is one.
set -eu
cd "$1"

level() {
    case "$1" in
        ui/shared/*) echo 0 ;;
        ui/main/* | ui/profile/* | ui/people/* | ui/about/*) echo 1 ;;
        ui/window_requests.*) echo 2 ;;
        ui/tests/*) echo 3 ;;
        app/tests/*) echo 5 ;;
        app/*) echo 4 ;;
        *) echo "" ;;
    esac
}

room() {
    case "$1" in
        ui/shared/* | ui/main/* | ui/profile/* | ui/people/* | ui/about/*) echo "${1%/*}" ;;
        ui/tests/*) echo ui/tests ;;
        app/tests/*) echo app/tests ;;
        *) echo "${1%/*}" ;;
    esac
}

# The file that `name`, included from `from`, is: beside it, or under the include folders of
# the window's targets. Nothing for a generated or a library header.
resolve() {
    local from=$1 name=$2 dir
    for dir in "${from%/*}" ui ui/tests app; do
        if [[ -f "$dir/$name" ]]; then
            realpath --relative-to=. "$dir/$name"
            return
        fi
    done
}

faults=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r file; do
    {
        sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"
        sed -n 's/^[[:space:]]*<header>\([^<]*\)<\/header>.*/\1/p' "$file"
    } | while IFS= read -r name; do
        target=$(resolve "$file" "$name")
        [[ -n "$target" && "$target" != "$file" ]] || continue
        echo "$file $target" >>"$edges"
    done
done < <(find ui app -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.ui' \) | sort)

while read -r from to; do
    lf=$(level "$from")
    lt=$(level "$to")
    if [[ -z "$lt" ]]; then
        continue
    fi
    if [[ "$(room "$from")" != "$(room "$to")" && "$lf" -le "$lt" ]]; then
        echo "upward or sideways: $from includes $to"
        faults=$((faults + 1))
    fi
    if [[ "$from" < "$to" ]] && grep -qx "$to $from" "$edges"; then
        echo "each other: $from and $to"
        faults=$((faults + 1))
    fi
done <"$edges"

echo "$(wc -l <"$edges") includes between the window's files, $faults faults"
[[ $faults -eq 0 ]]
