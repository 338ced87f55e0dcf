#!/usr/bin/env bash
# Checks that the includes keep to the architecture: scripts/check-layers.sh BUILD_DIR
#   1. a folder includes only itself and the folders its target links (BUILD_DIR/layers.txt,
#      written by CMake from the USES lists), and tests/ support headers from a test folder;
#   2. platform/ never includes a game folder, content or app;
#   3. the platform modules' links form no circle;
#   4. a third-party header is included only inside the module that wraps it (from its .cpp files
#      or its internal/ headers, never a public header), that module's tests, or the benchmarks.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
layers="$build/layers.txt"
if [ ! -f "$layers" ]; then
    echo "check-layers: $layers is missing; configure the build first" >&2
    exit 2
fi

failures=0
fail() {
    echo "check-layers: $*" >&2
    failures=$((failures + 1))
}

# The folder an include path belongs to (platform/MODULE, tests, or its first component), in
# `target`; empty for a path without a folder.
folder_of() {
    case "$1" in
    platform/*/*)
        local rest="${1#platform/}"
        target="platform/${rest%%/*}"
        ;;
    tests/*) target=tests ;;
    */*) target="${1%%/*}" ;;
    *) target="" ;;
    esac
}

declare -A allowed known
while IFS=: read -r dir uses; do
    case "$dir" in '' | '#'*) continue ;; esac
    known[$dir]=1
    allowed[$dir]=" $dir $uses "
done <"$layers"

# The layer folder a source file belongs to, in `owner`: the longest folder of layers.txt above it.
owner_of() {
    owner=""
    local d="${1%/*}"
    while [ "$d" != "$1" ] && [ -n "$d" ]; do
        if [ -n "${known[$d]:-}" ]; then
            owner="$d"
            return
        fi
        [[ "$d" == */* ]] || break
        d="${d%/*}"
    done
}

# Every include of the tree, one "file<TAB>"name"" or "file<TAB><name>" a line.
includes="$(cd "$root" && grep -rHE --include='*.h' --include='*.cpp' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' \
    platform sim level frontend promo liveops content app tests bench 2>/dev/null |
    sed -E 's/^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*(["<][^">]+[">]).*/\1\t\2/')"

# ---- 1 and 2: our own includes ----
while IFS=$'\t' read -r rel inc; do
    [[ "$inc" == '"'* ]] || continue
    inc="${inc//\"/}"
    owner_of "$rel"
    dir="$owner"
    [ -z "$dir" ] && continue
    folder_of "$inc"
    [ -z "$target" ] && continue
    if [[ "$dir" == platform/* && "$target" != platform/* ]]; then
        fail "$rel includes \"$inc\": platform/ never includes a game folder, content or app"
        continue
    fi
    [ "$target" = tests ] && [[ "$dir" == tests/* ]] && continue
    [ -z "${known[$target]:-}" ] && continue
    if [[ "${allowed[$dir]}" != *" $target "* ]]; then
        fail "$rel includes \"$inc\", but $dir does not link $target; add it to the USES of $dir's target, or drop the include"
    fi
done <<<"$includes"

# ---- 3: no circle among the platform modules ----
edges=""
while IFS=: read -r dir uses; do
    [[ "$dir" == platform/* ]] || continue
    for u in $uses; do
        [[ "$u" == platform/* ]] && edges+="$dir $u"$'\n'
    done
done <"$layers"
if [ -n "$edges" ] && ! printf '%s' "$edges" | tsort >/dev/null 2>&1; then
    fail "the platform modules link in a circle: $(printf '%s' "$edges" | tsort 2>&1 >/dev/null | grep -v 'input contains a loop' | sed 's/^tsort: //' | tr '\n' ' ')"
fi

# ---- 4: third-party headers stay in their module ----
# pattern (extended regex on the included name); library; wrapping module; also allowed
rules=(
    '^(bt[A-Za-z]*\.h|BulletCollision/|BulletDynamics/|LinearMath/);Bullet;platform/physics;tests/physics bench'
    '^SDL2?/;SDL;platform/window;tests/window'
    '^GL/;GL;platform/window;'
    '^curl/;curl;platform/services;'
    '^sqlite3\.h;SQLite;platform/services;tests/services'
    '^pugixml\.hpp;pugixml;platform/services;'
)
while IFS=$'\t' read -r rel inc; do
    [[ "$inc" == '<'* ]] || continue
    inc="${inc#<}"
    inc="${inc%>}"
    for rule in "${rules[@]}"; do
        IFS=';' read -r pattern what owner also <<<"$rule"
        [[ "$inc" =~ $pattern ]] || continue
        if [[ "$rel" == "$owner"/* ]]; then
            [[ "$rel" == *.cpp || "$rel" == "$owner"/internal/* ]] ||
                fail "$rel includes <$inc> in a public header; only $owner's .cpp files and internal/ headers may"
            continue
        fi
        ok=0
        for a in $also; do [[ "$rel" == "$a"/* ]] && ok=1; done
        [ $ok = 1 ] || fail "$rel includes <$inc>: $what is wrapped by $owner; call $owner instead"
    done
done <<<"$includes"

if [ "$failures" -gt 0 ]; then
    echo "check-layers: $failures include(s) break the layering" >&2
    exit 1
fi
echo "check-layers: includes keep to the layering (${#known[@]} folders)"
